#pragma once
#include <QString>

class clsSaveFile;

// A part of the project that writes and reads its own section of the project file.
class ProjectSection {
public:
    virtual ~ProjectSection() = default;
    virtual void SaveFile(clsSaveFile& store, const QString& section) = 0;
    // Errors that make the file unreadable are thrown (vb::Error); items left out
    // are reported by the collection itself.
    virtual void OpenFile(clsSaveFile& store, const QString& section) = 0;
};
