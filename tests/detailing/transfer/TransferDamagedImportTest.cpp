// Files of Selvac records written from a seed and damaged the way other
// programs and editors damage them: every import's log, and the bars and
// assemblies it made (IDs, values and holes), are compared line by line with
// the record kept beside the test in tests/data/transfer/DAMAGED.txt.
#include "detailing/project/clsProject.h"
#include "platform/vb/VbConstants.h"
#include "TransferFixture.h"

#include <random>

using testsupport::readAll;
using testsupport::writeAll;

namespace {

// Draws from the generator's raw output, which the standard fixes for every library.
class Draw {
public:
    // The seed alone fixes the whole stream, so the number and order of draws decide every later
    // record. Adding, dropping or swapping one draw changes all that follows and no longer matches
    // DAMAGED.txt.
    explicit Draw(quint32 seed) : m_random(seed) {}
    // Gives 0 to n - 1 by remainder, so n must be above zero.
    int below(int n) { return int(m_random() % quint32(n)); }
    // Takes exactly one draw: chance(6) holds for 0 to 5 of the hundred values.
    bool chance(int percent) { return below(100) < percent; }
    // A value repeated in the table is picked more often: "WB" fills three of the ten places in
    // codes, so it comes up about three times in ten. The result refers into the table, so one
    // given as a braced list must be copied within the same statement.
    template <class T, size_t N> const T& pick(const T (&items)[N]) { return items[below(int(N))]; }

private:
    std::mt19937 m_random;
};

// Pads but does not cut: zeros(180, 5) gives "00180", while a value with more digits than width
// keeps them all and would run into the next field.
QByteArray zeros(qint64 value, int width) {
    return QByteArray::number(value).rightJustified(width, '0');
}

// A record under construction: columns as the format numbers them.
struct Record {
    QByteArray bytes = QByteArray(transfer::DataLength, ' ');
    // Overwrites just as many bytes as text has, so shorter text leaves the rest of the field as
    // it was and a later put wins over an earlier one. An empty text writes nothing.
    void put(int column, const QByteArray& text) { bytes.replace(column - 1, text.size(), text); }
    QByteArray line() const { return bytes + "\r\n"; }
};

// One bar's records as another program may have written them.
struct BarText {
    QByteArray type, part, mark, assembly;
    QList<QByteArray> details;
};

// Builds twelve bytes: code (2), y (3), x (5) and shape (2). The third detail (h = 2) is normally
// "WB0720018014". Each damaged value keeps its field's width, so the details after it stay in
// their columns.
QByteArray detail(Draw& d, int h) {
    static const char* const codes[] = {"WB", "WB", "WB", "FT", "FB", "A1", "A2", "F1", "XX", "WE"};
    static const char* const shapes[] = {"14", "14", "14", "12", "18", "ZZ", "  ", "8I"};
    QByteArray code = "WB", y = "072", x = zeros(100 + 40 * h, 5), shape = "14";
    if (d.chance(20)) {
        code = d.pick(codes);
        // The codes beginning with F (FT, FB, F1) take y 020, the others 072.
        y = code.startsWith('F') ? "020" : "072";
        shape = d.pick(shapes);
    }
    if (d.chance(6)) x = zeros(d.below(12000), 5); // out of order: pitch and length checks
    if (d.chance(2)) y = d.chance(50) ? "abc" : "-05";
    if (d.chance(2)) x = d.chance(50) ? "12 45" : "  300";
    QByteArray out = code + y + x + shape;
    if (d.chance(1)) out = QByteArray(12, '\0');
    // Changes one byte in place, so the length stays twelve. The right side of an assignment is
    // evaluated first, so the new byte is drawn before its position; splitting the statement the
    // other way round would alter the stream.
    if (d.chance(2)) out[d.below(12)] = char(d.pick({'\x01', '\xE9', '\xA0', '.', '-'}));
    return out;
}

void putHeader(Record& r, Draw& d, const BarText& bar, int seed) {
    r.put(1, bar.type);
    r.put(3, bar.part);
    r.put(13, "CLIENT");
    r.put(33, "JOB " + QByteArray::number(seed));
    r.put(53, "C-" + QByteArray::number(seed * 7));
    // Column 35 is the B of "JOB", so this has to follow the put at 33. A bar and its continuation
    // each make this draw, and their project names can therefore differ.
    if (d.chance(2)) r.put(35, "\x07");
    // The mark goes in twice, six columns apart. The longest that records() makes, such as "M59"
    // with three odd bytes added, is six bytes and just fits before the second copy.
    r.put(71, bar.mark);
    r.put(77, bar.mark);
    r.put(1453, bar.assembly);
    if (!bar.assembly.trimmed().isEmpty()) r.put(1468, "0000");
}

QByteArray firstRecord(Draw& d, const BarText& bar, int seed) {
    Record r;
    putHeader(r, d, bar, seed);
    // Five bytes wide except the last, which leaves blanks behind it. 32768 is one more than a
    // qint16 holds, and 99998 is one below the 99999 that continuationRecord writes in the same
    // columns.
    static const char* const quantities[] = {"12A45", "     ", "-0001", "00000", "1.5  ",
                                             "32768", "99998", " 0003", "3    ", "\xB2"};
    r.put(83, d.chance(92) ? zeros(1 + d.below(5), 5) : QByteArray(d.pick(quantities)));
    static const char* const lengths[] = {"     ", "-0100", "ABCDE", "99999", " 3000", "0050 "};
    // Most good lengths are 9000 to 10999, beyond the last regular detail of the longest list (100
    // + 40 * 219 = 8860). The rest are 1000 to 8999, so a long list can run past the end of its
    // bar.
    r.put(88, d.chance(92) ? zeros(d.chance(85) ? 9000 + d.below(2000) : 1000 + d.below(8000), 5)
                           : QByteArray(d.pick(lengths)));
    r.put(93, "00 ");
    if (d.chance(30)) {
        static const char* const depths[] = {"150", "150", "000", "   ", "-05",
                                             "1e3", "abc", " 99", "999", "1.5"};
        static const char* const ends[] = {"I", "O", " ", "X", "i"};
        // Two depths of three columns, each followed by a one-column end letter, fill columns 96
        // to 103, the same eight that the plain "000 000 " covers.
        r.put(96, d.pick(depths));
        r.put(99, d.pick(ends));
        r.put(100, d.pick(depths));
        r.put(103, d.pick(ends));
    } else {
        r.put(96, "000 000 ");
    }
    static const char* const notchDepths[] = {"035", "000", "035", "052", "   ", "-35", "3 5", "0x1"};
    static const char* const notchLengths[] = {"0100", "0000", "0100", "0300",
                                               "    ", "1.00", "9999", "+100"};
    // Four notches of seven columns, a depth of three and a length of four. The last takes 125 to
    // 131, right up to the first detail at 132.
    for (int n = 0; n < 4; ++n) {
        // One draw settles both fields, so a depth from the table comes with a length from the
        // table, though the two are picked separately and one may be zero while the other is not.
        const bool notched = d.chance(4);
        r.put(104 + 7 * n, notched ? QByteArray(d.pick(notchDepths)) : QByteArray("000"));
        r.put(107 + 7 * n, notched ? QByteArray(d.pick(notchLengths)) : QByteArray("0000"));
    }
    for (int i = 0; i < std::min<int>(int(bar.details.size()), transfer::SVDetailsInRecord); ++i)
        r.put(132 + transfer::SVDetailWidth * i, bar.details[i]);
    // Only a list that leaves room gets these two bytes, placed where the next detail would begin.
    if (bar.details.size() < transfer::SVDetailsInRecord && d.chance(3))
        r.put(132 + transfer::SVDetailWidth * int(bar.details.size()), "\x1A\x1A");
    return r.line();
}

QByteArray continuationRecord(Draw& d, const BarText& bar, int seed) {
    Record r;
    putHeader(r, d, bar, seed);
    // Marks the record as a continuation, where firstRecord has the quantity. The details left
    // over start again at column 132.
    r.put(83, "99999");
    for (int i = transfer::SVDetailsInRecord; i < int(bar.details.size()); ++i)
        r.put(132 + transfer::SVDetailWidth * (i - transfer::SVDetailsInRecord), bar.details[i]);
    return r.line();
}

QByteArray assemblyRecord(Draw& d, int n) {
    Record r;
    r.put(1, "AH");
    // The headers are A0 to A3, while bars draw A0 to A4 or "a1", so some bars name an assembly
    // without a header or one that differs in letter case.
    r.put(96, "A" + QByteArray::number(n));
    static const char* const counts[] = {"00002", "00000", "ABCDE", "-0001", "     "};
    r.put(111, d.chance(80) ? QByteArrayLiteral("00002") : QByteArray(d.pick(counts)));
    r.put(116, d.chance(90) ? QByteArrayLiteral("00004") : QByteArray(d.pick(counts)));
    // Column 97 holds the digit of the reference, so the damage turns "A2" into "A" and a control
    // byte.
    if (d.chance(5)) r.put(97, "\x03");
    return r.line();
}

// The records of a file: a header, bars with their continuations here and
// there, assembly headers, and a few records of other kinds.
QList<QByteArray> records(int seed, int barCount) {
    Draw d{quint32(seed)};
    QList<QByteArray> out;
    out << Record{}.line();
    // Nine characters replace nine blanks, which keeps the record's length.
    out[0].replace(0, 9, "AAHALDOR2");
    for (int a = 0; a < 4; ++a)
        out << assemblyRecord(d, a);
    static const char* const parts[] = {"L145065160", "L145065160", "L145065160", "L145065160",
                                        "L145065160", "L145065160", "L175065160", "L175065160",
                                        "Q145065160", "L145065140", "L120050140", "L145/65/16",
                                        "X99",        "G140150000", "          ", "l145065160"};
    QList<QByteArray> heldBack; // continuations that come later in the file
    for (int i = 0; i < barCount; ++i) {
        BarText bar;
        bar.type = d.chance(12) ? "SQ" : "SV";
        bar.part = d.pick(parts);
        // The second draw is made only for a repeated mark, which is one of the five before it:
        // bar 10 may take M5 to M9. With i above 5 the number never falls below 1.
        bar.mark = "M" + QByteArray::number(d.chance(10) && i > 5 ? i - 1 - d.below(5) : i);
        if (d.chance(3)) bar.mark = "m" + QByteArray::number(i);
        // The single character appends a NUL byte; the string "\0" would append nothing.
        if (d.chance(2)) bar.mark += '\0';
        if (d.chance(2)) bar.mark += "\xE9";
        if (d.chance(2)) bar.mark += "\xA0";
        if (d.chance(40)) bar.assembly = "A" + QByteArray::number(d.below(5));
        if (d.chance(3)) bar.assembly = "a1";
        static const int counts[] = {0, 1, 2, 3, 5, 8, 12, 12, 20, 111, 150, 220};
        const int holes = d.pick(counts);
        for (int h = 0; h < holes; ++h)
            bar.details << detail(d, h);
        const QByteArray first = firstRecord(d, bar, seed);
        // Kept as a separate statement after firstRecord, so that the bar's draws come before its
        // continuation's.
        const QByteArray more =
            holes > transfer::SVDetailsInRecord ? continuationRecord(d, bar, seed) : QByteArray();
        // This copy is an extra one: the continuation is still written or held back below, so it
        // can appear three times in all.
        if (!more.isEmpty() && d.chance(8)) out << more; // before its bar
        out << first;
        if (d.chance(6)) out << first; // written twice
        if (!more.isEmpty()) {
            if (d.chance(15))
                heldBack << more;
            else
                out << more;
            if (d.chance(8)) out << more; // twice
        }
        // Releases the oldest one held, usually behind a bar it does not belong to. What is still
        // held after the last bar goes to the end of the file, so no continuation is lost.
        if (d.chance(20) && !heldBack.isEmpty()) out << heldBack.takeFirst();
        if (d.chance(4)) {
            Record other;
            other.put(1, d.chance(50) ? "ZZ" : "TV");
            other.put(77, "T" + QByteArray::number(i));
            out << other.line();
        }
        if (d.chance(2)) out << Record{}.line();
    }
    out << heldBack;
    return out;
}

QString escaped(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c == u'\r')
            out += u'\n';
        else if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Reads the open project and its bars through globals, so it has to run before the next import.
// The wording and order of the fields are part of DAMAGED.txt and cannot change without it.
QString dumpOf(bool replaced, const QString& log) {
    QString out = QStringLiteral("replaced: %1\nlog:\n").arg(int(replaced)) + escaped(log) + u'\n';
    out += QStringLiteral("project: %1 | %2\n")
               .arg(escaped(Project().ProjectName()), escaped(Project().ContractNo()));
    const selvacbars::Bars bars = selvacbars::bars();
    for (int i = 1; i <= bars.Count(); ++i) {
        const selvacbars::Bar bar = bars.Item(i);
        // Each single arg fills the lowest place marker still left, so the calls must stay in the
        // order of the numbers.
        out += QStringLiteral(
                   "%1 %2 [%3] qty %4 sec %5/%6 %7 span %8 %9/%10 ends %11:%12 %13:%14 notches %15/%16")
                   .arg(bar.ID(), escaped(bar.mark()), escaped(bar.assembly()))
                   .arg(bar.Qty())
                   .arg(bar.SecRange(), bar.SecRef())
                   .arg(int(bar.Compound()))
                   .arg(bar.Datum_1t2())
                   .arg(bar.SpanType())
                   .arg(bar.Overhang())
                   .arg(bar.CrimpendLeft())
                   .arg(bar.CrimpendLeft_Depth())
                   .arg(bar.CrimpendRight())
                   .arg(bar.CrimpendRight_Depth())
                   .arg(bar.NotchLeft_Type())
                   .arg(bar.NotchRight_Type());
        for (int n = 1; n <= 4; ++n)
            out += QStringLiteral(" %1x%2").arg(bar.Notch_Depth(n)).arg(bar.Notch_Length(n));
        out += QStringLiteral(" phases %1 holes %2\n").arg(bar.PhaseQtyCount()).arg(bar.HoleCount());
        QStringList holes;
        for (const selvacbars::Hole& h : bar.Holes())
            holes << QStringLiteral("%1:%2/%3/%4/%5/%6/%7/%8/%9")
                         .arg(h.ID)
                         .arg(h.Position)
                         .arg(h.Datum)
                         .arg(h.LeftOrRight)
                         .arg(h.Dimension)
                         .arg(h.HoleType)
                         .arg(h.DimA)
                         .arg(h.DimB)
                         .arg(escaped(h.HQFCode));
        // Eight holes to a line, so that a difference points to a few holes: 20 holes give lines
        // of 8, 8 and 4, and none gives no line.
        for (qsizetype at = 0; at < holes.size(); at += 8)
            out += QStringLiteral("  ") + holes.mid(at, 8).join(u' ') + u'\n';
    }
    const selvacbars::AssemblyList assemblies = selvacbars::assemblies();
    for (int i = 1; i <= assemblies.Count(); ++i) {
        const selvacbars::Assembly a = assemblies.Item(i);
        out += QStringLiteral("assembly %1 %2 %3\n")
                   .arg(escaped(a.Reference()))
                   .arg(a.Quantity())
                   .arg(a.Connections());
    }
    return out;
}

} // namespace

