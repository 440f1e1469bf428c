/*
 * Turns doubles into text and back by the old language's rules, with rounding and range-checked
 * narrowing beside them. parseNumber and parseRecordNumber both try plainWholeNumber first and
 * fall back on parseNumberWith, differing there only in the separators and signs they pass. For
 * output, decimalOf reduces a double to its leading decimal digits, and rounding and layout then
 * work on those digits, not on the binary value. Format picks a section of the picture,
 * splitRounded rounds for it and formatSection fills its slots, while numberText and Str go
 * through plainNumberText. No state is kept: the separators are asked of the default QLocale at
 * each call.
 */
#include "platform/vb/VbNumbers.h"

#include "platform/vb/VbError.h"
#include "platform/vb/Win1252.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <QLocale>
#include <QVector>

namespace vb {

// Works from the floor, so negative values need no case of their own: -2.5 has floor -3 and diff
// 0.5, -3 is odd, and the result is -2. NaN and infinities come back unchanged for the callers'
// range checks to reject.
double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double floorValue = std::floor(value);
    const double diff = value - floorValue;
    if (diff < 0.5) return floorValue;
    if (diff > 0.5) return floorValue + 1.0;
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

// Rounds the magnitude and puts the sign back, because floor(value + 0.5) alone would take -2.5 to
// -2 instead of -3.
double roundHalfAway(double value) {
    if (!std::isfinite(value)) return value;
    return value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
}

// The range is tested after rounding: 32767.4 gives 32767, but 32767.5 goes to the even 32768 and
// yields nullopt. The test is written as a negation so that NaN, which fails both comparisons, is
// refused as well.
std::optional<qint16> toInt16(double value) {
    const double r = roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return qint16(r);
}

std::optional<qint32> toInt32(double value) {
    const double r = roundHalfEven(value);
    // Must come before the cast, since converting a double outside the target's range is undefined
    // behaviour. Both bounds are exact as doubles.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return qint32(r);
}

qint16 CInt(double value) {
    if (auto r = toInt16(value)) return *r;
    throw Error::overflow();
}

qint32 CLng(double value) {
    if (auto r = toInt32(value)) return *r;
    throw Error::overflow();
}

float CSng(double value) {
    // NaN needs its own test because it compares false with FLT_MAX; an infinity is caught by the
    // magnitude test.
    if (std::isnan(value) || std::fabs(value) > double(FLT_MAX)) throw Error::overflow();
    return float(value);
}

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

QString decimalSeparator() {
    const QString mark = QLocale().decimalPoint();
    // A mark that is longer than one character, a digit, a space or not in Windows-1252 is
    // replaced by the point, so callers can count on a single visible character.
    if (mark.size() == 1 && vb::isWin1252(mark) && !mark.front().isDigit() && !mark.front().isSpace())
        return mark;
    return QStringLiteral(".");
}

QString thousandsSeparator() {
    const QString group = QLocale().groupSeparator();
    const QString decimal = decimalSeparator();
    // A group mark equal to the decimal one would make "1,234" ambiguous, so it is passed over.
    // The comparison is with decimalSeparator(), which may already have replaced the locale's own
    // mark.
    if (group.size() == 1 && group != decimal && !group.front().isDigit()) {
        if (vb::isWin1252(group)) return group;
        if (group.front().isSpace()) return QStringLiteral("\u00A0");
    }
    // The fallback is chosen against the decimal mark, so the two separators differ here too: a
    // decimal comma gets ".", any other mark gets ",".
    return decimal == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
}

namespace {

// Whole numbers of plain digits, with or without a minus, read the same in
// every locale: stored values mostly are such, and need no locale (nor the
// cost of asking for its separators).
std::optional<double> plainWholeNumber(const QString& text) {
    // A nullopt from here means only "not this simple form", not "not a number"; the callers then
    // try the full parser. A leading plus, a separator or an exponent all end up there.
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    const bool negative = b < e && text[b] == u'-';
    const qsizetype first = negative ? b + 1 : b;
    // Fifteen digits at most: the largest, 999999999999999, fits a qint64 and lies below 2^53, so
    // the conversion to double is exact. Longer texts are left to the general parser.
    if (e > first && e - first <= 15) {
        qint64 n = 0;
        qsizetype i = first;
        for (; i < e && text[i] >= u'0' && text[i] <= u'9'; ++i)
            n = n * 10 + (text[i].unicode() - u'0');
        if (i == e) return negative ? -double(n) : double(n);
    }
    return std::nullopt;
}

std::optional<double> parseNumberWith(const QString& text, const QString& decimal, const QString& group,
                                      const QString& minus, const QString& plus) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    qsizetype end = n;
    while (end > i && isBlank(text[end - 1]))
        --end;

