#pragma once
// The design file's text as one string, each value found and written by
// searching the whole text from its start: the format's rules read literally.
// Agrees with clsSaveFile on texts where the line-based rules and the text
// search coincide: no "[" outside headers, no line break in a value, no blanks
// ending a key line. Used by the differential test and by the benchmark.
#include <QByteArray>

class LiteralText {
public:
    QByteArray t;

    QByteArray get(const QByteArray& s, const QByteArray& k, const QByteArray& d) const {
        const QByteArray header = "[" + s + "]";
        const qsizetype h = t.indexOf(header);
        if (h < 0) return d;
        const qsizetype start = h + header.size();
        qsizetype end = t.indexOf('[', start);
        if (end < 0) end = t.size();
        const qsizetype at = t.indexOf("\n" + k + "=", start);
        if (at < 0 || at >= end) return d;
        const qsizetype v = at + 1 + k.size() + 1;
        qsizetype cr = t.indexOf('\r', v);
        if (cr < 0) cr = t.size();
        return t.mid(v, cr - v);
    }

    void set(const QByteArray& s, const QByteArray& k, const QByteArray& value) {
        const QByteArray header = "[" + s + "]";
        const qsizetype h = t.indexOf(header);
        if (h < 0) {
            if (!t.isEmpty()) t += "\r\n";
            t += header + "\r\n" + k + "=" + value + "\r\n";
            return;
        }
        const qsizetype start = h + header.size();
        qsizetype next = t.indexOf('[', start);
        if (next < 0) next = t.size();
        qsizetype last = next - 1;
        while (last >= start && isSpace(t[last]))
            --last;
        const qsizetype at = t.indexOf("\n" + k + "=", start);
        if (at >= 0 && at <= last) {
            const qsizetype v = at + 1 + k.size() + 1;
            qsizetype e = t.indexOf('\r', v);
            if (e < 0) e = t.size();
            --e;
            while (e >= v && isSpace(t[e]))
                --e;
            t.replace(v, e - v + 1, value);
            return;
        }
        QByteArray insert = "\r\n" + k + "=" + value;
        if (t.mid(last + 1, 2) != "\r\n") insert += "\r\n";
        t.insert(last + 1, insert);
    }

private:
    static bool isSpace(char c) { return c == '\r' || c == '\n' || c == ' '; }
};
