#pragma once
// The detailing program's one project, one options object and the main
// window's design-file object, as every part of the program reaches them.
#include <memory>

class clsDetailing;
class clsProject;
class clsSaveFile;

// The open project. Reading it never makes one: start-up and the project file
// commands set it, and asking while none is open is a std::logic_error.
clsProject& Project();
// Whether a project is open.
bool HasProject();
// Makes the project the current one, releasing the old one.
void SetProject(std::unique_ptr<clsProject> project);
// The same with a new, empty project (the registered families in their slots).
void SetNewProject();
// Releases the open project; none is open afterwards.
void CloseProject();

clsDetailing& Detailing();
void SetDetailing(std::unique_ptr<clsDetailing> options);

// The design-file object, or null before the main window made it.
clsSaveFile* SaveFileObject();
void SetSaveFileObject(clsSaveFile* store);