    QByteArray plain;
    // The locale's own minus is tried first as it may be another character than "-", or longer
    // than one; the ASCII sign is accepted beside it. An empty sign must be excluded, because
    // every text starts with an empty string.
    if (text.mid(i).startsWith(minus) && !minus.isEmpty()) {
        plain += '-';
        i += minus.size();
    } else if (text.mid(i).startsWith(u'-')) {
        plain += '-';
        ++i;
    } else if ((!plus.isEmpty() && text.mid(i).startsWith(plus)) || text.mid(i).startsWith(u'+')) {
        // Only skipped: a plus adds nothing to `plain`.
        i += text.mid(i).startsWith(plus) && !plus.isEmpty() ? plus.size() : 1;
    }

    int digits = 0;
    auto at = [&](qsizetype k, const QString& s) {
        return !s.isEmpty() && k < end && text.mid(k, s.size()) == s;
    };
    const auto asciiDigit = [&](qsizetype k) {
        return k < end && text[k].unicode() >= u'0' && text[k].unicode() <= u'9';
    };
    // A thousands separator stands before exactly three digits: "2.5" typed
    // with a decimal comma locale, or "1,5" with a decimal point one, is a
    // slip, never 25 or 15.
    const auto groupAt = [&](qsizetype k) {
        const qsizetype g = k + group.size();
        return at(k, group) && asciiDigit(g) && asciiDigit(g + 1) && asciiDigit(g + 2) && !asciiDigit(g + 3);
    };
    while (i < end) {
        const QChar c = text[i];
        // isDigit() is also true for the digits of other scripts, hence the limit to ASCII.
        if (c.isDigit() && c.unicode() < 128) {
            plain += char(c.unicode());
            ++digits;
            ++i;
        } else if (digits > 0 && groupAt(i)) {
            i += group.size();
        } else {
            break;
        }
    }
    // With the comma as group mark, "1,234.5" arrives here having collected 1234. Digits on one
    // side of the mark are enough, so "5." and ".5" pass, while a lone "." stops at the digit
    // count below.
    if (at(i, decimal)) {
        plain += '.';
        i += decimal.size();
        while (i < end && text[i].isDigit() && text[i].unicode() < 128) {
            plain += char(text[i].unicode());
            ++digits;
            ++i;
        }
    }
    if (digits == 0) return std::nullopt;
    // The old language's "D" exponent is taken like "E" and rewritten as "e", so "1D3" reads as
    // 1000.
    if (i < end && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        qsizetype k = i + 1;
        QByteArray exponent = "e";
        if (k < end && (text[k] == u'+' || text[k] == u'-')) exponent += char(text[k++].unicode());
        int expDigits = 0;
        while (k < end && text[k].isDigit() && text[k].unicode() < 128) {
            exponent += char(text[k++].unicode());
            ++expDigits;
        }
        // An exponent mark without digits, as in "5E", refuses the whole text; Val drops the mark
        // and keeps the 5.
        if (expDigits == 0) return std::nullopt;
        plain += exponent;
        i = k;
    }
    if (i != end) return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // A magnitude beyond the double range, such as "1E400", counts as not numeric, so callers get
    // no infinity from a text.
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::optional<double> parseNumber(const QString& text) {
    if (const std::optional<double> whole = plainWholeNumber(text)) return whole;
    const QLocale locale;
    return parseNumberWith(text, decimalSeparator(), thousandsSeparator(), locale.negativeSign(),
                           locale.positiveSign());
}

// Fixed marks in place of the locale's: "1,234.5" is 1234.5 on any desktop.
std::optional<double> parseRecordNumber(const QString& text) {
    if (const std::optional<double> whole = plainWholeNumber(text)) return whole;
    return parseNumberWith(text, QStringLiteral("."), QStringLiteral(","), QStringLiteral("-"),
                           QStringLiteral("+"));
}

std::optional<double> parseFileNumber(const QString& text) {
    QString t = text.trimmed();
    // At most one mark in all, because either one is read as the decimal point: "1,234" is 1.234,
    // and "1.234,5" is refused, not guessed at.
    if (t.count(u'.') + t.count(u',') > 1) return std::nullopt;
    t.replace(u',', u'.');
    qsizetype i = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
    int digits = 0;
    for (; i < t.size(); ++i) {
        if (t[i] >= u'0' && t[i] <= u'9')
            ++digits;
        else if (t[i] != u'.')
            return std::nullopt;
    }
    // Refuses the empty text and a bare sign or point, which get through the loop without a digit.
    if (digits == 0) return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool isNumeric(const QString& text) {
    return parseNumber(text).has_value();
}

double CDbl(const QString& text) {
    if (auto v = parseNumber(text)) return *v;
    throw Error::typeMismatch();
}

// Blanks and line breaks are taken out everywhere before reading, so "1 2 3" is 123. Reading then
// stops at the first character that does not fit, and what was read so far is the result: "12abc"
// gives 12.
double Val(const QString& text) {
    QString s;
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r') s += c;
    if (s.startsWith(u'&') && s.size() > 1) {
        const QChar kind = s[1].toUpper();
        // With another letter after "&" the base stays 0 and the text goes on to the decimal
        // reader, which finds no digit and returns 0.
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base) {
            qint64 v = 0;
            for (qsizetype k = 2; k < s.size(); ++k) {
                const int d = s[k].isDigit() ? s[k].digitValue()
                                             : (s[k].toUpper() >= u'A' && s[k].toUpper() <= u'F'
                                                    ? s[k].toUpper().unicode() - 'A' + 10
                                                    : 99);
                // A character that is no digit counts as 99, above either base, so it ends the
                // number just as "8" does in an octal one.
                if (d >= base) break;
                v = v * base + d;
                // Stops the loop before v can outgrow the qint64: v is at most 32 bits wide before
                // each multiplication.
                if (v > 0xFFFFFFFFLL) break;
            }
            // Short hexadecimal and octal values are 16- or 32-bit signed, as the old Val read them.
            if (v <= 0xFFFF) return double(qint16(quint16(v)));
            // "&HFFFF" was taken by the 16-bit case above and is -1; "&H10000" is the first to
            // come here and is 65536, while "&HFFFFFFFF" is -1 again.
            return double(qint32(quint32(v)));
        }
    }
    QByteArray plain;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) plain += char(s[i++].unicode());
    int digits = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        plain += char(s[i++].unicode());
        ++digits;
    }
    if (i < s.size() && s[i] == u'.') {
        plain += '.';
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
            plain += char(s[i++].unicode());
            ++digits;
        }
    }
    if (digits == 0) return 0.0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        QByteArray exponent = "e";
        // Reads ahead with k and adds the exponent to `plain` only once a digit is seen, so "5E"
        // and "5E+" are still 5.
        qsizetype k = i + 1;
        if (k < s.size() && (s[k] == u'-' || s[k] == u'+')) exponent += char(s[k++].unicode());
        int expDigits = 0;
        while (k < s.size() && s[k].isDigit() && s[k].unicode() < 128) {
            exponent += char(s[k++].unicode());
            ++expDigits;
        }
        if (expDigits) plain += exponent;
    }
    bool ok = false;
    const double v = plain.toDouble(&ok);
    // Out-of-range numbers give 0 as well, because Val reports no errors.
    if (!ok || !std::isfinite(v)) return 0.0;
    return v;
}

