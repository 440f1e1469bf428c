#pragma once
// The floor beam, side rail and beam-end connection reports, on a design
// object whose cases the engine designed from two sections: H200075200 and
// the deeper, stronger H250090250.
#include "DesignReportFixture.h"
#include "platform/vb/VbNumbers.h"

inline std::ostream& operator<<(std::ostream& os, const QString& s) {
    return os << s.toStdString();
}

namespace designreports {

inline double cm(double value) {
    return value * twips::perCm;
}

// Where each showing of a text starts, from the page's left edge.
inline QList<double> startsOf(const PrintControl& c, const QString& text) {
    QList<double> out;
    for (const testsupport::Shown& s : shownTexts(c))
        if (s.text == text) out << s.x;
    return out;
}

// The texts shown, blank ones left out.
inline QStringList texts(const PrintControl& c) {
    QStringList out;
    for (const QString& text : textsOf(c))
        if (!text.trimmed().isEmpty()) out << text;
    return out;
}

class SpanReportTest : public DesignReportTest {
protected:
    void SetUp() override {
        DesignReportTest::SetUp();
        FixtureSection light = fixtureSection("H200075200", "MSC", 6);
        FixtureSection deep = fixtureSection("H250090250", "MSC", 9.2f);
        deep.D = 250;
        deep.Zc = 80;
        writeTable(m_spanTables.path(), "Chanprem", {light, deep});
        SetSVDesign(std::make_unique<clsSVDesign>(m_spanTables.path(), &m_settings));
    }

    // A floor beam or a side rail designed in the engine, a section selected.
    void designBeam(const char* type, float span, float centres, float dead, float super) {
        MezzInpValues& in = design().MezzInp();
        in.TypeOfUse = QLatin1String(type);
        in.FlangeWidthRestriction = "No restriction";
        in.Span = span;
        in.Centres = centres;
        in.UDLDeadLoad = dead;
        in.UDLSuperLoad = super;
        in.DLF = 1.4f;
        in.SLF = 1.6f;
        in.DeflectionLimit = 250;
        in.BearingLength = 100;
        design().MezzInp_Select();
        ASSERT_TRUE(in.SectionSelected) << in.Error_NoSectionFound;
    }

    void designRail(const char* type, float span, float centres, float pressure, float suction) {
        RailInpValues& in = design().RailInp();
        in.TypeOfUse = QLatin1String(type);
        in.FlangeWidthRestriction = "No restriction";
        in.Span = span;
        in.Centres = centres;
        in.WindPressure = pressure;
        in.WindSuction = suction;
        in.PLF = 1.4f;
        in.SLF = 1.4f;
        in.DeflectionLimit = 150;
        design().RailInp_Select();
        ASSERT_TRUE(in.SectionSelected) << in.Error_NoSectionFound;
    }

    QTemporaryDir m_spanTables;
};

} // namespace designreports
