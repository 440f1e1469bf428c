/*
 * Turns one record of a transfer file into an accessory. The mark and quantity are read first; the
 * record type then selects a reader, which settles the accessory's type, mostly from the part
 * reference, and fills its fields. The type has to be set before any field, because field numbers
 * are looked up in the current type. The first unreadable value is remembered while reading goes
 * on, and the record is then refused with one line naming the reference, the mark and, where there
 * is one, the value.
 */
#include "detailing/accessory/AccessoryImport.h"

#include "detailing/accessory/clsAccessory.h"
#include "detailing/transfer/clsTransfer.h"
#include "detailing/transfer/MarkTransfer.h"
#include "detailing/transfer/TransferValues.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/LikePattern.h"
#include "platform/vb/VbNumbers.h"
#include "platform/vb/VbVariant.h"

#include <optional>

using transfer::formatZeros;

namespace AccessoryImport {

namespace {

using T = AccessoryType;

// The limits of a 16-bit integer field, used for both the range check and the wording of the
// refusal.
constexpr qint32 kMin16 = -32768;
constexpr qint32 kMax16 = 32767;

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

// A number without leading zeros, nothing for 0 ("#"); D0 gives "0" for 0.
QString plain(qint32 value) {
    return value == 0 ? QString() : QString::number(value);
}
QString plain0(qint32 value) {
    return QString::number(value);
}

// One record being read into one accessory. The first value that cannot be
// read refuses the record; later ones are not looked at.
class Reader {
public:
    Reader(clsAccessory& a, clsTransfer& t, const QString& mark)
        : a(a), t(t), P(t.SW_PART_REFERENCE()), T(P.trimmed()), m_mark(mark) {}

    clsAccessory& a;
    clsTransfer& t;
    // Members are initialised in the order they are declared, and T is trimmed from P, so P must
    // stay above T.
    const QString P; // the part reference, all 10 characters
    const QString T; // the same, trimmed

    // Characters from to to of the part reference, counted from 1; from to its end.
    QString p(int from, int to) const { return P.mid(from - 1, to - from + 1); }
    QString p(int from) const { return P.mid(from - 1); }

    // Matches the padded reference, so a pattern needs a closing "*" to allow for the blanks after
    // a short one.
    bool like(const char* pattern) const { return LikePattern::matches(P, text(pattern)); }

    // A field's text as a number: characters that keep it from being one are
    // taken off its ends, and what is still no number (a blank field) reads
    // as 0. A number beyond 16 bits refuses the record.
    qint32 n(const QString& field, const char* caption) {
        const double value = TransferValues::numberIn(field).value_or(0);
        const std::optional<qint16> whole = vb::toInt16(value);
        // Reading goes on with 0 after a refusal, so a caller need not test each value. The record
        // is turned down at the end through refused().
        if (!whole) refuse(text(caption), field.trimmed(), outOfRange());
        return whole.value_or(0);
    }
    qint32 FL() { return n(t.SW_FINISHED_LENGTH(), "Finished Length"); }

    void setType(AccessoryType type) { a.setAccType(type); }

    // Field n (from 0) of the accessory's type. An integer field holds 16 bits.
    void set(int n, qint32 value) {
        // The entry is used without a test for null, so n must be a field of the type already set.
        const AccessoryField* f = AccessoryTypes::Field(a.AccType(), n);
        // A value that fitted when read can leave the range once an allowance is added: a length
        // of 32760 plus 22 is 32782 and is refused here.
        if (value < kMin16 || value > kMax16) {
            refuse(text(f->caption), QString::number(value), outOfRange());
            return;
        }
        a.setField_Integer(f->slot, value);
    }
    void set(int n, const QString& value) {
        a.setField_String(AccessoryTypes::Field(a.AccType(), n)->slot, value);
    }
    // Without this overload a string literal would convert to bool rather than to QString, and the
    // Boolean setter would be called.
    void set(int n, const char* value) { set(n, text(value)); }
    void set(int n, bool value) { a.setField_Boolean(AccessoryTypes::Field(a.AccType(), n)->slot, value); }
    qint32 integer(int n) const { return a.IntegerField(n); }
    QString string(int n) const { return a.StringField(n); }