namespace {

// The decimal digits of |value| to `significant` places: digits d1..dn with the
// value equal to 0.d1d2..dn x 10^exponent.
struct Decimal {
    QByteArray digits; // no leading zeros; empty for zero
    int exponent = 0;
};

// Scientific notation with one digit before the point and significant - 1 after it gives exactly
// `significant` digits, already rounded. For 123.45 and 15 places the text is
// "1.23450000000000e+02", giving digits "12345" and exponent 3. The sign is dropped, so callers
// must add it themselves; zero and non-finite values give empty digits.
Decimal decimalOf(double value, int significant) {
    Decimal d;
    value = std::fabs(value);
    if (value == 0.0 || !std::isfinite(value)) return d;
    const QByteArray e = QByteArray::number(value, 'e', significant - 1); // "d.ddde+XX"
    const qsizetype ePos = e.indexOf('e');
    QByteArray mantissa = e.left(ePos);
    mantissa.replace(".", "");
    // One more than the printed exponent, since the point moves from behind the first digit to
    // before it.
    d.exponent = e.mid(ePos + 1).toInt() + 1;
    while (mantissa.endsWith('0'))
        mantissa.chop(1);
    d.digits = mantissa;
    return d;
}

// Whole and fraction digits of |value| rounded to `places` decimals, halves away from zero.
void splitRounded(double value, int places, QByteArray& whole, QByteArray& fraction) {
    // Rounding starts from 15 decimal digits because the binary value of 2.675 lies slightly below
    // it and would give 2.67. Here the digits are "2675" with point 1; for two places "267" is
    // kept, the next digit is 5, and the result is "2" and "68".
    const Decimal d = decimalOf(value, 15);
    // All digits with the decimal point after position `point` (may be negative or beyond).
    QByteArray all = d.digits;
    int point = d.exponent;
    // A negative point means zeros between the decimal point and the first digit: 0.0012 has
    // digits "12" and exponent -2, and becomes "0012" with point 0.
    if (point < 0) {
        all.prepend(QByteArray(-point, '0'));
        point = 0;
    }
    // Pads with zeros so that the digit deciding the rounding, at point + places, exists even for
    // short numbers and for zero.
    if (all.size() < point + places + 1) all.append(QByteArray(point + places + 1 - all.size(), '0'));
    QByteArray kept = all.left(point + places);
    const bool roundUp = all[point + places] >= '5';
    if (roundUp) {
        // Carries through trailing nines. For 9.995 and two places "999" turns into "000", the
        // carry is left over, and "1000" with point 2 splits into "10" and "00".
        int k = kept.size() - 1;
        while (k >= 0 && kept[k] == '9')
            kept[k--] = '0';
        if (k >= 0)
            kept[k] = kept[k] + 1;
        else {
            kept.prepend('1');
            ++point;
        }
    }
    // `whole` is empty, not "0", when the rounded value is below 1: formatSection then lets the
    // picture decide on a leading zero, and showsAsZero relies on the emptiness.
    whole = kept.left(point);
    fraction = kept.mid(point);
    while (whole.startsWith('0'))
        whole.remove(0, 1);
}

enum class TokenKind { Zero, Hash, Point, Comma, Percent, Literal };
struct Token {
    TokenKind kind;
    QString text;
};

// Breaks one section into digit slots, marks and literal text, joining neighbouring literals into
// one token. An unclosed quote runs to the end of the section, and a backslash at the very end is
// dropped.
QVector<Token> tokenize(const QString& section) {
    QVector<Token> tokens;
    auto literal = [&](const QString& s) {
        if (!tokens.isEmpty() && tokens.last().kind == TokenKind::Literal)
            tokens.last().text += s;
        else
            tokens.push_back({TokenKind::Literal, s});
    };
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'\\') {
            if (i + 1 < section.size()) literal(QString(section[++i]));
        } else if (c == u'"') {
            const qsizetype close = section.indexOf(u'"', i + 1);
            const qsizetype stop = close < 0 ? section.size() : close;
            literal(section.mid(i + 1, stop - i - 1));
            // Leaves i on the closing quote, which the loop's own step then passes.
            i = stop;
        } else if (c == u'0') {
            tokens.push_back({TokenKind::Zero, {}});
        } else if (c == u'#') {
            tokens.push_back({TokenKind::Hash, {}});
        } else if (c == u'.') {
            tokens.push_back({TokenKind::Point, {}});
        } else if (c == u',') {
            tokens.push_back({TokenKind::Comma, {}});
        } else if (c == u'%') {
            tokens.push_back({TokenKind::Percent, {}});
        } else {
            literal(QString(c));
        }
    }
    return tokens;
}

