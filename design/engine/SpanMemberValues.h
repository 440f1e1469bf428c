#pragma once
#include <QString>

// What the floor beam's and the side rail's inputs and results share: a
// channel for a span at centres, of a type of use and flange restriction,
// and what its selection found.
struct SpanMemberValues {
    QString TypeOfUse;
    QString FlangeWidthRestriction;
    float Span = 0, Centres = 0;
    float SLF = 0;
    float DeflectionLimit = 0;

    static float Span_Default() { return 0; }
    static float Centres_Default() { return 0; }

    QString SectionReference;
    float SectionWeight = 0;
    QString SectionMessage;
    QString Warning;
    QString Warning_LoadingExceedsJointCapacity;
    bool SectionSelected = false;
    QString Error_FlangeRestrictionInconsistent;
    QString Error_NoSectionFound;
    float MaximumBoltCapacity = 0;

    // Before a selection: nothing selected, nothing said.
    void clearOutcome() {
        SectionSelected = false;
        Error_FlangeRestrictionInconsistent.clear();
        Error_NoSectionFound.clear();
        Warning_LoadingExceedsJointCapacity.clear();
    }
};