class TransferDamagedImport : public TransferFixture {
protected:
    // Imports path (the companion question answered yes) and describes the outcome.
    QString importAndDump(const QString& path) {
        // An import leaves the store dirty, so the flag is reset to give each file the same start.
        store.setDirty(false);
        ScriptedPrompts prompts;
        prompts.answer(path).answer(vb::vbYes);
        // Declared before the transfer object that writes to it, so it outlives the callback's
        // reference. It stays empty if no log is shown.
        QString log;
        clsTransfer t;
        t.setInstance(&t);
        t.OutputTextViewer = [&](const QString&, const QString& text) { log = text; };
        const bool replaced = t.OpenFile();
        return dumpOf(replaced, log);
    }
};

TEST_F(TransferDamagedImport, LogsAndBarsAreThoseRecorded) {
    QString actual;
    // Whole records with CR LF; records trimmed by an editor to LF lines; an HQF
    // with its PDZ.
    for (int seed : {1, 2, 3, 4}) {
        const QList<QByteArray> lines = records(seed, 60);
        // Only seed 3 fills pdz, with the records past the middle, so a bar and its held-back
        // continuation can land in different files.
        QByteArray hqf, pdz;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray line = lines[i];
            if (seed == 2) {
                // The CR LF has to go first, or the loop would find no blank at the end. A blank
                // record shrinks to a bare LF.
                line.chop(2);
                while (line.endsWith(' '))
                    line.chop(1);
                line += '\n';
            }
            (seed == 3 && i > lines.size() / 2 ? pdz : hqf) += line;
        }
        const QString path = folder + QStringLiteral("/SEED%1.HQF").arg(seed);
        writeAll(path, hqf);
        if (!pdz.isEmpty()) writeAll(folder + QStringLiteral("/SEED%1.PDZ").arg(seed), pdz);
        actual += QStringLiteral("== file %1\n").arg(seed) + importAndDump(path);
    }
    const QString expectedPath = testsupport::dataPath(QStringLiteral("transfer/DAMAGED.txt"));
    const QString expected = QString::fromUtf8(readAll(expectedPath));
    if (actual != expected) {
        // Goes to the test's own folder, so the kept record is not touched by a failing run.
        writeAll(folder + "/DAMAGED.txt", actual.toUtf8());
        const QStringList a = actual.split(u'\n'), e = expected.split(u'\n');
        // Skips the lines both texts share. If one is merely longer, value() gives an empty string
        // for the other instead of reading past its end.
        qsizetype line = 0;
        while (line < a.size() && line < e.size() && a[line] == e[line])
            ++line;
        FAIL() << "line " << line + 1 << ": '" << a.value(line).toStdString() << "' instead of '"
               << e.value(line).toStdString() << "'; the whole outcome is in " << folder.toStdString()
               << "/DAMAGED.txt";
    }
}
