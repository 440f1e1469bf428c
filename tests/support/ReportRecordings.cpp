/*
 * Turns the operations recorded on a print control into lists a test can compare. shownTexts
 * flattens the pages into texts with places, and textsOf and lineOf work on its list;
 * outsideMargins and expectRecording go to the control itself. Pages count from 1 throughout, and
 * nothing here changes the control's recording on purpose.
 */
#include "ReportRecordings.h"

#include "platform/print/PrintRecording.h"
#include "TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>

namespace testsupport {

// Texts come in the order they were drawn, page by page, not in reading order. A text's top is
// taken from y2, and the mask drops the top byte of the pen so that colours compare by red, green
// and blue alone.
QList<Shown> shownTexts(const PrintControl& c) {
    QList<Shown> out;
    for (int p = 1; p <= c.PageCount(); ++p)
        for (const PrintOp& op : c.page(p).ops)
            if (op.kind == PrintOp::Kind::Text)
                out.append({p, op.x1, op.y2, op.text, c.fonts().at(op.font), op.pen & 0xffffff});
    return out;
}

QStringList textsOf(const PrintControl& c) {
    QStringList out;
    for (const Shown& s : shownTexts(c))
        out << s.text;
    return out;
}

// occurrence counts from 0 over the whole document and goes down only on a match: with 1, the
// first match is passed over and the second is used. first must be given without outer blanks,
// since only the drawn text is trimmed.
QStringList lineOf(const PrintControl& c, const QString& first, int occurrence) {
    const QList<Shown> all = shownTexts(c);
    for (const Shown& s : all) {
        if (s.text.trimmed() != first || occurrence-- > 0) continue;
        QList<Shown> line;
        for (const Shown& t : all)
            if (t.page == s.page && qAbs(t.top - s.top) < 1) line << t;
        // Drawing order need not run left to right, so the line is sorted by x.
        std::sort(line.begin(), line.end(), [](const Shown& a, const Shown& b) { return a.x < b.x; });
        QStringList texts;
        for (const Shown& t : line)
            if (!t.text.trimmed().isEmpty()) texts << t.text.trimmed();
        return texts;
    }
    return {};
}

QStringList outsideMargins(const PrintControl& control) {
    QStringList out;
    // One unit of slack on each side keeps rounding at the margin from being reported.
    const double left = control.MarginLeft() - 1, right = control.PageWidth() - control.MarginRight() + 1;
    for (int p = 1; p <= control.PageCount(); ++p)
        for (const PrintOp& op : control.page(p).ops) {
            const bool text = op.kind == PrintOp::Kind::Text;
            // x2 is a width for a text but an end point for a shape: with x1 100 and x2 50, a text
            // spans 100 to 150 and a shape 50 to 100.
            const double from = text ? op.x1 : qMin(op.x1, op.x2);
            const double to = text ? op.x1 + op.x2 : qMax(op.x1, op.x2);
            if (from >= left && to <= right) continue;
            out << QStringLiteral("page %1: %2")
                       .arg(p)
                       .arg(text ? op.text : QStringLiteral("shape %1-%2").arg(qRound(from)).arg(qRound(to)));
        }
    return out;
}

void expectRecording(const PrintControl& control, const QString& name) {
    const QString path = dataPath(name + QStringLiteral(".txt"));
    const QString actual = PrintRecording::lines(control).join(u'\n') + u'\n';
    if (const QString folder = qEnvironmentVariable("ORLESK_REPORT_PNG"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        const QString base = QFileInfo(name).fileName();
        for (int p = 1; p <= control.PageCount(); ++p)
            control.PageImage(p, 110).save(QStringLiteral("%1/%2-p%3.png").arg(folder, base).arg(p));
    }
    // Being set is enough, whatever the value. This returns before the comparison, so such a run
    // cannot fail here.
    if (qEnvironmentVariableIsSet("ORLESK_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeAll(path, actual.toUtf8());
        return;
    }
    const QString expected = QString::fromUtf8(readAll(path));
    if (expected == actual) return;
    const QStringList e = expected.split(u'\n'), a = actual.split(u'\n');
    qsizetype i = 0;
    // Stops at the first difference or at the end of the shorter list; value() below then gives an
    // empty string where indexing would run past the end.
    while (i < e.size() && i < a.size() && e[i] == a[i])
        ++i;
    ADD_FAILURE() << name.toStdString() << ": recording differs from line " << i + 1
                  << "\n  kept:     " << e.value(i).toStdString()
                  << "\n  recorded: " << a.value(i).toStdString();
}

} // namespace testsupport
