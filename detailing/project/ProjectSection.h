#pragma once
#include <QString>
#include <stdexcept>

class clsProject;
class clsSaveFile;

// A part of the project that writes and reads its own section of the project file.
class ProjectSection {
public:
    virtual ~ProjectSection() = default;
    virtual void SaveFile(clsSaveFile& store, const QString& section) = 0;
    // Errors that make the file unreadable are thrown (vb::Error); items left out
    // are reported by the collection itself.
    virtual void OpenFile(clsSaveFile& store, const QString& section) = 0;

    // The project that holds it; null while no project does.
    clsProject* OwnerProject() const { return m_owner; }
    void setOwnerProject(clsProject* project) { m_owner = project; }

    // Names the concrete class, so that a family's typed accessor can tell its
    // own collection from a stand-in in the same place (see sectionAs).
    virtual const void* SectionType() const { return nullptr; }

private:
    clsProject* m_owner = nullptr;
};

// The section as T when it is a T, else null. T names itself with
//     static const void* Type() { static const char tag = 0; return &tag; }
//     const void* SectionType() const override { return Type(); }
template <class T> T* sectionAs(ProjectSection* section) {
    return section && section->SectionType() == T::Type() ? static_cast<T*>(section) : nullptr;
}

// The typed section a family's accessor found; none is a std::logic_error
// that says what the project lacks.
template <class T> T& requiredSection(T* section, const char* missing) {
    if (!section) throw std::logic_error(missing);
    return *section;
}