// A semicolon inside quotes or after a backslash does not separate. Quotes and backslashes stay in
// the sections because tokenize still has to interpret them. The list has at least one entry, so
// sections[0] exists for every picture.
QStringList splitSections(const QString& picture) {
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < picture.size(); ++i) {
        const QChar c = picture[i];
        if (c == u'\\' && !quoted && i + 1 < picture.size()) {
            current += c;
            current += picture[++i];
            continue;
        }
        if (c == u'"') quoted = !quoted;
        if (c == u';' && !quoted) {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

bool isDigitToken(TokenKind k) {
    return k == TokenKind::Zero || k == TokenKind::Hash;
}

// Produces no sign: the digits come from the magnitude, and Format adds the minus where one is
// due.
QString formatSection(double value, const QString& section) {
    const QString decimal = decimalSeparator();
    const QVector<Token> tokens = tokenize(section);

    int pointAt = -1;
    for (int i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == TokenKind::Point) {
            pointAt = i;
            break;
        }
    const int intEnd = pointAt < 0 ? int(tokens.size()) : pointAt;

    // These hold token positions, so a digit can be put back in its place among the literals.
    QVector<int> intSlots, fracSlots;
    for (int i = 0; i < tokens.size(); ++i) {
        if (!isDigitToken(tokens[i].kind)) continue;
        (i < intEnd ? intSlots : fracSlots).push_back(i);
    }

    bool grouping = false;
    int scaleCommas = 0;
    bool percent = false;
    for (int i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == TokenKind::Percent) percent = true;
        // The place of a comma decides its meaning. Between digit slots it asks for grouping;
        // after the last slot before the point it divides by 1000. "#,##0," has one of each, so
        // 1234567 becomes 1234.567 and shows as "1,235" with a comma separator. Commas after the
        // point have no effect.
        if (tokens[i].kind != TokenKind::Comma || i >= intEnd) continue;
        bool digitBefore = false, digitAfter = false;
        for (int k = 0; k < i; ++k)
            digitBefore |= isDigitToken(tokens[k].kind);
        for (int k = i + 1; k < intEnd; ++k)
            digitAfter |= isDigitToken(tokens[k].kind);
        if (digitBefore && digitAfter)
            grouping = true;
        else if (digitBefore)
            ++scaleCommas;
    }
    if (percent) value *= 100.0;
    for (int k = 0; k < scaleCommas; ++k)
        value /= 1000.0;

    QByteArray whole, fraction;
    // Has to follow the percent and comma scaling, since the rounding applies to the number as
    // shown.
    splitRounded(value, int(fracSlots.size()), whole, fraction);

    // The leftmost "0" forces a digit in its own slot and in each integer slot to its right, "#"
    // slots included: "0##" shows 5 as "005".
    int minWhole = 0;
    for (int k = 0; k < intSlots.size(); ++k)
        if (tokens[intSlots[k]].kind == TokenKind::Zero) {
            minWhole = int(intSlots.size()) - k;
            break;
        }
    if (whole.size() < minWhole) whole.prepend(QByteArray(minWhole - whole.size(), '0'));

    // Trailing optional fraction digits disappear when they are zero.
    int fracShown = int(fraction.size());
    // Stops at the first "0" slot or non-zero digit from the right: under "0.0#" 1.50 is shown as
    // 1.5, and 2 as 2.0.
    while (fracShown > 0 && tokens[fracSlots[fracShown - 1]].kind == TokenKind::Hash &&
           fraction[fracShown - 1] == '0')
        --fracShown;

    QString wholeText = QString::fromLatin1(whole);
    // Comes after the zero padding, so forced zeros are grouped too: 5 under "0,000" gives
    // "0,005". Working from the right keeps the insert positions still to come valid.
    if (grouping && wholeText.size() > 3) {
        const QString sep = thousandsSeparator();
        for (qsizetype k = wholeText.size() - 3; k > 0; k -= 3)
            wholeText.insert(k, sep);
    }

    // The whole digits fill the integer slots from the right; what does not fit
    // goes to the first slot. With grouping the whole number goes to the first slot.
    QVector<QString> slotText(tokens.size());
    if (!intSlots.isEmpty()) {
        if (grouping) {
            slotText[intSlots[0]] = wholeText;
        } else {
            // Under "00-00" the number 12345 fills 5, 4 and 3 from the right, and the first slot
            // takes the remaining "12", which gives "123-45".
            qsizetype remaining = wholeText.size();
            for (int k = int(intSlots.size()) - 1; k >= 0; --k) {
                if (remaining <= 0) break;
                if (k == 0) {
                    slotText[intSlots[0]] = wholeText.left(remaining);
                    remaining = 0;
                } else {
                    slotText[intSlots[k]] = QString(wholeText[remaining - 1]);
                    --remaining;
                }
            }
        }
    }
    for (int k = 0; k < fracShown; ++k)
        slotText[fracSlots[k]] = QString(QChar::fromLatin1(fraction[k]));

    QString out;
    for (int i = 0; i < tokens.size(); ++i) {
        switch (tokens[i].kind) {
        case TokenKind::Zero:
        case TokenKind::Hash:
            out += slotText[i];
            break;
        case TokenKind::Point:
            out += decimal;
            break;
        case TokenKind::Comma:
            // Nothing to print: grouping separators are already inside the text of the first slot.
            break;
        case TokenKind::Percent:
            out += u'%';
            break;
        case TokenKind::Literal:
            out += tokens[i].text;
            break;
        }
    }
    return out;
}

// True when the section would show value (not negative) as nothing but zeros.
bool showsAsZero(double value, const QString& section) {
    const QVector<Token> tokens = tokenize(section);
    int places = 0;
    bool afterPoint = false, digitSeen = false;
    int pendingCommas = 0;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case TokenKind::Point:
            afterPoint = true;
            break;
        case TokenKind::Zero:
        case TokenKind::Hash:
            if (afterPoint) ++places;
            digitSeen = true;
            // A digit slot after the commas makes them grouping marks; only those still pending at
            // the point or at the end divide by 1000.
            pendingCommas = 0;
            break;
        case TokenKind::Comma:
            if (!afterPoint && digitSeen) ++pendingCommas;
            break;
        case TokenKind::Percent:
            value *= 100.0;
            break;
        case TokenKind::Literal:
            break;
        }
        if (t.kind == TokenKind::Point) {
            for (int k = 0; k < pendingCommas; ++k)
                value /= 1000.0;
            pendingCommas = 0;
        }
    }
    for (int k = 0; k < pendingCommas; ++k)
        value /= 1000.0;
    QByteArray whole, fraction;
    splitRounded(value, places, whole, fraction);
    return whole.isEmpty() && fraction.count('0') == fraction.size();
}

