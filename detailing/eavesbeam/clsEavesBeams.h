#pragma once
// The project's eaves beams in the order added, each under its ID ("EB" and a
// number; keys compared without regard to case). It knows the four eaves-beam
// sections, saves and opens the "EavesBeams" section of the project file,
// passes phase changes to every beam and adds up weights.
#include "detailing/model/MarkFamilyList.h"

#include <optional>
#include <vector>

class clsEBSection;
class clsSaveFile;

extern template class MarkFamilyList<clsEBSection>;

class clsEavesBeams : public MarkFamilyList<clsEBSection> {
public:
    clsEavesBeams();
    clsEavesBeams(clsEavesBeams&&) noexcept;
    clsEavesBeams& operator=(clsEavesBeams&&) noexcept;
    ~clsEavesBeams();

    // Whether the reference is one of the four sections (exactly, case counts).
    static bool Valid_SecRef(const QString& secRef);
    // The lines telling of the beams whose section is none of the four, one
    // a beam; empty when there is none.
    QString NotInCatalogue() const;
    // kg per metre of a section; 0 for any other reference.
    static double KgPerMetre(const QString& secRef);
    // The four references in the order offered.
    static QStringList SectionReferences();

    // The values Add gives a new beam (clsEavesBeamsNewBeam.h).
    struct NewBeam;
    // A new beam at the end under its ID (NextID("EB") when none is given or
    // it is null). An ID already held is a CollectionError and no beam is kept.
    clsEBSection& Add(NewBeam values);
    clsEBSection& Add();

    // The keyed list itself: its users include framework/KeyedCollection.h.
    Marks& EavesBeams();
    const Marks& EavesBeams() const;
    void setEavesBeams(Marks marks);

    std::unique_ptr<clsEavesBeams> Clone() const;

    // Adds the beams of the section. A beam of a reference other than the four
    // is kept as its stored keys (written back by SaveFile) and each such
    // reference is named once in a message. A count, date or hole ID that
    // makes the section unreadable is a vb::Error.
    void OpenFile(clsSaveFile& store, const QString& section);
};
