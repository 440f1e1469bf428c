#include "detailing/project/basGlobals.h"

#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"

namespace {
std::unique_ptr<clsProject> g_project;
std::unique_ptr<clsDetailing> g_detailing;
clsSaveFile* g_store = nullptr;
} // namespace

clsProject& Project() {
    if (!g_project) g_project = std::make_unique<clsProject>();
    return *g_project;
}

void SetProject(std::unique_ptr<clsProject> project) {
    g_project = std::move(project);
}

clsDetailing& Detailing() {
    if (!g_detailing) g_detailing = std::make_unique<clsDetailing>();
    return *g_detailing;
}

void SetDetailing(std::unique_ptr<clsDetailing> options) {
    g_detailing = std::move(options);
}

clsSaveFile* SaveFileObject() {
    return g_store;
}

void SetSaveFileObject(clsSaveFile* store) {
    g_store = store;
}
