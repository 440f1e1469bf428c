// A Selvac bar's holes as the hole details of its transfer records.
#include "detailing/model/BarDatum.h"
#include "detailing/selvac/clsSVHoles.h"
#include "detailing/selvac/clsSVSection.h"
#include "detailing/selvac/SelvacCatalogues.h"
#include "detailing/selvac/SelvacDetailingRules.h"
#include "detailing/selvac/SelvacHoleChecks.h"
#include "detailing/selvac/SelvacHoleTypeList.h"
#include "detailing/selvac/SelvacProject.h"
#include "detailing/selvac/SelvacTransfer.h"
#include "detailing/selvac/SelvacTransferValues.h"
#include "detailing/selvac/SelvacValidator.h"
#include "detailing/transfer/clsTransfer.h"
#include "platform/vb/VbNumbers.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {
// The lines of the section a hole position puts its details on.
const QStringList& yCodes(qint32 position) {
    static const QStringList lines[] = {
        {QStringLiteral("WB")},
        {QStringLiteral("A1")},
        {QStringLiteral("A2")},
        {QStringLiteral("FT")},
        {QStringLiteral("FB")},
        {QStringLiteral("F1")},
        {QStringLiteral("F2")},
        {QStringLiteral("F3")},
        {QStringLiteral("F4")},
        {QStringLiteral("FT"), QStringLiteral("FB")},
        {QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4")}};
    static const QStringList none;
    return position >= 0 && position <= 10 ? lines[position] : none;
}

qint32 half(double value) {
    return qint32(vb::roundHalfEven(value));
}

struct Detail {
    qint32 y;
    qint32 x;
};

// Position, datum and side of an imported hole by the Y code of its detail.
struct Placement {
    qint32 position;
    qint16 datum;
    qint16 leftOrRight;
};

std::optional<Placement> placementOf(QByteArrayView yCode, qint16 crimpendLeft, qint16 crimpendRight) {
    if (yCode.size() != 2) return std::nullopt;
    const char a = yCode[0], b = yCode[1];
    if (a == 'W' && (b == 'B' || b == 'E')) return Placement{0, 2, 1};
    if (a == 'A' && b == '1') return Placement{1, 7, qint16(crimpendLeft == 2 ? 0 : 1)};
    if (a == 'A' && b == '2') return Placement{2, 7, qint16(crimpendRight == 2 ? 1 : 0)};
    if (a != 'F') return std::nullopt;
    // FT, FB, F1 to F4: positions 3 to 8.
    if (b == 'T') return Placement{3, 2, 1};
    if (b == 'B') return Placement{4, 2, 1};
    if (b >= '1' && b <= '4') return Placement{qint32(5 + (b - '1')), 2, 1};
    return std::nullopt;
}

// Byte for byte; fields are a few bytes, not worth a call.
bool sameBytes(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

qint32 plainNumber(const QString& field) {
    // Most fields are plain digits, which read the same in every locale.
    const QStringView digits = QStringView(field).trimmed();
    if (!digits.isEmpty() && digits.size() <= 9 &&
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        qint32 n = 0;
        for (QChar c : digits)
            n = n * 10 + (c.unicode() - u'0');
        return n;
    }
    const std::optional<double> value = vb::parseRecordNumber(field.trimmed());
    if (!value) return 0;
    return vb::toInt32(*value).value_or(0);
}

// The number in a field's bytes: digits between ASCII blanks need no text;
// anything else is read as text.
qint32 plainNumber(clsTransfer& t, const transfer::Field& f, QByteArrayView bytes) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    qsizetype from = 0, to = bytes.size();
    while (from < to && blank(bytes[from]))
        ++from;
    while (to > from && blank(bytes[to - 1]))
        --to;
    if (from == to || to - from > 9) return plainNumber(t.field(f));
    qint32 n = 0;
    for (qsizetype i = from; i < to; ++i) {
        if (bytes[i] < '0' || bytes[i] > '9') return plainNumber(t.field(f));
        n = n * 10 + (bytes[i] - '0');
    }
    return n;
}

// Where a hole detail's fields lie within its bytes.
namespace detailAt {
using namespace transfer::fields;
constexpr int y = SW_SV_DIMENSION_Y_LENGTH.column - SW_SV_DIMENSION_Y_CODE.column;
constexpr int yWidth = SW_SV_DIMENSION_Y_LENGTH.width;
constexpr int x = SW_SV_DIMENSION_X_LENGTH.column - SW_SV_DIMENSION_Y_CODE.column;
constexpr int xWidth = SW_SV_DIMENSION_X_LENGTH.width;
constexpr int shape = SW_SV_HOLE_SHAPE.column - SW_SV_DIMENSION_Y_CODE.column;
constexpr int shapeWidth = SW_SV_HOLE_SHAPE.width;
static_assert(SW_SV_DIMENSION_Y_CODE.width == 2 && xWidth <= 8 && yWidth <= 8);
// Y and X follow each other: eight digits read at once hold both.
static_assert(x == y + yWidth && yWidth + xWidth == 8);
constexpr qint32 xScale = 100000;
static_assert(xWidth == 5);
} // namespace detailAt

// A field of Width digits only, as the export writes every number: its value;
// -1 for anything else. The digits are read as one number, eight at a time.
template <int Width> qint32 digitsOnly(const char* at) {
    quint64 v = 0;
    std::memcpy(&v, at, Width); // the first digit in the lowest byte
    constexpr quint64 used = Width == 8 ? ~quint64(0) : (quint64(1) << (8 * Width)) - 1;
    constexpr quint64 zeros = 0x3030303030303030ull & used;
    // Each byte 0x30 to 0x39: its high half 3, and its low half not past 9.
    if ((v & (0xF0F0F0F0F0F0F0F0ull & used)) != zeros ||
        ((v + (0x0606060606060606ull & used)) & (0xF0F0F0F0F0F0F0F0ull & used)) != zeros)
        return -1;
    // Leading zeros fill the lowest bytes up to eight digits, then pairs, fours and eights join.
    v = (v - zeros) << (8 * (8 - Width));
    v = v * 10 + (v >> 8);
    v = ((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32)) +
         ((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32))) >>
        32;
    return qint32(v);
}

// What a hole detail says, read from its bytes.
struct DetailValues {
    qint32 x = 0, y = 0;
    std::optional<Placement> place;
};

// The numbers of a detail that are not digits only, read as text.
[[gnu::noinline]] void readNumbersAsText(clsTransfer& t, const char* detail, DetailValues& v) {
    using namespace transfer::fields;
    if (v.x < 0)
        v.x =
            plainNumber(t, SW_SV_DIMENSION_X_LENGTH, QByteArrayView(detail + detailAt::x, detailAt::xWidth));
    if (v.y < 0)
        v.y =
            plainNumber(t, SW_SV_DIMENSION_Y_LENGTH, QByteArrayView(detail + detailAt::y, detailAt::yWidth));
}

inline DetailValues readDetail(clsTransfer& t, const char* detail, qint16 crimpendLeft,
                               qint16 crimpendRight) {
    DetailValues v;
    if (const qint32 both = digitsOnly<8>(detail + detailAt::y); both >= 0) {
        v.x = both % detailAt::xScale;
        v.y = both / detailAt::xScale;
    } else {
        v.x = digitsOnly<detailAt::xWidth>(detail + detailAt::x);
        v.y = digitsOnly<detailAt::yWidth>(detail + detailAt::y);
        readNumbersAsText(t, detail, v);
    }
    v.place = placementOf(QByteArrayView(detail, 2), crimpendLeft, crimpendRight);
    return v;
}

// The hole takes the detail's values.
void placeHole(clsSVHole& hole, const DetailValues& v, qint32 G) {
    hole.setPosition(v.place->position);
    hole.setDatum(v.place->datum);
    hole.setLeftOrRight(v.place->leftOrRight);
    hole.setHoleType(0);
    hole.setDimension(v.x + G);
    hole.setDimA(v.y);
    hole.setDimB(0);
}

// The start of a refused hole's line of the log; the buffer's detail index is the hole's.
QString refusedHole(clsTransfer& t, const QString& assemblyMark, const QString& mark, const clsSVSection& bar,
                    const DetailValues& v, const QString& shape) {
    return QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) + QStringLiteral(", Assembly: ") +
           assemblyMark + QStringLiteral(", Mark: ") + mark + QStringLiteral(", Section: ") + bar.SecRef() +
           QStringLiteral(", Hole Index: ") + QString::number(t.IndexDetail()) +
           QStringLiteral(", Position: ") + t.SW_SV_DIMENSION_Y_CODE().trimmed() +
           QStringLiteral(", Dimension X: ") + QString::number(v.x) + QStringLiteral(", Y:") +
           QString::number(v.y) + QStringLiteral(", Shape: ") + shape.trimmed();
}

