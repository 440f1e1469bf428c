#pragma once
// The detailing program's one project, one options object and the main
// window's design-file object, as every part of the program reaches them.
#include <memory>

class clsDetailing;
class clsProject;
class clsSaveFile;

// The project; a new, empty one is made when none is set yet. Marks made while
// a project is read take its phases from here, so a project is made the current
// one before it is read.
clsProject& Project();
// Makes the project the current one, releasing the old one.
void SetProject(std::unique_ptr<clsProject> project);

clsDetailing& Detailing();
void SetDetailing(std::unique_ptr<clsDetailing> options);

// The design-file object, or null before the main window made it.
clsSaveFile* SaveFileObject();
void SetSaveFileObject(clsSaveFile* store);
