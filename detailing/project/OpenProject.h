#pragma once
// What most of the program reads and sets on the open project, without the
// whole project class: each is the clsProject member of the same name on
// Project(), and like Project() asks for a project to be open. Code that needs
// no more than these stays out of the rebuild when that class changes.
#include <QString>

class clsPhases;

namespace OpenProject {

bool IsPhased();
void setIsPhased(bool value);
bool Dirty();
void setDirty(bool value);
clsPhases& Phases();
// Brings every mark's quantity rows into line with the new list, then keeps it.
void setPhases(clsPhases newList);
QString ProjectName();
void setProjectName(const QString& value);
QString ContractNo();
void setContractNo(const QString& value);

} // namespace OpenProject
