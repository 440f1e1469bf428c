/*
 * Holds the program's single project and options object, which it owns, and a design-file pointer,
 * which it does not. Detailing() makes its object when first asked, whereas Project() throws when
 * there is none.
 */
#include "detailing/project/basGlobals.h"

#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectSerial.h"

#include <stdexcept>

namespace {
std::unique_ptr<clsProject> g_project;
std::unique_ptr<clsDetailing> g_detailing;
clsSaveFile* g_store = nullptr;
quint64 g_projectSerial = 0;
quint64 g_lastSerial = 0;
} // namespace

clsProject& Project() {
    if (!g_project) throw std::logic_error("No project is open");
    return *g_project;
}

bool HasProject() {
    return bool(g_project);
}

void SetProject(std::unique_ptr<clsProject> project) {
    g_project = std::move(project);
    // The last serial only counts up, even across a close: projects 1 and 2, then none (0), then
    // 3. A number kept from a closed project therefore never matches a later one.
    g_projectSerial = g_project ? ++g_lastSerial : 0;
}

quint64 OpenProjectSerial() {
    return g_projectSerial;
}

void SetNewProject() {
    SetProject(std::make_unique<clsProject>());
}

// Leaves the last serial alone, so the next project still gets a new number.
void CloseProject() {
    g_project.reset();
    g_projectSerial = 0;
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
