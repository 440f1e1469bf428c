/*
 * Passes each call straight to the current project and keeps no state. Project() is looked up
 * afresh every time, so a call after a project switch reaches the new one, and with none open it
 * throws std::logic_error. A reference from Phases() belongs to the project it came from and must
 * not outlive it.
 */
#include "detailing/project/OpenProject.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"

#include <utility>

namespace OpenProject {

bool IsPhased() {
    return Project().IsPhased();
}

void setIsPhased(bool value) {
    Project().setIsPhased(value);
}

bool Dirty() {
    return Project().Dirty();
}

void setDirty(bool value) {
    Project().setDirty(value);
}

clsPhases& Phases() {
    return Project().Phases();
}

void setPhases(clsPhases newList) {
    Project().setPhases(std::move(newList));
}

QString ProjectName() {
    return Project().ProjectName();
}

void setProjectName(const QString& value) {
    Project().setProjectName(value);
}

QString ContractNo() {
    return Project().ContractNo();
}

void setContractNo(const QString& value) {
    Project().setContractNo(value);
}

} // namespace OpenProject
