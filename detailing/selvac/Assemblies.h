#pragma once
// The project's Selvac assemblies in the order added, one per assembly mark.
// Marks are trimmed and compared without regard to letter case; each assembly
// keeps its mark as typed.
#include "detailing/project/ProjectSection.h"
#include "detailing/selvac/assembly.h"
#include "framework/KeyedList.h"

class clsSaveFile;

class Assemblies : public ProjectSection {
public:
    Assemblies() = default;

    qint32 Count() const { return m_items.Count(); }
    // By mark or 1-based position; one it does not hold is a CollectionError.
    assembly& Item(const QString& reference) const { return m_items.Item(reference); }
    assembly& Item(int position) const { return m_items.Item(position); }
    // Appends it under its mark; a mark already held is a CollectionError.
    assembly& Add(std::unique_ptr<assembly> item);
    void Remove(const QString& reference) { m_items.Remove(reference); }
    void Remove(int position) { m_items.Remove(position); }
    bool KeyExists(const QString& reference) const { return m_items.ItemAlreadyExists(reference); }
    bool KeyExists(int position) const { return m_items.ItemAlreadyExists(position); }

    // Whether two marks name the same assembly.
    static bool SameMark(const QString& a, const QString& b) { return key(a) == key(b); }
    static QString key(const QString& reference);

    // Writes the assemblies some bar of the project carries, numbered from 1,
    // then "Count".
    void SaveFile(clsSaveFile& store, const QString& section) override;
    // Reads them: an assembly already made (by a bar) takes the stored
    // spelling, quantity and connections; a mark stored twice gives its
    // quantity again; others are added. Unreadable entries are left out.
    void OpenFile(clsSaveFile& store, const QString& section) override;

    // The typed accessors' tag (sectionAs).
    static const void* Type() {
        static const char tag = 0;
        return &tag;
    }
    const void* SectionType() const override { return Type(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<assembly, KeyRule::TrimmedIgnoreCase> m_items;
};
