// Saving a Selvac project over the text it was read from: the keys walked in
// the order they stand give the bytes that writing every key by itself
// gives, over generated files damaged here and there and projects changed
// after they were read.
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "framework/clsSaveFile.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "SelvacTestProject.h"

#include <gtest/gtest.h>
#include <QRandomGenerator>

using namespace selvactest;

namespace {

// A project file of a few bars as the program writes them, then damaged:
// lines dropped, swapped, written twice, blank lines and notes between.
QByteArray generatedProject(QRandomGenerator& random) {
    // The values are chosen to strain reading: 32768 is one past the largest qint16, the type
    // setQty is given further down, and "abc" and the empty text are no numbers at all.
    const char* const numbers[] = {"0", "1", "7", "-3", "250", "4000", "32768", "abc", ""};
    const char* const barKeys[] = {"Qty",        "SpanType",      "Overhang",        "Datum_LOH",
                                   "Datum_1t2",  "CrimpendLeft",  "Notch_Depth_1",   "Notch_Length_1",
                                   "Restraints", "CrimpendRight", "NotchRight_Type", "Notch_Length_4"};
    const char* const holeKeys[] = {"Position", "Datum", "LeftOrRight", "Dimension",
                                    "HoleType", "DimA",  "DimB"};
    const auto number = [&] { return QByteArray(numbers[random.bounded(int(std::size(numbers)))]); };
    // The upper bound of bounded is excluded, so there are one to five bars. The Count line is put
    // first and gives the number of bars written below it.
    const int barCount = random.bounded(1, 6);
    QList<QByteArray> lines{"Count=" + QByteArray::number(barCount)};
    for (int bar = 1; bar <= barCount; ++bar) {
        const QByteArray b = QByteArray::number(bar) + "_";
        lines << b + "Mark=B" + QByteArray::number(bar) << b + "Assembly=" + (random.bounded(3) ? "" : "A1")
              << b + "SecRef=T145"
              << b + "Revised=" + (random.bounded(2) ? "00:00:00" : "12/03/2024 10:15:00")
              << b + "Compound=" + (random.bounded(2) ? "True" : "False");
        for (const char* key : barKeys)
            lines << b + key + "=" + number();
        // Zero to two rows, so a bar with PhaseQtysCount=0 and no row keys is among the cases.
        const int rows = random.bounded(0, 3);
        lines << b + "PhaseQtysCount=" + QByteArray::number(rows);
        for (int r = 1; r <= rows; ++r) {
            const QByteArray q = b + "PhaseQtys" + QByteArray::number(r) + "_";
            lines << q + "PhaseRef=P1" << q + "Qty=" + number() << q + "RevCode=" << q + "Revised=00:00:00"
                  << q + "ExtCode=" << q + "Extracted=00:00:00";
        }
        const int holes = random.bounded(0, 8);
        lines << b + "HolesCount=" + QByteArray::number(holes);
        for (int h = 1; h <= holes; ++h) {
            const QByteArray q = b + "Holes" + QByteArray::number(h) + "_";
            // The key counts holes from 1 while the ID counts from 0: the third hole of bar 2
            // gives "2_Holes3_ID=H2".
            lines << q + "ID=H" + QByteArray::number(h - 1);
            for (const char* key : holeKeys)
                lines << q + key + "=" + number();
            lines << q + "HQFCode=" + (random.bounded(5) ? "14" : "18");
        }
    }
    // Up to four damages. Every index drawn is at least 1, so the Count line at index 0 is neither
    // removed, moved nor pushed down, though it may no longer match the keys that follow.
    for (int damage = random.bounded(0, 5); damage > 0 && lines.size() > 2; --damage) {
        const int at = random.bounded(1, int(lines.size()));
        switch (random.bounded(4)) {
        case 0:
            lines.removeAt(at);
            break;
        case 1:
            // The last line has no neighbour after it, so drawing it leaves the list as it is.
            if (at + 1 < lines.size()) lines.swapItemsAt(at, at + 1);
            break;
        case 2:
            // The copy has a 9 put on its end, so the key stands twice with unlike values:
            // "1_Qty=7" and "1_Qty=79". It may land before or after the original, or at the very
            // end of the list.
            lines.insert(random.bounded(1, int(lines.size()) + 1), lines[at] + "9");
            break;
        default:
            lines.insert(at, random.bounded(2) ? QByteArray() : QByteArray("; a note"));
        }
    }
    return "[Project]\r\nProjectName=Depot\r\n\r\n[Selvacs]\r\n" + lines.join("\r\n") + "\r\n";
}

// The project read changed as a user changes it: holes moved, added and
// removed, a bar's mark and quantity changed, a bar added.
void change(QRandomGenerator& random) {
    // The draws depend on the project, as the hole conditions skip a draw when there are too few
    // holes. The two runs of a round therefore make the same changes only if both read the same
    // project from the text.
    for (clsSVSection& bar : bars()) {
        if (random.bounded(3) == 0) bar.setMark(bar.mark() + QStringLiteral("-longer mark"));
        if (random.bounded(4) == 0) bar.setQty(qint16(random.bounded(1, 40)));
        clsSVHoles& holes = bar.Holes();
        if (holes.Count() > 0 && random.bounded(3) == 0)
            holes.Item(1).setDimension(holes.Item(1).Dimension() + 1000);
        // The first hole goes only when another follows, so the holes behind it take new numbers
        // and their keys must be written with other values.
        if (holes.Count() > 1 && random.bounded(4) == 0) holes.Remove(1);
        if (random.bounded(4) == 0) holes.Add().setDimension(12345);
    }
    if (random.bounded(3) == 0) {
        clsSVSection& added = bars().Add();
        added.setMark(QStringLiteral("NEW"));
        added.setSecRef(QStringLiteral("T145"));
    }
}

class SelvacProjectSave : public ::testing::Test {
protected:
    void SetUp() override { useTestCatalogues(); }
    ScriptedPrompts prompts;
};

// Each round saves one text twice from a fresh project, once with key runs on and once with them
// off, and wants equal bytes from both.
TEST_F(SelvacProjectSave, SavingOverTheTextReadWritesTheBytesOfEveryKeyWrittenAlone) {
    // The fixed seed makes every execution of the test meet the same 150 texts.
    QRandomGenerator random(5821);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        const QByteArray text = generatedProject(random);
        // Drawn once per round and outside the lambda, so that both runs start their changes from
        // the same seed. An even seed changes the project and an odd one saves it as it was read.
        const quint32 seed = random.generate();
        const auto savedOver = [&](bool walked) {
            prompts.clear();
            clsSaveFile store;
            store.setFileText(text);
            newProject();
            Project().OpenFile(store);
            QRandomGenerator changes(seed);
            if (seed % 2 == 0) change(changes);
            // Set only after the file is opened and changed, so the two runs differ in nothing but
            // the saving.
            store.setKeyRuns(walked);
            Project().SaveFile(store);
            // Saved again as it stands: the text stays.
            const QByteArray first = store.FileText();
            Project().SaveFile(store);
            EXPECT_TRUE(store.FileText() == first);
            return first;
        };
        const QByteArray walked = savedOver(true);
        const QByteArray alone = savedOver(false);
        // The first round that differs ends the test and prints the text read, then the two
        // results.
        ASSERT_TRUE(walked == alone) << text.constData() << "\n---\n"
                                     << walked.constData() << "\n---\n"
                                     << alone.constData();
    }
}

} // namespace