// Judges the placed hole among the bar's holes so far with every rule; false,
// with its line in error, for a hole refused.
bool judgeHole(const clsSVHole& hole, clsTransfer& t, const QString& assemblyMark, const QString& mark,
               const clsSVSection& bar, const SelvacTransfer::HoleChecks& checks, const DetailValues& v,
               QString& error) {
    QString messages;
    checks.rules.ValidateHole(hole, messages);

    // The outside validator judges the new hole among the bar's holes.
    QString message;
    if (!checks.validator.ValidateNext(hole.PitchHole(), message) && !message.isEmpty() &&
        !messages.contains(message))
        messages += QLatin1Char('\r') + message;

    if (messages.isEmpty()) return true;
    error += refusedHole(t, assemblyMark, mark, bar, v, hole.HQFCode()) +
             QStringLiteral(" Validation Errors -") + messages + QLatin1Char('\r');
    return false;
}
// How many details from index on are plain holes of the run: the same line
// code and shape, both numbers digits only, within the run's bounds. Their
// dimensions and Dim As go to the arrays.
qsizetype takeRun(const char* first, qint16 index, qint16 count, const char (&line)[2], QByteArrayView shape,
                  qint32 G, const Placement& place, const basDetailing::HoleSequence::PlainRun& run,
                  qint32* dimensions, qint32* dimAs) {
    qsizetype n = 0;
    for (; index <= count; ++index, ++n) {
        const char* const detail = first + (index - 1) * transfer::SVDetailWidth;
        if (detail[0] != line[0] || detail[1] != line[1] ||
            !sameBytes(QByteArrayView(detail + detailAt::shape, detailAt::shapeWidth), shape))
            break;
        const qint32 both = digitsOnly<8>(detail + detailAt::y);
        if (both < 0) break;
        const qint32 dimension = both % detailAt::xScale + G;
        const qint32 dimA = both / detailAt::xScale;
        const qint32 shift = place.leftOrRight == 0 ? -dimension : place.leftOrRight == 1 ? dimension : 0;
        if (!run.Holds(dimension, shift, dimA)) break;
        dimensions[n] = dimension;
        dimAs[n] = dimA;
    }
    return n;
}

