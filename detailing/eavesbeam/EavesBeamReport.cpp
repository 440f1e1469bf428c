// The eaves-beam detailed report: per beam a header table, the shortening
// note, its drawing (its holes show there) and, outside in-house mode, its
// quantities, lengths and weights by phase.
#include "detailing/eavesbeam/EavesBeamReport.h"

#include "detailing/eavesbeam/clsEavesBeams.h"
#include "detailing/eavesbeam/clsEBSection.h"
#include "detailing/eavesbeam/EavesBeamDrawing.h"
#include "detailing/eavesbeam/EavesBeamProject.h"
#include "detailing/project/basGlobals.h"
#include "detailing/reports/DetailedReport.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"

using namespace detailedreport;

namespace {
// Handed to setMarks() as a function. A null from eavesBeamsOf() becomes VB error 91 (object
// variable not set), so the reference returned is always to a real collection.
clsEavesBeams& projectEavesBeams() {
    clsEavesBeams* beams = EavesBeamProject::eavesBeamsOf(&Project());
    if (!beams) throw vb::Error(91, QStringLiteral("The project holds no eaves beams."));
    return *beams;
}

// Adapts one beam to the questions the report frame asks of a mark. It holds a reference and no
// copy, so the beam must outlive it.
class EavesBeamMark : public Mark {
public:
    explicit EavesBeamMark(const clsEBSection& beam) : m_beam(beam) {}

    clsReports::ReportMark reportMark() const override { return EavesBeamProject::reportMark(m_beam); }

    // Four columns for the four cells headerRows() builds in either mode; a cell added there needs
    // a column here.
    QString headerFormat(bool) const override { return QStringLiteral("<+3.5cm|<+6cm|<+3cm|<+6.1cm;"); }

    // The flange angle after the section, signed.
    QList<QStringList> headerRows(bool inHouse) const override {
        // A negative angle brings its own minus sign, so only the others get a prefix: 10 shows as
        // "+ 10", 0 as "+ 0" and -5 as "-5".
        const QString angle = vb::Format(double(m_beam.FlangeAngle()), "0");
        QStringList row{QStringLiteral("Mark: ") + m_beam.mark(),
                        QStringLiteral("Section Ref.: ") + m_beam.SecRef() + QStringLiteral("   ") +
                            (angle.startsWith(u'-') ? QString() : QStringLiteral("+ ")) + angle,
                        QStringLiteral("Qty: ") + vb::Format(double(m_beam.Qty()), "0")};
        row << (inHouse ? QStringLiteral("Notes: ") + m_beam.Notes_2() + u' ' + m_beam.Notes_3()
                        : QStringLiteral("Revision: ") + revisionText(m_beam.RevCode(), m_beam.revised()));
        return {row};
    }

    QString shorteningNote() const override {
        return QStringLiteral(" Note: Members are shortened each end by standard 5mm for clearance");
    }

    SectionDrawing drawing() const override {
        SectionDrawing d;
        EavesBeamDrawing::Fill(d, m_beam);
        // Fill() leaves the catalogues to its caller, so they are added here before the drawing is
        // handed over.
        withCatalogues(d);
        return d;
    }

private:
    const clsEBSection& m_beam;
};
} // namespace

namespace EavesBeamReport {

void repDetailing_EB(clsReports& reports, PrintControl& control) {
    Family family;
    family.layout = beamLayout(QStringLiteral("Eaves Beam Report"));
    // A reference into family, so the settings below reach the frame when family is passed to it.
    Layout& layout = family.layout;
    // No hole table: the holes show in the drawing.
    layout.phaseRoom = 676.8;
    layout.phaseHeader = &beamPhaseHeader;
    layout.rowNewPageText = QStringLiteral("\r");
    layout.highlightExtractionCode = true;
    setMarks<EavesBeamMark>(family, &projectEavesBeams, EavesBeamProject::FamilyIndex,
                            QStringLiteral("There is no eaves beam in hand to report."));
    reports.repDetailing(control, family);
}

void repDetailing_EB(PrintControl& control) {
    clsReports reports;
    repDetailing_EB(reports, control);
}

} // namespace EavesBeamReport