    void refuse(const QString& caption, const QString& value, const QString& why) {
        // Keeps the first refusal, since later ones may only follow from the 0 that replaced the
        // bad value.
        if (!m_refused.isEmpty()) return;
        m_refused = QStringLiteral(", ") + caption + QStringLiteral(": ") + value + QStringLiteral(" - ") +
                    caption + QLatin1Char(' ') + why;
    }
    bool refused() const { return !m_refused.isEmpty(); }
    // "- Reference: TM, Mark: A1", and the value that could not be read.
    QString rejection() const {
        // With no value refused, as for an unknown part reference, the line ends after the mark.
        return QStringLiteral("- Reference: ") + T + QStringLiteral(", Mark: ") + m_mark + m_refused;
    }

    static QString outOfRange() {
        return QStringLiteral("Out of Range (") + QString::number(kMin16) + QStringLiteral(" to ") +
               QString::number(kMax16) + QLatin1Char(')');
    }

    // The cleat finish from its flag; another flag keeps the default.
    void finish(int n) {
        const QString f = t.SW_CT_CLEAT_FINISH();
        if (f == QLatin1String("b")) set(n, "Uncoated");
        if (f == QLatin1String("c")) set(n, "Primer Paint");
        if (f == QLatin1String("g")) set(n, "Galvanised");
    }
    QString boltOn() const {
        // Any flag other than a small "y", a blank included, means welded.
        return t.SW_CT_CLEAT_BOLT() == QLatin1String("y") ? text("Bolt On") : text("Weld On");
    }

private:
    QString m_mark;
    QString m_refused;
};

// ---- AN records: the part-reference patterns in the order they are tried

struct Pattern {
    const char* like;   // on the whole 10-character part reference
    const char* orLike; // a second form, or null
    AccessoryType type;
    // Reads the fields once the type is set (and its defaults written); false
    // refuses the record. Null: the type's defaults are all it has.
    bool (*read)(Reader&);
};

// "MSL17560" gives depth 175 and the reference "M SL 175 60". The code comes from the matched
// pattern, not from the text.
bool torvaneSleeve(Reader& r, const char* code) {
    const qint32 depth = r.n(r.p(4, 6), "Purlin Depth");
    r.set(0, depth);
    r.set(1, QStringLiteral("M SL ") + plain(depth) + QLatin1Char(' ') + text(code));
    return true;
}

bool selvacSleeve(Reader& r) {
    const qint32 depth = r.n(r.p(4, 6), "Channel Depth");
    r.set(0, depth);
    // The old sleeve code "60" names the sleeve each depth now takes.
    QString code = r.T.right(2);
    // "CSL17560" becomes "CSL 175/65". Code 60 with a depth other than these three stays 60, and
    // other codes pass unchanged.
    if (code == QLatin1String("60")) {
        if (depth == 175 || depth == 205) code = QStringLiteral("65");
        if (depth == 220) code = QStringLiteral("70");
    }
    r.set(1, QStringLiteral("CSL ") + plain(depth) + QLatin1Char('/') + code);
    return true;
}

// A reference of a code and a number in four digits: "TM 1500".
void codeAndDigits(Reader& r, int n, const QString& code, qint32 value) {
    r.set(n, code + QLatin1Char(' ') + formatZeros(value, 4));
}

// TSC and TSD are refused. A finished length of 1500 gives "TSA 1502" for TSA and "TS14 1522" for
// TS1. Any other TS code keeps the type's default code and length, and the reference is built from
// those.
bool tubularTie(Reader& r) {
    const QString code = r.p(1, 3);
    if (code == QLatin1String("TSC") || code == QLatin1String("TSD")) return false;
    if (code == QLatin1String("TSA") || code == QLatin1String("TSB")) {
        r.set(0, code);
        r.set(1, r.FL() + 2);
    } else if (code == QLatin1String("TS1")) {
        r.set(0, "TS14");
        r.set(1, r.FL() + 22);
    }
    codeAndDigits(r, 2, r.string(0), r.integer(1));
    return true;
}

bool restraint(Reader& r) {
    const QString code = r.p(1, 3);
    // A finished length of 1000 gives 950 and the reference "RNA 0950". Other RN codes keep the
    // defaults.
    if (code == QLatin1String("RNA") || code == QLatin1String("RNB")) {
        r.set(0, code);
        r.set(1, r.FL() - 50);
    }
    codeAndDigits(r, 2, r.string(0), r.integer(1));
    return true;
}

// A length field (0) from the finished length and its reference (1).
bool lengthAndReference(Reader& r, const char* code, qint32 offset) {
    // The offset turns the finished length into the accessory's length. For SM, 500 less 75 is
    // stored as 425 and gives "SM 0425".
    r.set(0, r.FL() + offset);
    codeAndDigits(r, 1, text(code), r.integer(0));
    return true;
}

// The dimensions sit at fixed places in the notes: the angle in characters 1 and 2, dimension B in
// 7 to 10, the purlin depth in 12 to 14. The length is the record's own, not computed from them.
// Length 1450 and angle 12 give "AT 1450/12".
bool apexTie(Reader& r) {
    const QString notes = r.t.SW_AN_SPECIAL_NOTES();
    r.set(3, r.FL());
    r.set(0, r.n(notes.mid(6, 4), "Dim 'B'"));
    r.set(1, r.n(notes.mid(0, 2), "Angle 'A'"));
    r.set(2, r.n(notes.mid(11, 3), "Purlin Depth"));
    r.set(4, QStringLiteral("AT ") + formatZeros(r.integer(3), 4) + QLatin1Char('/') +
                 formatZeros(r.integer(1), 2));
    return true;
}

bool angleStrut(Reader& r) {
    const QString& t = r.T;
    if (t.startsWith(QLatin1String("TR"))) {
        r.set(0, "Rod Diagonal (TRSP)");
        r.set(6, r.FL() + 50);
    } else if (t.startsWith(QLatin1String("SWF"))) {
        r.set(0, "Angle strut (SWF)");
        r.set(4, r.FL() + 2);
    } else if (t.startsWith(QLatin1String("SW")) || t.startsWith(QLatin1String("SX"))) {
        r.set(0, t.startsWith(QLatin1String("SW")) ? "Angle strut (SW)" : "Angle strut (SX)");
        // The last three characters are the section size, and the length allowance depends on it.
        // With a finished length of 1000, size 200 gives 1022 and size 300 gives 1042.
        const QString digits = t.right(3);
        const std::optional<double> size = vb::parseRecordNumber(digits);
        const std::optional<qint32> whole = size ? vb::toInt32(*size) : std::nullopt;
        if (!whole) {
            r.refuse(QStringLiteral("Section Size"), digits, QStringLiteral("Not Recognised"));
            // Returning true does not accept the record: the refusal just noted still turns it
            // down, with its reason.
            return true;
        }
        r.set(5, *whole);
        r.set(4, r.FL() + (*whole < 300 ? 22 : 42));
    } else if (t.startsWith(QLatin1String("SY"))) {
        r.set(0, "Angle strut (SY)");
        r.set(4, r.FL() + 2);
    }
    return true;
}

bool diagonalTie(Reader& r) {
    // "DA" is the double tie, as the entry window builds the reference.
    const QChar kind = r.P.at(1);
    if (kind == QLatin1Char('A')) r.set(0, "Double");
    // R is the second letter of TRHD, so that form counts as a single tie as well.
    if (kind == QLatin1Char('B') || kind == QLatin1Char('R')) r.set(0, "Single");
    r.set(1, r.p(3, 4) == QLatin1String("CF"));
    // A TRHD reference is cut to those four letters, while a DA or DB reference is kept whole
    // without its padding.
    r.set(2, r.T.startsWith(QLatin1String("TRHD")) ? r.T.left(4) : r.T);
    r.set(3, r.n(r.t.SW_WIRE_X_DIM(), "Wire X Dimension"));
    r.set(4, r.n(r.t.SW_WIRE_Y_DIM(), "Wire Y Dimension"));
    r.set(5, r.FL());
    return true;
}

bool baseCleat(Reader& r) {
    // An H in third place moves the depth one character on: "SVH200" gives Hot Rolled and "SVH
    // 200", "SV200" gives Cold Rolled and "SV 200". A depth of 0 is written as "0", not left out.
    const bool hot = r.P.at(2) == QLatin1Char('H');
    r.set(1, r.n(hot ? r.p(4) : r.p(3), "Section Depth"));
    r.set(0, hot ? "Hot Rolled" : "Cold Rolled");
    r.set(3, (hot ? QStringLiteral("SVH ") : QStringLiteral("SV ")) + plain0(r.integer(1)));
    return true;
}

bool basePlate(Reader& r) {
    // "MPA200" gives code "MPA", depth 200 and the reference "MPA 200".
    r.set(1, r.n(r.p(4), "Depth"));
    r.set(0, r.p(1, 3));
    r.set(2, r.string(0) + QLatin1Char(' ') + plain0(r.integer(1)));
    return true;
}

// The first match decides, so a narrow pattern must stand before a wider one that also covers it:
// "SV[2-6]" comes before "SV*", or end cleats would be read as base cleats.
constexpr Pattern kAN[] = {
    {"MSL###60*", nullptr, T::SleevesTorvane, [](Reader& r) { return torvaneSleeve(r, "60"); }},
    {"MSL###70*", nullptr, T::SleevesTorvane, [](Reader& r) { return torvaneSleeve(r, "70"); }},
    {"S[1,2,3]*", nullptr, T::SleevesTorvane,
     [](Reader& r) {
         // The depth starts right after the S, and the whole trimmed reference is kept: "S17570"
         // gives depth 175 and "S17570".
         r.set(0, r.n(r.p(2, 4), "Purlin Depth"));
         r.set(1, r.T);
         return true;
     }},
    {"CSL#####*", "CSL###/##*", T::SleevesSelvac, selvacSleeve},
    {"CSC###*", nullptr, T::BottomStrutBracket,
     [](Reader& r) {
         r.set(0, r.n(r.p(4, 6), "Dim 'A' Rail Depth"));
         r.set(1, r.FL());
         r.set(2, QStringLiteral("CSC ") + plain(r.integer(0)));
         return true;
     }},
    {"MTC###*", nullptr, T::AngleCleats,
     [](Reader& r) {
         r.set(0, r.n(r.p(4, 6), "Dim 'A' Rail Depth"));
         r.set(1, QStringLiteral("MTC ") + plain(r.integer(0)));
         return true;
     }},
    {"A[C,R]*", nullptr, T::StandardCleaderAngles,
     [](Reader& r) {
         if (r.p(1, 2) == QLatin1String("AC")) r.set(0, "AC 45 mm x 45 mm, 2.0 mm");
         if (r.p(1, 2) == QLatin1String("AR")) r.set(0, "AR 70 mm x 70 mm, 2.7 mm");
         return true;
     }},
    // Tried on the trimmed reference (below): "SV" and one digit, nothing more.
    {"SV[2-6]", nullptr, T::SelvacEndCleats,
     [](Reader& r) {
         r.set(0, QStringLiteral("SV ") + r.T.right(1));
         return true;
     }},
    {"NS*", nullptr, T::EavesStrut,
     [](Reader& r) {
         r.set(0, r.FL());
         return true;
     }},
    {"TS*", nullptr, T::TubularTies, tubularTie},
    {"TM*", nullptr, T::GrapnelTies, [](Reader& r) { return lengthAndReference(r, "TM", 0); }},
    {"CA*", nullptr, T::ClampPlates,
     [](Reader& r) {
         // Only these two spellings are recognised. Any other CA reference keeps the type's
         // default.
         if (r.T == QLatin1String("CA145")) r.set(0, "CA 145");
         if (r.T == QLatin1String("CA")) r.set(0, "CA");
         return true;
     }},
    {"QL1*", nullptr, T::Quellons,
     [](Reader& r) {
         // Taken from the padded reference, so a bare "QL1" yields "QL1 " with its blank and is
         // recognised as the pair.
         const QString head = r.p(1, 4);
         if (head == QLatin1String("QL1 ") || head == QLatin1String("QL1(")) r.set(0, "QL1 (Pair)");
         if (head == QLatin1String("QL1A")) r.set(0, "QL1A (Single)");
         if (head == QLatin1String("QL1B")) r.set(0, "QL1B (Single)");
         return true;
     }},
    {"RN*", nullptr, T::RafterStanchionRestraints, restraint},
    {"TR[!S,!H]*", nullptr, T::ScrewedRodTies, [](Reader& r) { return lengthAndReference(r, "TR", -50); }},
    {"SM*", nullptr, T::TorvaneSelvacStubs, [](Reader& r) { return lengthAndReference(r, "SM", -75); }},
    {"ZH8041*", nullptr, T::HeavyDutyZedSpacer, nullptr},
    {"RSP*", nullptr, T::RidgeSplicePlate, nullptr},
    {"EBC1*", nullptr, T::EavesBeamCleatEBC1, nullptr},
    {"NB1*", nullptr, T::EavesStrutCleatWebFix, nullptr},
    {"NB2*", nullptr, T::EavesStrutCleatFlangeFix,
     [](Reader& r) {
         // "NB2185" gives "E185".
         r.set(0, QLatin1Char('E') + r.p(4, 6));
         return true;
     }},
    {"NB3*", nullptr, T::EavesStrutBracket, nullptr},
    {"AT*", nullptr, T::ApexTies, apexTie},
    {"S[W,X,Y][!B]*", "TRSP*", T::AngleStrutSystemTiled, angleStrut},
    {"TRHD*", "D[A,B]*", T::DiagonalTies, diagonalTie},
    {"SV*", nullptr, T::SelvacBaseCleats, baseCleat},
    {"MP[A,B,C]*", nullptr, T::SelvacBasePlates, basePlate},
};
// The place of "SV[2-6]" in the table, counted from 0. Adding or removing a pattern above it means
// changing this number too, or the trimmed match would go to the wrong row.
constexpr size_t kEndCleatPattern = 7;

// ---- records of the other types

bool readAN(Reader& r) {
    for (size_t i = 0; i < std::size(kAN); ++i) {
        const Pattern& pattern = kAN[i];
        const bool matches = i == kEndCleatPattern
                                 ? LikePattern::matches(r.T, text(pattern.like))
                                 : r.like(pattern.like) || (pattern.orLike && r.like(pattern.orLike));
        if (!matches) continue;
        r.setType(pattern.type);
        // The matched pattern has the last word: if its reader refuses, no later pattern is tried.
        return !pattern.read || pattern.read(r);
    }
    return false;
}

bool readCR(Reader& r) {
    // A standard cleader angle can also arrive as a CR record. Every other CR record is taken as
    // the type with five hole positions.
    if (r.like("AC*")) {
        r.setType(T::StandardCleaderAngles);
        r.set(0, "AC 45 mm x 45 mm, 2.0 mm");
        return true;
    }
    r.setType(T::RodazavareCleaderAngles);
    r.set(0, r.FL());
    for (int i = 1; i <= 5; ++i) {
        // Selects the detail line that the next getter reads, so it must come before it. Detail i
        // fills field i, as field 0 is the length.
        r.t.setIndexDetail(qint16(i));
        r.set(i, r.n(r.t.SW_CR_DIMENSION_X_LENGTH(), "Hole Position"));
    }
    return true;
}

// Handles three families in turn: NC eaves beam cleats, MS120 cleats, and all others, whose
// section depth picks the type.
bool readCT(Reader& r) {
    clsTransfer& t = r.t;
    if (r.like("NC*")) {
        r.setType(T::EavesBeamCleats);
        const bool bolted = r.p(6, 6) == QLatin1String("B");
        r.set(0, bolted ? "Bolt On" : "Weld On");
        const QString beam = r.p(3, 4);
        // An unlisted beam code leaves the type's default beam, and the reference below is built
        // from that.
        if (beam == QLatin1String("18")) r.set(2, "E185");
        if (beam == QLatin1String("21")) r.set(2, "E215");
        if (beam == QLatin1String("26")) r.set(2, "E265");
        // Bolted adds 16 to the record's X dimension, welded 6. With beam 18, a bolted 84 becomes
        // 100 and gives "NC185Bx100"; a welded 94 also becomes 100 and gives "NC185x100". The beam
        // and this value must be set before the reference, which reads them back.
        r.set(3, r.n(t.SW_CT_DIMENSION_X_LENGTH(), "Cleat X Dimension") + (bolted ? 16 : 6));
        r.set(4, QStringLiteral("NC") + r.string(2).mid(1, 3) + (bolted ? QStringLiteral("B") : QString()) +
                     QLatin1Char('x') + plain(r.integer(3)));
        r.finish(1);
        return true;
    }
    const bool extendedFlag = t.SW_CT_CLEAT_EXTENDED() == QLatin1String("y");
    // The cleat's reference keeps the blanks that pad the part reference.
    const QString reference = r.p(1, 2) + QLatin1Char(' ') + r.p(3);
    const qint32 x = r.n(t.SW_CT_DIMENSION_X_LENGTH(), "Cleat X Dimension");
    if (r.like("MS120*")) {
        r.setType(T::MS120x);
        r.set(0, r.boltOn());
        r.set(1, extendedFlag);
        r.set(2, reference);
        // An extended cleat adds 3 to the record's value, so 97 is stored as 100.
        r.set(4, x + (extendedFlag ? 3 : 0));
        r.finish(3);
        return true;
    }
    const qint32 depth = r.n(r.p(3, 5), "Section Depth");
    // These four depths make a purlin or rail cleat, and every other depth a Selvac cleat. Both
    // types use the same field numbers, so the lines below serve either.
    r.setType(depth == 235 || depth == 265 || depth == 300 || depth == 350 ? T::PurlinRailCleats
                                                                           : T::SelvacCleats);
    r.set(0, r.boltOn());
    r.set(2, extendedFlag);
    r.set(5, t.SW_CT_CLEAT_STIFFENED() == QLatin1String("y"));
    // The second letter tells double from single. The Y dimension is read only for a double cleat,
    // so a bad one on a single cleat does not refuse the record.
    if (r.p(2, 2) == QLatin1String("D")) {
        r.set(1, "Double");
        r.set(8, r.n(t.SW_CT_DIMENSION_Y_LENGTH(), "Cleat Y Dimension"));
    } else {
        r.set(1, "Single");
    }
    r.set(3, depth);
    r.set(4, reference);
    // An older file marks an extended cleat only by the "X" ending its reference.
    const bool extended =
        extendedFlag || (t.SW_CT_CLEAT_EXTENDED() == QLatin1String(" ") && r.T.endsWith(QLatin1Char('X')));
    r.set(7, x + (extended ? 3 : 0));
    r.finish(6);
    return true;
}

// A bar end from its notch: an angle cleat ("0MT", "C145"), another cleat by
// its reference, or none.
QString barEnd(const QString& depth, const QString& length) {
    // A depth other than "000" means an angle cleat, and the length's last three characters are
    // its size: "C145" gives "MTC 145". With depth "000", the length field holds the other cleat's
    // reference, or "0000" for none.
    if (depth != QLatin1String("000")) return QStringLiteral("MTC ") + length.right(3);
    if (length != QLatin1String("0000")) return length;
    return QStringLiteral("None");
}

bool readSV(Reader& r) {
    clsTransfer& t = r.t;
    r.setType(T::G140_150);
    // The length is set first because the hole distances below are worked out from it.
    r.set(2, r.FL());
    r.set(0, barEnd(t.SW_SV_NOTCH_1_DEPTH(), t.SW_SV_NOTCH_1_LENGTH()));
    r.set(1, barEnd(t.SW_SV_NOTCH_3_DEPTH(), t.SW_SV_NOTCH_3_LENGTH()));
    // The holes' positions along the bar give the two hole distances. A bar
    // without holes has neither (0, as the entry window leaves them); holes
    // all at one place are one set, measured from the nearer end, so the
    // next export writes them once.
    std::optional<qint32> smallest, largest;
    for (int i = 1; i <= 5; ++i) {
        t.setIndexDetail(qint16(i));
        // A detail without a Y code holds no hole. Skipping it keeps its X value from counting as
        // a hole at the bar's start.
        if (t.SW_SV_DIMENSION_Y_CODE().trimmed().isEmpty()) continue;
        const QString field = t.SW_SV_DIMENSION_X_LENGTH();
        const qint32 x = vb::toInt32(TransferValues::numberIn(field).value_or(0)).value_or(0);
        // The first hole found starts both extremes, and both stay empty if there is none.
        smallest = std::min(smallest.value_or(x), x);
        largest = std::max(largest.value_or(x), x);
    }
    const qint32 length = r.integer(2);
    // One set beyond the middle is measured from the far end: on a bar of 1000, holes at 900 give
    // 0 and 100. Holes at 100, or exactly at 500, are measured from the near end, as is a position
    // past the bar's end, which would otherwise give a negative distance.
    if (smallest && smallest == largest && 2 * *smallest > length && *smallest <= length) {
        r.set(3, 0);
        r.set(4, length - *largest);
    } else if (smallest && smallest == largest) {
        r.set(3, *smallest);
        r.set(4, 0);
    } else {
        // Two sets give a distance from each end: holes at 100 and 900 on a bar of 1000 give 100
        // and 100.
        r.set(3, smallest.value_or(0));
        r.set(4, largest ? length - *largest : 0);
    }
    return true;
}

bool readVB(Reader& r) {
    clsTransfer& t = r.t;
    r.setType(T::ValleyBeam);
    // The first four characters and the next three are joined by a slash.
    r.set(0, r.p(1, 4) + QLatin1Char('/') + r.p(5, 7));
    r.set(3, r.FL() + 10);
    // The detail line has to be chosen before its Y code is read.
    t.setIndexDetail(1);
    r.set(1, QStringLiteral("M 31") + t.SW_VB_DIMENSION_Y_CODE());
    // Only this shape code sets the field. Any other leaves the type's default.
    if (t.SW_VB_HOLE_SHAPE() == QLatin1String("66")) r.set(2, true);
    return true;
}

} // namespace

// Returns true only for a record read completely. On false, error holds the reason, and the
// accessory may already carry the mark, the quantity and some fields, so the caller must not keep
// it.
bool TransferFile_Import(clsAccessory& a, clsTransfer& t, QString& error) {
    error.clear();
    const std::optional<QString> mark = MarkTransfer::markOf(t, error);
    if (!mark) return false;
    a.setMark(*mark);
    Reader r(a, t, *mark);

    const QString quantity = t.SW_QUANTITY_NO();
    // Stricter than the other numbers: a quantity that does not parse refuses the record instead
    // of counting as 0, and nothing after it is read.
    const std::optional<double> number = vb::parseRecordNumber(quantity.trimmed());
    const std::optional<qint16> whole = number ? vb::toInt16(*number) : std::nullopt;
    if (!whole) {
        r.refuse(QStringLiteral("Quantity"), quantity.trimmed(),
                 TransferValues::whyRefused(quantity, kMin16, kMax16));
        error = r.rejection();
        return false;
    }
    a.setQty(*whole);

    const QString type = t.SW_RECORD_TYPE();
    // Stays false for a record type not listed here, which refuses the record by its reference and
    // mark alone.
    bool read = false;
    if (type == QLatin1String("AN")) read = readAN(r);
    if (type == QLatin1String("CR")) read = readCR(r);
    if (type == QLatin1String("CT")) read = readCT(r);
    if (type == QLatin1String("SV")) read = readSV(r);
    if (type == QLatin1String("VB")) read = readVB(r);
    // Both tests are needed, since a reader can return true after one of its values was refused.
    if (read && !r.refused()) return true;
    error = r.rejection();
    return false;
}

} // namespace AccessoryImport