// `significant` also sets where exponent form begins. With 15 digits, 999999999999999 has e = 15
// and is written out, while 10^15 has e = 16 and becomes "1E+15". Downwards, 0.0001 (e = -3) is
// the last power of ten written out, and 0.00001 becomes "1E-05".
QString plainNumberText(double value, int significant, std::optional<QChar> point = std::nullopt) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (value == 0.0) return QStringLiteral("0");
    const QString decimalPoint = point ? QString(*point) : decimalSeparator();
    const Decimal d = decimalOf(value, significant);
    QString digits = QString::fromLatin1(d.digits);
    QString out;
    const int e = d.exponent; // value = 0.digits x 10^e
    if (e > significant || e < -3) {
        out = digits.left(1);
        if (digits.size() > 1) out += decimalPoint + digits.mid(1);
        const int shown = e - 1;
        out += shown < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QStringLiteral("%1").arg(std::abs(shown), 2, 10, QLatin1Char('0'));
    } else if (e <= 0) {
        out = QStringLiteral("0") + decimalPoint + QString(-e, u'0') + digits;
    } else if (digits.size() <= e) {
        // Restores the trailing zeros decimalOf stripped: 1200 has digits "12" and e = 4, so two
        // zeros follow.
        out = digits + QString(e - digits.size(), u'0');
    } else {
        out = digits.left(e) + decimalPoint + digits.mid(e);
    }
    return value < 0 ? QStringLiteral("-") + out : out;
}

} // namespace

