// Drawings of the crimpend & notch dialog's pictures.
#include "detailing/forms/CEPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor kSteel(58, 84, 120);
const QColor kSteelLight(170, 190, 214);
const QColor kSteelMid(120, 144, 176);
const QColor kInk(32, 40, 52);
const QColor kNotch(214, 122, 36);

struct Parts {
    bool lipped = true;
    char flanges = 'E'; // E equal, B top deeper, T bottom deeper
    char forming = 'N'; // N none, I in, O out
};

// Flange depths (top, bottom) as fractions of the web's height.
QPair<double, double> flangeDepths(char flanges) {
    switch (flanges) {
    case 'B':
        return {0.36, 0.26};
    case 'T':
        return {0.26, 0.36};
    default:
        return {0.30, 0.30};
    }
}

// The channel's cross-section centre line: top lip, top flange, web, bottom
// flange, bottom lip; the web at x, from y0 down to y1.
QPolygonF channel(const Parts& parts, double x, double y0, double y1, double scale) {
    const auto [top, bottom] = flangeDepths(parts.flanges);
    const double h = y1 - y0;
    const double lip = parts.lipped ? h * 0.12 : 0.0;
    QPolygonF line;
    if (parts.lipped) line << QPointF(x + h * top * scale, y0 + lip);
    line << QPointF(x + h * top * scale, y0) << QPointF(x, y0) << QPointF(x, y1)
         << QPointF(x + h * bottom * scale, y1);
    if (parts.lipped) line << QPointF(x + h * bottom * scale, y1 - lip);
    return line;
}

void stroke(QPainter& p, const QPolygonF& line, double width, const QColor& colour) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
}

// A forming button: the bar's end in a three-quarter view, the far section
// plain and the near end as formed (pinched in or flared out).
QImage drawButton(const Parts& parts) {
    QImage image(75, 75, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF far = channel(parts, 36, 8, 48, 0.9);
    const double endScale = parts.forming == 'I' ? 0.62 : parts.forming == 'O' ? 1.28 : 1.0;
    QPolygonF near;
    const QPointF centre(22 + 8, 27 + 20);
    for (const QPointF& pt : far) {
        const QPointF moved = pt - QPointF(22, -20);
        near << centre + (moved - centre) * endScale;
    }
    // The flanges and web between the two sections.
    for (int i = 0; i + 1 < far.size(); ++i) {
        QPolygonF face{far[i], far[i + 1], near[i + 1], near[i]};
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? kSteelLight : kSteelMid);
        p.drawPolygon(face);
    }
    stroke(p, far, 1.5, kSteel);
    stroke(p, near, 2.5, kInk);
    for (int i = 0; i < far.size(); ++i) {
        p.setPen(QPen(kSteel, 1));
        p.drawLine(far[i], near[i]);
    }
    return image;
}

