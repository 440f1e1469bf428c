#pragma once
// What the Torvane and eaves-beam detailed report tests share: a landscape
// print control, a phased project, the texts drawn in red, and the check that
// the drawing follows the shortening note.
#include "detailing/project/clsProject.h"
#include "ReportFixture.h"

namespace reporttest {

class BeamReportTest : public ReportTest {
public:
    void SetUp() override {
        ReportTest::SetUp();
        m_control.setOrientation(PrintControl::orLandscape);
    }
    void TearDown() override {
        Detailing().setAllDetailedMarks(false);
        ReportTest::TearDown();
    }

protected:
    // Two phases; the first mark has rows in both, the second in the second only.
    static void phasedProject() {
        newProject();
        Project().setIsPhased(true);
        addPhase("P1");
        addPhase("P2");
        Detailing().setSelectedPhases({"P1", "P2", ""});
    }

    QStringList redTexts() const {
        QStringList red;
        for (const Shown& s : shownTexts(m_control))
            if (s.colour == 0xff0000u) red << s.text;
        return red;
    }

    // The note's last line, then the drawing's caption (a text holding caption)
    // a small gap below it: the drawing used to stand 1,320 twips lower.
    static void expectDrawingFollowsNote(const PrintControl& control, const QString& caption) {
        double noteTop = 0, captionTop = 0;
        for (const Shown& s : shownTexts(control)) {
            if (s.text.contains("Note: ") && !s.text.contains("above view")) noteTop = s.top;
            if (captionTop == 0 && noteTop > 0 && s.top > noteTop && s.text.contains(caption))
                captionTop = s.top;
        }
        ASSERT_GT(noteTop, 0);
        ASSERT_GT(captionTop, noteTop);
        // The note's two lines and a small gap.
        EXPECT_LT(captionTop - noteTop, 1100.0);
    }

    PrintControl m_control;
};

} // namespace reporttest