QString Format(double value, const QString& picture) {
    if (picture.isEmpty() || !std::isfinite(value)) return numberText(value);
    const QStringList sections = splitSections(picture);
    if (value < 0) {
        const bool ownSection = sections.size() >= 2 && !sections[1].isEmpty();
        // A value that rounds away to nothing shows as zero, without a sign.
        if (showsAsZero(-value, ownSection ? sections[1] : sections[0])) return Format(0.0, picture);
        // A negative section brings its own marking, so no minus is added: "0;(0)" shows -5 as
        // "(5)". With an empty second section, as in "0;", the first is used with a minus.
        if (ownSection) return formatSection(-value, sections[1]);
        return QStringLiteral("-") + formatSection(-value, sections[0]);
    }
    // Only an exact zero takes the third section; a small positive value that rounds to zero stays
    // with the first.
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty()) return formatSection(0.0, sections[2]);
    return formatSection(value, sections[0]);
}

QString Format(const QString& value, const QString& picture) {
    if (auto number = parseNumber(value)) return Format(*number, picture);
    return value;
}

QString numberText(double value) {
    return plainNumberText(value, 15);
}
QString FormatSingle(float value, const QString& picture) {
    // Infinities and NaN skip the trip through text below and are named by numberText.
    if (!std::isfinite(value)) return Format(double(value), picture);
    return Format(QString::number(double(value), 'g', 7).toDouble(), picture);
}

QString numberText(float value) {
    return plainNumberText(double(value), 7);
}

// Only the zero before a point is cut, so 0.5 gives " .5" and -0.5 gives "-.5", while zero itself
// has no point and stays " 0".
QString Str(float value) {
    QString text = plainNumberText(double(value), 7, QChar(u'.'));
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

} // namespace vb