// An end profile: the bar's end seen from the side, the web's edges running
// from the inner side to the end, formed over its last part.
QImage drawProfile(const Parts& parts, char end, bool compound) {
    QImage image(135, 181, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const auto [top, bottom] = flangeDepths(parts.flanges);
    const bool endOnLeft = end != 'R';
    const double endX = endOnLeft ? 14 : 121, innerX = endOnLeft ? 130 : 5;
    const double formX = endOnLeft ? 60 : 75;
    const double y0 = 30, y1 = 150;
    const double change = parts.forming == 'I' ? 14 : parts.forming == 'O' ? -14 : 0;
    const double shift = parts.forming == 'N' ? 0 : 1;
    // The web, bounded by its two flanges.
    QPolygonF web{QPointF(innerX, y0),
                  QPointF(formX, y0),
                  QPointF(endX, y0 + change * shift),
                  QPointF(endX, y1 - change * shift),
                  QPointF(formX, y1),
                  QPointF(innerX, y1)};
    p.setPen(Qt::NoPen);
    p.setBrush(kSteelLight);
    p.drawPolygon(web);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(web);
    // The flanges' depths drawn as bands beyond the web's edges.
    p.setPen(QPen(kSteel, 1));
    p.setBrush(kSteelMid);
    const double topBand = top * 40, bottomBand = bottom * 40;
    p.drawPolygon(QPolygonF{QPointF(innerX, y0), QPointF(formX, y0), QPointF(endX, y0 + change * shift),
                            QPointF(endX, y0 + change * shift - topBand), QPointF(formX, y0 - topBand),
                            QPointF(innerX, y0 - topBand)});
    p.drawPolygon(QPolygonF{QPointF(innerX, y1), QPointF(formX, y1), QPointF(endX, y1 - change * shift),
                            QPointF(endX, y1 - change * shift + bottomBand), QPointF(formX, y1 + bottomBand),
                            QPointF(innerX, y1 + bottomBand)});
    if (parts.lipped) {
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.drawLine(QPointF(innerX, y0 - topBand + 4), QPointF(formX, y0 - topBand + 4));
        p.drawLine(QPointF(innerX, y1 + bottomBand - 4), QPointF(formX, y1 + bottomBand - 4));
    }
    if (compound) {
        // Two channels back to back: the joint along the web.
        p.setPen(QPen(kInk, 1, Qt::DotLine));
        p.drawLine(QPointF(innerX, (y0 + y1) / 2), QPointF(endX, (y0 + y1) / 2));
    }
    // The formed length's dimension line, where the length box sits.
    if (parts.forming != 'N') {
        p.setPen(QPen(kNotch, 1));
        p.drawLine(QPointF(endX, y1 + bottomBand + 10), QPointF(formX, y1 + bottomBand + 10));
        p.drawLine(QPointF(endX, y1 + bottomBand + 5), QPointF(endX, y1 + bottomBand + 15));
        p.drawLine(QPointF(formX, y1 + bottomBand + 5), QPointF(formX, y1 + bottomBand + 15));
    }
    return image;
}

// The notch picture: the web in elevation with a notch cut at each corner.
QImage drawWeb(bool lipped) {
    QImage image(332, 181, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF web(40, 30, 252, 121);
    const double nl = 48, nd = 22;
    QPainterPath outline;
    outline.moveTo(web.left() + nl, web.top());
    outline.lineTo(web.right() - nl, web.top());
    outline.lineTo(web.right() - nl, web.top() + nd);
    outline.lineTo(web.right(), web.top() + nd);
    outline.lineTo(web.right(), web.bottom() - nd);
    outline.lineTo(web.right() - nl, web.bottom() - nd);
    outline.lineTo(web.right() - nl, web.bottom());
    outline.lineTo(web.left() + nl, web.bottom());
    outline.lineTo(web.left() + nl, web.bottom() - nd);
    outline.lineTo(web.left(), web.bottom() - nd);
    outline.lineTo(web.left(), web.top() + nd);
    outline.lineTo(web.left() + nl, web.top() + nd);
    outline.closeSubpath();
    p.setPen(QPen(kInk, 2));
    p.setBrush(kSteelLight);
    p.drawPath(outline);
    if (lipped) {
        p.setPen(QPen(kSteel, 1, Qt::DashLine));
        p.drawLine(QPointF(web.left() + nl, web.top() + 6), QPointF(web.right() - nl, web.top() + 6));
        p.drawLine(QPointF(web.left() + nl, web.bottom() - 6), QPointF(web.right() - nl, web.bottom() - 6));
    }
    // The notches' dimension marks: lengths along the web, depths across it.
    p.setPen(QPen(kNotch, 1));
    for (bool leftSide : {true, false})
        for (bool topSide : {true, false}) {
            const double x0 = leftSide ? web.left() : web.right() - nl;
            const double y = topSide ? web.top() + nd / 2 : web.bottom() - nd / 2;
            p.drawLine(QPointF(x0 + 3, y), QPointF(x0 + nl - 3, y));
            const double x = leftSide ? web.left() + nl + 6 : web.right() - nl - 6;
            p.drawLine(QPointF(x, topSide ? web.top() : web.bottom()),
                       QPointF(x, topSide ? web.top() + nd : web.bottom() - nd));
        }
    return image;
}

} // namespace

namespace CEPictures {

const QStringList& Keys() {
    static const QStringList keys = [] {
        QStringList k;
        const QString lips = QStringLiteral("LU"), flanges = QStringLiteral("BET"),
                      forms = QStringLiteral("NIO");
        for (QChar lip : lips)
            for (QChar f : flanges)
                for (QChar form : forms)
                    k << QString(lip) + f + form + QStringLiteral("_3D");
        for (QChar lip : lips)
            for (QChar f : flanges)
                for (QChar end : QStringLiteral("LR"))
                    for (QChar form : forms)
                        k << QStringLiteral("S") + lip + f + end + form + QStringLiteral("_PROFILE");
        for (QChar lip : lips)
            for (QChar f : flanges)
                for (QChar form : QStringLiteral("NI"))
                    k << QStringLiteral("C") + lip + f + QStringLiteral("B") + form +
                             QStringLiteral("_PROFILE");
        k << QStringLiteral("L_WEB") << QStringLiteral("U_WEB");
        return k;
    }();
    return keys;
}

bool Exists(const QString& key) {
    return Keys().contains(key.toUpper());
}

QImage Picture(const QString& key) {
    const QString k = key.toUpper();
    if (!Exists(k)) return {};
    if (k.endsWith(QLatin1String("_WEB"))) return drawWeb(k[0] == QLatin1Char('L'));
    if (k.endsWith(QLatin1String("_3D"))) {
        const Parts parts{k[0] == QLatin1Char('L'), char(k[1].unicode()), char(k[2].unicode())};
        return drawButton(parts);
    }
    const Parts parts{k[1] == QLatin1Char('L'), char(k[2].unicode()), char(k[4].unicode())};
    return drawProfile(parts, char(k[3].unicode()), k[0] == QLatin1Char('C'));
}

} // namespace CEPictures
