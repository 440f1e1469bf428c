#pragma once
// The project's Torvane bars in the order added, each under its ID ("TV" and
// a number; keys compared without regard to case). It saves and opens the
// "Torvanes" section of the project file, passes phase changes to every bar
// and adds up weights.
#include "detailing/model/MarkFamilyList.h"

#include <optional>
#include <vector>

class clsTVSection;
class clsSaveFile;

extern template class MarkFamilyList<clsTVSection>;

class clsTorvanes : public MarkFamilyList<clsTVSection> {
public:
    clsTorvanes();
    clsTorvanes(clsTorvanes&&) noexcept;
    clsTorvanes& operator=(clsTorvanes&&) noexcept;
    ~clsTorvanes();

    // The values Add gives a new bar (clsTorvanesNewBar.h).
    struct NewBar;
    // A new bar at the end under its ID (NextID("TV") when none is given or it
    // is null). An ID already held is a CollectionError and no bar is kept.
    clsTVSection& Add(NewBar values);
    clsTVSection& Add();

    // The keyed list itself: its users include framework/KeyedCollection.h.
    Marks& Torvanes();
    const Marks& Torvanes() const;
    void setTorvanes(Marks marks);

    std::unique_ptr<clsTorvanes> Clone() const;

    // Adds the bars of the section. A bar of a section the catalogue lacks is
    // kept as its stored keys (written back by SaveFile); it and holes of an
    // unknown type are listed in one message. A count, date or hole ID that
    // makes the section unreadable is a vb::Error.
    void OpenFile(clsSaveFile& store, const QString& section);

    // The line that tells of a bar whose section the catalogue lacks.
    static QString SectionNotRecognised(const QString& mark, const QString& secRef);
    // The lines telling of the bars' sections and holes' types the catalogue
    // lacks, as opening a project file tells of them; empty when it has all.
    QString NotInCatalogue() const;
};