// The checks of the bar whose record was read last, for its continuation
// record. A bar that follows at the same address is a new one and has no
// holes yet, so the bar, its count and its last hole tell the same bar.
struct LastBarChecks {
    const clsSVSection* bar = nullptr;
    qint32 count = 0;
    const clsSVHole* last = nullptr;
    std::optional<SelvacTransfer::HoleChecks> checks;
    // Room for every hole of the import.
    std::shared_ptr<HoleArena> arena = std::make_shared<HoleArena>();

    // The rules as the first hole accepted on earlier bars left them, by what
    // they read of those bars. A file's bars come in a few shapes, mostly with
    // the same first hole: a later bar alike starts from them, and keeps them
    // when they pass its first hole as they stand.
    struct FirstHole {
        basDetailing::HoleSequence::BarValues values;
        basDetailing::HoleSequence rules;
    };
    std::vector<FirstHole> firstHoles; // the latest last
    const FirstHole* firstHoleOf(const basDetailing::HoleSequence::BarValues& values) const {
        for (auto it = firstHoles.rbegin(); it != firstHoles.rend(); ++it)
            if (it->values == values) return &*it;
        return nullptr;
    }
    void keepFirstHole(basDetailing::HoleSequence::BarValues&& values,
                       const basDetailing::HoleSequence& rules) {
        std::erase_if(firstHoles, [&](const FirstHole& f) { return f.values == values; });
        if (firstHoles.size() >= 16) firstHoles.erase(firstHoles.begin());
        firstHoles.push_back(FirstHole{std::move(values), rules});
    }
};

