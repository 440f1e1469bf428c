// Hole details read from a bar's records, against the same details read one
// at a time through the per-hole reading with every rule: the same holes
// under the same IDs and the same log, for plain details and damaged ones.
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacHoleChecks.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacTransfer.h"
#include "detailing/selvac/SelvacTransferValues.h"
#include "detailing/selvac/SelvacValidator.h"
#include "platform/vb/VbNumbers.h"
#include "SelvacTransferFixture.h"

#include <optional>
#include <random>
#include <vector>

namespace {

constexpr int kDetailsAt = 131; // 0-based offset of the first detail
constexpr int kDetailWidth = 12;

// A field read as text, as a reader without shortcuts reads it.
qint32 textNumber(const QString& field) {
    const std::optional<double> value = vb::parseRecordNumber(field.trimmed());
    return value ? vb::toInt32(*value).value_or(0) : 0;
}

struct Picker {
    std::mt19937 rng;
    int below(int n) { return int(rng() % unsigned(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <size_t N> QByteArray oneOf(const char* const (&items)[N]) {
        return QByteArray(items[below(int(N))]);
    }
};

// Details mostly as the export writes them, along the bar, with some damage:
// numbers that are not plain digits, codes no line has, shapes the catalogue
// lacks, holes too close together or off the bar.
// With manyCodes, a fifth of the holes take other codes of the catalogue, so
// that a bar meets the limits on how many codes it may hold.
QByteArray randomDetails(Picker& p, int count, bool manyCodes = false) {
    QByteArray out;
    int x = p.below(200);
    for (int i = 0; i < count; ++i) {
        QByteArray y = p.chance(85)
                           ? p.oneOf({"WB", "WB", "WB", "WE", "FT", "FB"})
                           : p.oneOf({"A1", "A2", "F1", "F2", "F3", "F4", "F5", "wb", "AA", "W ", " B"});
        x += p.chance(90) ? 30 + p.below(60) : -p.below(400);
        x = std::clamp(x, 0, 99999);
        QByteArray yField = QByteArray::number(20 + p.below(120)).rightJustified(3, '0');
        if (p.chance(8))
            yField = p.oneOf({" 72", "72 ", "7 2", "-72", "+72", "1e2", "abc", "   ",
                              "\xe9"
                              "00",
                              "&H4", "072", "7:2", "1?3", "/99"});
        QByteArray xField = QByteArray::number(x).rightJustified(5, '0');
        if (p.chance(8))
            xField = p.oneOf({" 1234", "1234 ", "12 34", "-1234", "1.5E3", "     ", "99999", "\t1234",
                              "00000", "+0300", "0x100", "1,234", "0123:", "@1234", "1234\x7f"});
        QByteArray shape = p.chance(90) ? QByteArray("14") : p.oneOf({"18", "12", "22", "ZZ", "  ", "1 "});
        if (manyCodes && p.chance(20))
            shape = p.oneOf({"12", "22", "4I", "4O", "OB", "S2", "S3", "S5", "8I"});
        out += y + yField + xField + shape;
    }
    return out;
}

} // namespace

class SelvacHoleImport : public SelvacTransferFixture {
protected:
    // A bar record of the section, with its ends formed or not, and these details.
    static clsTransfer& fill(clsTransfer& t, const QString& reference, bool formed,
                             const QByteArray& quantity, const QByteArray& details) {
        t.setSW_RECORD_TYPE("SV");
        t.setSW_PART_REFERENCE(reference);
        t.setSW_ITEM_MARK("R1");
        t.setSW_QUANTITY_NO(QString::fromLatin1(quantity));
        t.setFILLER("");
        t.setSW_FINISHED_LENGTH("05990");
        if (formed) {
            t.setSW_SV_CRIMPEND_1_DEPTH("120");
            t.setSW_SV_CRIMPEND_1_IN_OUT("O");
            t.setSW_SV_CRIMPEND_2_DEPTH("120");
            t.setSW_SV_CRIMPEND_2_IN_OUT("I");
            for (auto [depth, length] :
                 {std::pair{&clsTransfer::setSW_SV_NOTCH_1_DEPTH, &clsTransfer::setSW_SV_NOTCH_1_LENGTH},
                  std::pair{&clsTransfer::setSW_SV_NOTCH_2_DEPTH, &clsTransfer::setSW_SV_NOTCH_2_LENGTH},
                  std::pair{&clsTransfer::setSW_SV_NOTCH_3_DEPTH, &clsTransfer::setSW_SV_NOTCH_3_LENGTH},
                  std::pair{&clsTransfer::setSW_SV_NOTCH_4_DEPTH, &clsTransfer::setSW_SV_NOTCH_4_LENGTH}}) {
                (t.*depth)(QStringLiteral("035"));
                (t.*length)(QStringLiteral("0100"));
            }
        }
        QByteArray record = t.record();
        record.replace(kDetailsAt, 110 * kDetailWidth, details.leftJustified(110 * kDetailWidth, ' '));
        t.setRecord(record);
        return t;
    }

    // The details of the record in t read one at a time with fresh checks, as
    // the bar's holes and a reader without shortcuts judge them.
    static void readOneByOne(clsSVSection& bar, clsTransfer& t, QString& error) {
        const qint32 g = SelvacTransferValues::importAllowance(bar);
        SelvacTransfer::HoleChecks checks{
            basDetailing::HoleSequence(bar),
            SelvacValidator::Sequence(SelvacCatalogues::validator(), bar.ValidatorBar())};
        for (const clsSVHole& h : bar.Holes())
            checks.validator.Accept(h.PitchHole());
        const SelvacHoleTypeList& types = SelvacCatalogues::holeTypes();
        for (qint16 i = 1; i <= 110; ++i) {
            t.setIndexDetail(i);
            const QByteArray y = t.record().mid(kDetailsAt + kDetailWidth * (i - 1), 2);
            if (y == "  " || y == QByteArray(2, '\0')) break;
            const QString shape = t.SW_SV_HOLE_SHAPE();
            const qint32 x = textNumber(t.SW_SV_DIMENSION_X_LENGTH());
            const qint32 dimA = textNumber(t.SW_SV_DIMENSION_Y_LENGTH());
            if (!types.Exists(shape)) {
                error +=
                    QStringLiteral("- Record: %1, Assembly: %2, Mark: %3, Position: %4, Dimension X: %5, "
                                   "Y:%6, Shape: %7 - Hole Not Recognised\r")
                        .arg(t.RecordNumber())
                        .arg(bar.assembly(), bar.mark(), t.SW_SV_DIMENSION_Y_CODE().trimmed())
                        .arg(x)
                        .arg(dimA)
                        .arg(shape.trimmed());
                continue;
            }
            clsSVHole& hole = bar.Holes().Add();
            if (!SelvacTransfer::TransferFile_Import(hole, t, t.SW_SV_DIMENSION_Y_CODE(), shape, g,
                                                     bar.CrimpendLeft(), bar.CrimpendRight(), bar.assembly(),
                                                     bar.mark(), bar, checks, error)) {
                bar.Holes().Remove(bar.Holes().Count());
                continue;
            }
            EXPECT_EQ(hole.Dimension(), x + g);
            EXPECT_EQ(hole.DimA(), dimA);
            checks.rules.Accept(hole);
            checks.validator.Accept(hole.PitchHole());
        }
    }

    static void expectSameHoles(const clsSVHoles& read, const clsSVHoles& expected) {
        ASSERT_EQ(read.Count(), expected.Count());
        for (int i = 1; i <= read.Count(); ++i) {
            const clsSVHole& a = read.Item(i);
            const clsSVHole& b = expected.Item(i);
            SCOPED_TRACE(i);
            EXPECT_EQ(a.ID(), b.ID());
            EXPECT_EQ(a.ValidatorHole(), b.ValidatorHole());
        }
        EXPECT_EQ(read.NextIDCounter(), expected.NextIDCounter());
    }
};

TEST_F(SelvacHoleImport, ARecordReadsAsItsDetailsOneByOne) {
    const char* const references[] = {"L145065160", "H200075200", "C150065250", "Q145065160"};
    Picker p{std::mt19937(20261218)};
    int kept = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const QString reference = QString::fromLatin1(references[p.below(4)]);
        const bool formed = p.chance(30);
        const int count = p.chance(10) ? 110 : 1 + p.below(110);
        const QByteArray details = randomDetails(p, count);

        newProject();
        clsTransfer t;
        fill(t, reference, formed, "00001", details);
        clsSVSection& bar = bars().Add();
        QString error;
        SelvacTransfer::TransferFile_Import(bar, t, error);

        // The same bar without details, then its details one by one.
        clsTransfer blank;
        fill(blank, reference, formed, "00001", QByteArray());
        clsSVSection& expected = bars().Add();
        QString expectedError;
        SelvacTransfer::TransferFile_Import(expected, blank, expectedError);
        QString holeMessages;
        readOneByOne(expected, t, holeMessages);
        if (!holeMessages.isEmpty() && !expectedError.contains(holeMessages)) expectedError += holeMessages;

        expectSameHoles(bar.Holes(), expected.Holes());
        EXPECT_EQ(error, expectedError);
        kept += bar.Holes().Count();
        refused += int(holeMessages.count(QLatin1Char('\r')));
        if (HasFailure()) break;
    }
    // Both kinds were met often enough to mean something.
    EXPECT_GT(kept, 5000);
    EXPECT_GT(refused, 1000);
}

// A bar's continuation record goes on from the holes of its first record, as
// a reader that judges them again from the bar's holes does.
TEST_F(SelvacHoleImport, AContinuationRecordGoesOnFromTheBarsHoles) {
    Picker p{std::mt19937(7)};
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const bool formed = p.chance(30);
        const QByteArray first = randomDetails(p, 110);
        const QByteArray more = randomDetails(p, 1 + p.below(110));

        newProject();
        clsTransfer t;
        QString error;
        SelvacTransfer::TransferFile_Import(bars(), fill(t, "L145065160", formed, "00001", first), error);
        ASSERT_EQ(bars().Count(), 1);
        QString moreError;
        SelvacTransfer::TransferFile_Import(bars(), fill(t, "L145065160", formed, "99999", more), moreError);
        ASSERT_EQ(bars().Count(), 1);
        const clsSVSection& bar = bars().Item(1);

        clsTransfer blank;
        clsSVSection& expected = bars().Add();
        QString expectedError;
        SelvacTransfer::TransferFile_Import(
            expected, fill(blank, "L145065160", formed, "00001", QByteArray()), expectedError);
        clsTransfer records;
        QString holeMessages;
        readOneByOne(expected, fill(records, "L145065160", formed, "00001", first), holeMessages);
        if (!holeMessages.isEmpty() && !expectedError.contains(holeMessages)) expectedError += holeMessages;
        QString moreMessages;
        readOneByOne(expected, fill(records, "L145065160", formed, "99999", more), moreMessages);

        expectSameHoles(bar.Holes(), expected.Holes());
        EXPECT_EQ(error, expectedError);
        EXPECT_EQ(moreError, moreMessages);
        if (HasFailure()) break;
    }
}

// The bars of one import come in a few shapes: each bar's holes and log are
// those it gets read on its own, whatever the bars alike before it left the
// rules with. First details vary: the code most bars start with, another code,
// a detail refused before any rule, a hole off the bar; some bars break the
// bar rules.
TEST_F(SelvacHoleImport, BarsOfAFewShapesReadAsEachOnItsOwn) {
    struct Bar {
        QString reference;
        bool formed;
        QString length;
        QByteArray details;
        QString notch2Depth, notch4Length; // of a formed bar; some break the bar rules
    };
    Picker p{std::mt19937(4242)};
    std::vector<Bar> read;
    for (int i = 0; i < 400; ++i) {
        QByteArray details = randomDetails(p, 1 + p.below(110), true);
        // Most bars start as the export writes them: a hole well inside the bar, mostly of one code.
        if (p.chance(60))
            details.replace(0, 12, p.oneOf({"WB0720040014", "WB0720040014", "WB0720040022", "WB0720040012"}));
        read.push_back(
            Bar{QString::fromLatin1(p.oneOf({"L145065160", "L145065160", "H200075200", "Q145065160"})),
                p.chance(25), QString::fromLatin1(p.oneOf({"05990", "05990", "03000"})), details,
                QString::fromLatin1(p.oneOf({"035", "035", "020"})),
                QString::fromLatin1(p.oneOf({"0100", "0100", "0001", "0000"}))});
    }
    const auto record = [](clsTransfer& t, const Bar& bar, int i, const QByteArray& details) -> clsTransfer& {
        fill(t, bar.reference, bar.formed, "00001", details);
        t.setSW_ITEM_MARK(QStringLiteral("R%1").arg(i));
        t.setSW_FINISHED_LENGTH(bar.length);
        if (bar.formed) {
            t.setSW_SV_NOTCH_2_DEPTH(bar.notch2Depth);
            t.setSW_SV_NOTCH_4_LENGTH(bar.notch4Length);
        }
        return t;
    };

    // One import: every bar through the same reading.
    clsTransfer t;
    std::vector<QString> errors;
    std::vector<std::optional<clsSVHoles>> holes; // none for a bar refused
    for (int i = 0; i < int(read.size()); ++i) {
        QString error;
        const qint32 before = bars().Count();
        SelvacTransfer::TransferFile_Import(bars(), record(t, read[size_t(i)], i, read[size_t(i)].details),
                                            error);
        errors.push_back(error);
        holes.push_back(bars().Count() > before ? std::optional(bars().Item(bars().Count()).Holes().Clone())
                                                : std::nullopt);
    }

    int alike = 0, refusedBars = 0;
    for (int i = 0; i < int(read.size()); ++i) {
        SCOPED_TRACE(i);
        newProject();
        clsTransfer blank;
        clsSVSection& expected = bars().Add();
        QString expectedError;
        const bool kept = SelvacTransfer::TransferFile_Import(
            expected, record(blank, read[size_t(i)], i, QByteArray()), expectedError);
        clsTransfer details;
        QString holeMessages;
        readOneByOne(expected, record(details, read[size_t(i)], i, read[size_t(i)].details), holeMessages);
        if (!holeMessages.isEmpty() && !expectedError.contains(holeMessages)) expectedError += holeMessages;

        EXPECT_EQ(errors[size_t(i)], expectedError);
        ASSERT_EQ(holes[size_t(i)].has_value(), kept);
        if (kept)
            expectSameHoles(*holes[size_t(i)], expected.Holes());
        else
            ++refusedBars;
        alike += i > 0 && read[size_t(i)].reference == read[size_t(i - 1)].reference;
        if (HasFailure()) break;
    }
    EXPECT_GT(alike, 100);
    EXPECT_GT(refusedBars, 5);
}
