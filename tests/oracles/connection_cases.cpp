// The column base cases of the connection oracle, run on the design engine: for each
// case its name, then the engine's calculation trace and its result as the user sees
// them. member_oracle.py recomputes every figure from the written formulas and
// compares them digit by digit (ctest runs the two together).
#include "design/engine/clsSVDesign.h"
#include "design/engine/DesignTrace.h"
#include "DesignFixture.h"
#include "platform/vb/VbNumbers.h"

#include <cstdio>

namespace {
// Writes through the same stdout buffer as the printf calls in main, so the trace lines keep their
// place between a case's name and its results.
class Printed : public DesignTrace {
public:
    void Output(const QString& line) override { std::printf("%s\n", qPrintable(line)); }
};

struct Case {
    const char* name;
    // The strings go into the engine's inputs unchanged, and main also tests type and load by
    // their text to choose what it prints, so a reworded entry can drop the leg line.
    const char *shape, *type, *load, *plates, *grade, *support;
    float P, V1, V2;
};

// Section H200075200 of the fixture table: D 200, design t 1.96, py 390.
const Case cases[] = {
    {"cold formed, compression, no shear", "Single", "Double cleats - cold formed", "Compression", "No",
     "4.6", "Concrete C25", 30, 0, 0},
    {"cold formed, compression, shear", "Single", "Double cleats - cold formed", "Compression", "No", "8.8",
     "Concrete C30", 20, 4, 2},
    {"cold formed, compression, 0.5 Fc/Pey over 1, compound", "Compound", "Double cleats - cold formed",
     "Compression", "No", "8.8", "Steel to steel", 320, 0, 0},
    {"cold formed, tension, shear, plates", "Single", "Double cleats - cold formed", "Tension", "Yes", "4.6",
     "Concrete C25", 15, 3, 1},
    {"hot rolled, compression, shear", "Single", "Double cleats - hot rolled", "Compression", "No", "8.8",
     "Concrete C30", 40, 5, 2},
    {"hot rolled, compression, no shear", "Compound", "Double cleats - hot rolled", "Compression", "No",
     "4.6", "Concrete C25", 60, 0, 0},
    {"hot rolled, tension, shear", "Single", "Double cleats - hot rolled", "Tension", "No", "4.6",
     "Concrete C25", 20, 2, 3},
    {"crimpend, compression, shear", "Single", "Crimpend", "Compression", "No", "4.6", "Concrete C25", 10, 3,
     1},
    {"crimpend, tension, shear, plates, compound", "Compound", "Crimpend", "Tension", "Yes", "8.8",
     "Concrete C25", 8, 2, 1},
};
} // namespace

int main() {
    // The figures in the oracle's notation, whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QTemporaryDir dir;
    // The table is written once for all cases. The folder is removed when dir goes out of scope,
    // so dir has to outlive the designs that are given its path.
    writeTable(dir.path(), "Chanprem", {fixtureSection("H200075200", "MSC")});
    MemorySettings settings;
    Printed trace;
    for (const Case& c : cases) {
        // A new design for each case keeps one case's inputs and results out of the next; only the
        // settings and the trace are shared.
        clsSVDesign design(dir.path(), &settings, &trace);
        design.setDosDiagnostics(true);
        // A reference, so the fields read after Conninpc_Select are the design's own, not a copy
        // taken before the run.
        ConninpcValues& in = design.Conninpc();
        in.SectionReference = "H200075200";
        in.Shape = c.shape;
        in.ConnectionType = c.type;
        in.AxialLoadType = c.load;
        in.AdditionalPlates = c.plates;
        in.BoltGrade = c.grade;
        in.BearingSupportCondition = c.support;
        in.UltimateAxialLoad = c.P;
        in.UltimateMaximumBaseShearParallelToWeb = c.V1;
        in.UltimateBaseShearTransverseToWeb = c.V2;
        // Printed before the run, since the trace lines that follow belong under this name.
        std::printf("case %s\n", c.name);
        design.Conninpc_Select();
        std::printf("governing %s mode %d\n", qPrintable(vb::Str(design.ConninpcGoverningRatio())),
                    design.ConninpcGoverningMode());
        // Only double cleats in compression get a leg line: "hot rolled, compression, shear" has
        // one, while the tension cases and both Crimpend cases go straight to "satisfactory".
        if (QString(c.type).startsWith("Double") && QString(c.load) == "Compression") {
            const clsSVDesign::CleatLeg leg = design.ConninpcCleatLeg();
            std::printf("leg Pcleat %s Mbr %s", qPrintable(vb::Str(float(leg.Pcleat))),
                        qPrintable(vb::Str(float(leg.Mbr))));
            // Cold formed cleats add two figures to the same line; for hot rolled ones it ends
            // after Mbr.
            if (QString(c.type).endsWith("cold formed"))
                std::printf(" Pey %s Pcsleg %s", qPrintable(vb::Str(float(leg.Pey))),
                            qPrintable(vb::Str(float(leg.Pcsleg))));
            std::printf("\n");
        }
        std::printf("satisfactory %s ratio %s\n", in.SectionSelected ? "yes" : "no",
                    qPrintable(vb::Format(in.ConnectionCapacityRatio, QStringLiteral("0.000"))));
        // A message of several lines is joined with bars to stay on one output line: "a\r\nb"
        // prints as "failed a|b".
        if (!in.Error_ConnectionFailed.isEmpty())
            std::printf("failed %s\n", qPrintable(QString(in.Error_ConnectionFailed).replace("\r\n", "|")));
        std::printf("end\n");
    }
    // An unsatisfactory case still ends in 0; the figures are judged by the script that reads this
    // output.
    return 0;
}