// A record's holes start on the checks of their bar: those kept from its first
// record, else new ones. A bar with no holes yet may start from the rules an
// earlier bar alike was left with by its first hole: they stand when they pass
// this bar's first hole as they are (its code among what they accepted), and
// the bar's own wait aside until then. Kept apart from the loop over the
// holes, which runs for every hole.
class BarChecks {
public:
    BarChecks(LastBarChecks& lastBar, clsSVHoles& barHoles, const clsSVSection& bar) : m_lastBar(lastBar) {
        start(barHoles, bar);
    }
    SelvacTransfer::HoleChecks& checks() { return *m_lastBar.checks; }
    // Whether the bar's first hole is still to be taken on rules of their own.
    bool firstHolePending() const { return m_primed.has_value() || m_keepFirst; }
    // Passes, for the first hole to reach the rules while firstHolePending.
    [[gnu::noinline]] bool firstPasses(const clsSVHole& hole) {
        if (!m_primed) return checks().rules.Passes(hole);
        if (m_primed->Passes(hole)) {
            std::swap(checks().rules, *m_primed);
            return true;
        }
        m_primed.reset();
        m_keepFirst = true;
        return false;
    }
    // The hole was taken on the rules that passed it; false when nothing is pending any more.
    [[gnu::noinline]] bool taken() {
        m_primed.reset();
        if (m_keepFirst) {
            m_keepFirst = false;
            m_lastBar.keepFirstHole(std::move(*m_newBar), checks().rules);
        }
        return false;
    }
    // The hole was not taken as it passed: the bar's own rules judge it.
    [[gnu::noinline]] void notTaken() {
        if (!m_primed) return;
        checks().rules = std::move(*m_primed);
        m_primed.reset();
        m_keepFirst = true;
    }

private:
    [[gnu::noinline]] void start(clsSVHoles& barHoles, const clsSVSection& bar);

    LastBarChecks& m_lastBar;
    std::optional<basDetailing::HoleSequence::BarValues> m_newBar;
    std::optional<basDetailing::HoleSequence> m_primed;
    bool m_keepFirst = false; // the rules as the first hole leaves them are kept for bars alike
};

void BarChecks::start(clsSVHoles& barHoles, const clsSVSection& bar) {
    LastBarChecks& lastBar = m_lastBar;
    const bool continued = lastBar.checks && lastBar.bar == &bar && &barHoles == &bar.Holes() &&
                           lastBar.count > 0 && lastBar.count == barHoles.Count() &&
                           lastBar.last == &barHoles.Item(barHoles.Count());
    lastBar.bar = nullptr; // until the record is read through
    if (continued) return;
    if (barHoles.Count() == 0 && &barHoles == &bar.Holes()) {
        m_newBar = basDetailing::HoleSequence::BarValues::of(bar);
        if (const LastBarChecks::FirstHole* alike = lastBar.firstHoleOf(*m_newBar))
            m_primed.emplace(alike->rules, bar);
        else
            m_keepFirst = true;
    }
    lastBar.checks.reset();
    lastBar.checks.emplace(SelvacTransfer::HoleChecks{
        basDetailing::HoleSequence(bar),
        SelvacValidator::Sequence(SelvacCatalogues::validator(), bar.ValidatorBar())});
    for (const clsSVHole& hole : bar.Holes())
        lastBar.checks->validator.Accept(hole.PitchHole());
}
} // namespace

