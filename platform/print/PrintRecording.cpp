/*
 * Walks the control page by page and turns its drawing operations, in the order they were
 * recorded, into one string each under a page heading. The helpers fix the spelling of numbers,
 * colours and pens, so equal recordings give equal text.
 */
#include "platform/print/PrintRecording.h"

#include "platform/print/PrintControl.h"

#include <cmath>

namespace {
// Halves round away from zero: 1133.86 becomes 1134 and -0.5 becomes -1. Going through an integer
// keeps exponents out.
QString num(double v) {
    return QString::number(qint64(std::llround(v)));
}

QString point(double x, double y) {
    return num(x) + u',' + num(y);
}

// The mask drops the alpha byte and the padding keeps six digits: 0xff0000ff gives #0000ff.
QString colour(QRgb rgb) {
    return QStringLiteral("#%1").arg(rgb & 0xffffff, 6, 16, QLatin1Char('0'));
}

const char* penName(int style) {
    static const char* const names[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "nopen"};
    return style >= 0 && style <= 5 ? names[style] : "pen?";
}
} // namespace

QStringList PrintRecording::lines(const PrintControl& control) {
    QStringList out;
    for (int p = 1; p <= control.PageCount(); ++p) {
        out << QStringLiteral("page %1").arg(p);
        for (const PrintOp& op : control.page(p).ops) {
            switch (op.kind) {
            case PrintOp::Kind::Text: {
                const PrintFontSpec& f = control.fonts().at(op.font);
                // One arg call takes all the values, so a %1 inside the document's own text stays
                // as it is. The position is x1 with y2, where the other kinds give both corners.
                out << QStringLiteral("text %1 %2 %3%4 %5 \"%6\"")
                           .arg(point(op.x1, op.y2), f.name, QString::number(f.size),
                                f.bold ? QStringLiteral(" b") : QString(), colour(op.pen), op.text);
                break;
            }
            case PrintOp::Kind::Line:
                out << QStringLiteral("line %1 %2 %3 %4")
                           .arg(point(op.x1, op.y1), point(op.x2, op.y2), colour(op.pen),
                                QLatin1String(penName(op.penStyle)));
                break;
            case PrintOp::Kind::Rectangle:
            case PrintOp::Kind::Ellipse:
                // Brush style 1 means no fill, so the colour is left out then, whatever op.brush
                // holds.
                out << QStringLiteral("%1 %2 %3 %4 %5%6")
                           .arg(op.kind == PrintOp::Kind::Rectangle ? QStringLiteral("rect")
                                                                    : QStringLiteral("ellipse"),
                                point(op.x1, op.y1), point(op.x2, op.y2), colour(op.pen),
                                QLatin1String(penName(op.penStyle)),
                                op.brushStyle == 1 ? QString() : QStringLiteral(" fill ") + colour(op.brush));
                break;
            case PrintOp::Kind::Picture:
                out << QStringLiteral("picture %1 %2 %3")
                           .arg(op.picture)
                           .arg(point(op.x1, op.y1), point(op.x2, op.y2));
                break;
            }
        }
    }
    return out;
}