namespace SelvacTransfer {

void TransferFile_Export(clsSVHoles& barHoles, clsTransfer& t, qint32 LOH, qint32 span12, qint32 span23,
                         qint32 span34, qint32 ROH, qint32 G, qint32 D) {
    t.setIndexDetail(1);
    // The record and its continuation hold DetailLimit details; the export
    // refuses a bar that needs more, by the count the entry window uses.
    if (barHoles.DetailCount() > clsSVHoles::DetailLimit) {
        t.addMisfit(QStringLiteral("Hole Details"), QStringLiteral("more than 220"));
        t.setIndexDetail(0);
        return;
    }
    for (clsSVHole& hole : barHoles) {
        try {
            TransferFile_Export(hole, t, LOH, span12, span23, span34, ROH, G, D);
        } catch (const std::out_of_range&) {
            // The record and its continuation hold 220 details; the export
            // refuses to write a bar that needs more.
            t.addMisfit(QStringLiteral("Hole Details"), QStringLiteral("more than 220"));
            break;
        }
    }
    t.setIndexDetail(qint16(t.IndexDetail() - 1));
    if (t.IndexDetail() <= transfer::SVDetailsInRecord) return;

    const QString reference = t.SW_SV_ASSEMBLY_REF();
    const QString key = t.SW_SV_ASSEMBLY_KEY();
    const QString connections = t.SW_SV_BAR_CONNECTIONS();
    if (reference.trimmed().isEmpty())
        t.RecordExport();
    else
        t.RecordExport_PDZ();
    t.setSW_QUANTITY_NO(QStringLiteral("99999"));
    t.setSW_FINISHED_LENGTH(QString());
    t.setSW_ANGLE(QString());
    t.setFILLER(QString());
    t.setSW_SV_ASSEMBLY_REF(reference);
    t.setSW_SV_ASSEMBLY_KEY(key);
    t.setSW_SV_BAR_CONNECTIONS(connections);
    t.TransferOverflow_SV_HOLE_DETAILS();
}

void TransferFile_Export(const clsSVHole& hole, clsTransfer& t, qint32 LOH, qint32 span12, qint32 span23,
                         qint32 span34, qint32 ROH, qint32 G, qint32 D) {
    qint32 x = hole.Dimension();
    if (hole.Position() != clsSVHole::posLeftCrimpend && hole.Position() != clsSVHole::posRightCrimpend)
        x = qint32(BarDatum::Position(hole.Datum(), LOH, span12, span23, span34, ROH) + hole.DimShift() - G);

    // At most five details; kept on the stack, as a bar has many holes.
    Detail details[5];
    int count = 0;
    const auto add = [&](qint32 y, qint32 atX) { details[count++] = Detail{y, atX}; };
    switch (hole.HoleType()) {
    case 0:
        add(hole.DimA(), x);
        break;
    case 1:
    case 7:
        add(half(D / 2.0), x);
        break;
    case 2:
        add(hole.DimA(), x);
        add(hole.DimA() + hole.DimB(), x);
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 9: {
        const double edge = (D - hole.DimB()) / 2.0;
        add(half(edge), x);
        add(half(edge + hole.DimB()), x);
        break;
    }
    case 8: {
        const qint32 centre = half(D / 2.0);
        add(20, x);
        add(centre, x);
        add(centre, x - 80);
        add(centre, x + 80);
        add(D - 20, x);
        break;
    }
    default:
        break;
    }

    // Both-flange and all-flange holes repeat every detail on each flange.
    const QStringList& codes = yCodes(hole.Position());
    const QString shape = hole.HQFCode();
    for (int i = 0; i < count; ++i)
        for (const QString& code : codes)
            t.Add_SVHole(code, details[i].y, details[i].x, shape);
}

void TransferFile_Import(clsSVHoles& barHoles, clsTransfer& t, QString& error, const QString& assemblyMark,
                         const QString& mark, qint32 G, qint16 crimpendLeft, qint16 crimpendRight,
                         clsSVSection& bar) {
    const SelvacHoleTypeList& holeTypes = SelvacCatalogues::holeTypes();
    // Each new hole is judged among the bar's holes so far; both checks keep
    // what they need of those holes rather than going over them again, and
    // stay for the bar's continuation record.
    LastBarChecks& lastBar = t.importState<LastBarChecks>(SelvacProject::FamilyIndex);
    BarChecks bars(lastBar, barHoles, bar);
    HoleChecks& checks = bars.checks();
    bool firstHole = bars.firstHolePending();

    // The details are read straight from the record's bytes, up to the first
    // blank or NUL line code.
    const char* const first = t.record().constData() + transfer::fields::SW_SV_DIMENSION_Y_CODE.column - 1;
    const auto ends = [](const char* detail) {
        return (detail[0] == ' ' && detail[1] == ' ') || (detail[0] == 0 && detail[1] == 0);
    };
    qint16 count = 0;
    while (count < transfer::SVDetailsInRecord && !ends(first + count * transfer::SVDetailWidth))
        ++count;
    barHoles.Reserve(count, lastBar.arena);

    // The shape last found in the catalogue, and its bytes: a bar's holes mostly share one.
    QString known;
    HoleText knownCode;
    QByteArrayView knownBytes;
    // The run of plain holes the rules last vouched for: its line code, where
    // its holes lie and what they must meet. Holes of the run, along the bar
    // and clear of the last one, are taken with no more than that.
    const basDetailing::HoleSequence::PlainRun* run = nullptr;
    char runLine[2] = {};
    Placement runPlace{};
    // The numbers of a run's holes, read ahead of making them.
    qint32 runDimensions[transfer::SVDetailsInRecord];
    qint32 runDimAs[transfer::SVDetailsInRecord];
    for (qint16 index = 1; index <= count; ++index) {
        if (run) {
            const qsizetype ahead =
                takeRun(first, index, count, runLine, knownBytes, G, runPlace, *run, runDimensions, runDimAs);
            const int taken =
                ahead == 0
                    ? 0
                    : checks.validator.AcceptRunIfBeyond(runPlace.position, runPlace.datum,
                                                         runPlace.leftOrRight, runDimensions, int(ahead));
            barHoles.AddEach(taken, [&](clsSVHole& hole, size_t i) noexcept {
                hole.setHQFCode(knownCode);
                hole.setPosition(runPlace.position);
                hole.setDatum(runPlace.datum);
                hole.setLeftOrRight(runPlace.leftOrRight);
                hole.setHoleType(0);
                hole.setDimension(runDimensions[i]);
                hole.setDimA(runDimAs[i]);
                hole.setDimB(0);
            });
            index = qint16(index + taken);
            if (index > count) break;
        }
        t.setIndexDetail(index);
        const char* const detail = first + (index - 1) * transfer::SVDetailWidth;
        const QByteArrayView shapeBytes(detail + detailAt::shape, detailAt::shapeWidth);
        run = nullptr;
        if (known.isNull() || !sameBytes(shapeBytes, knownBytes)) {
            const QString shape = t.sharedText(shapeBytes);
            if (!holeTypes.Exists(shape)) {
                const DetailValues v = readDetail(t, detail, crimpendLeft, crimpendRight);
                error += QStringLiteral("- Record: ") + QString::number(t.RecordNumber()) +
                         QStringLiteral(", Assembly: ") + assemblyMark + QStringLiteral(", Mark: ") + mark +
                         QStringLiteral(", Position: ") + t.SW_SV_DIMENSION_Y_CODE().trimmed() +
                         QStringLiteral(", Dimension X: ") + QString::number(v.x) + QStringLiteral(", Y:") +
                         QString::number(v.y) + QStringLiteral(", Shape: ") + shape.trimmed() +
                         QStringLiteral(" - Hole Not Recognised\r");
                continue;
            }
            known = shape;
            knownCode = HoleText::shared(known);
            knownBytes = shapeBytes;
        }
        const DetailValues v = readDetail(t, detail, crimpendLeft, crimpendRight);
        // The hole takes its ID as it is made, refused or not.
        clsSVHole& hole = barHoles.Add();
        hole.setHQFCode(knownCode);
        if (!v.place) {
            error += refusedHole(t, assemblyMark, mark, bar, v, known) +
                     QStringLiteral(" - Hole Position Not Recognised\r");
            barHoles.Remove(barHoles.Count());
            continue;
        }
        placeHole(hole, v, G);
        // Most holes pass every check, and are known to by what their run worked out.
        if ((firstHole ? bars.firstPasses(hole) : checks.rules.Passes(hole)) &&
            checks.validator.AcceptIfBeyond(hole.Position(), hole.Datum(), hole.LeftOrRight(),
                                            hole.Dimension())) {
            checks.rules.Accept(hole);
            if (firstHole) firstHole = bars.taken();
            run = &checks.rules.LastRun();
            runLine[0] = detail[0];
            runLine[1] = detail[1];
            runPlace = *v.place;
            continue;
        }
        if (firstHole) bars.notTaken();
        if (judgeHole(hole, t, assemblyMark, mark, bar, checks, v, error)) {
            checks.rules.Accept(hole);
            checks.validator.Accept(hole.PitchHole());
            if (firstHole) firstHole = bars.taken();
        } else {
            barHoles.Remove(barHoles.Count()); // the hole just added
        }
    }
    t.setIndexDetail(qint16(count + 1));
    lastBar.bar = &bar;
    lastBar.count = barHoles.Count();
    lastBar.last = lastBar.count > 0 ? &barHoles.Item(lastBar.count) : nullptr;
}

bool TransferFile_Import(clsSVHole& hole, clsTransfer& t, const QString& /*yCode*/, const QString& shape,
                         qint32 G, qint16 crimpendLeft, qint16 crimpendRight, const QString& assemblyMark,
                         const QString& mark, clsSVSection& bar, const HoleChecks& checks, QString& error) {
    // The Y code given is the one in the buffer, read again there as bytes.
    const DetailValues v = readDetail(t, t.fieldBytes(transfer::fields::SW_SV_DIMENSION_Y_CODE).data(),
                                      crimpendLeft, crimpendRight);
    hole.setHQFCode(shape);
    bool kept = false;
    if (!v.place) {
        error += refusedHole(t, assemblyMark, mark, bar, v, shape) +
                 QStringLiteral(" - Hole Position Not Recognised\r");
    } else {
        placeHole(hole, v, G);
        kept = judgeHole(hole, t, assemblyMark, mark, bar, checks, v, error);
    }
    t.setIndexDetail(qint16(t.IndexDetail() + 1));
    return kept;
}

} // namespace SelvacTransfer
