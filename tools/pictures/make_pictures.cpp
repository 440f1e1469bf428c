// Draws the pictures the programs ship, from the drawing code below:
//   make_pictures <framework/resources folder> <detailing/resources folder>
// writes mdiBack.runs, mdiSmall.runs, mdiLarge.runs and orlesk.pam (the
// window icon) into the first folder and Logo.BMP (title picture and report
// logo) into the second. Run it with QT_QPA_PLATFORM=offscreen after changing
// a drawing, and commit the pictures with this source.
//
// The main window reads its pictures at every start. The background pictures
// are run pictures (see RunPicture.h), scaled from their runs where they lie;
// the icon, which has see-through pixels, is raw pixels (PAM), used where it
// lies without decoding.
//
// The product pictures of the main window's background lie on pure red
// (255, 0, 0), which the background painter shows as transparent. Everything
// touching the red is drawn without smoothing, so no pink fringe appears.
#include "platform/drawing/RunPicture.h"

#include <functional>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTextStream>

namespace {

const QColor kSteel(58, 84, 120);
const QColor kSteelLight(150, 172, 198);
const QColor kGalvanised(196, 204, 212);
const QColor kInk(32, 40, 52);
const QColor kAccent(214, 122, 36);

QFont sans(double points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A cold-formed section outline: a polyline of the section's centre line,
// drawn as a thick stroke with a highlight.
void drawProfile(QPainter& p, const QPolygonF& line, double thickness) {
    QPen shadow(QColor(0, 0, 0, 60), thickness + 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(shadow);
    p.drawPolyline(line.translated(3, 3));
    QPen body(kSteel, thickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(body);
    p.drawPolyline(line);
    QPen shine(kSteelLight, qMax(1.0, thickness / 4), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(shine);
    p.drawPolyline(line);
}

// The emblem: a channel and a zed side by side.
void drawEmblem(QPainter& p, QRectF box) {
    const double w = box.width(), h = box.height();
    const double t = qMax(3.0, w / 16);
    auto at = [&](double x, double y) { return QPointF(box.left() + w * x, box.top() + h * y); };
    const QPolygonF channel{at(0.40, 0.12), at(0.08, 0.12), at(0.08, 0.88), at(0.40, 0.88)};
    const QPolygonF zed{at(0.54, 0.12), at(0.74, 0.12), at(0.74, 0.88), at(0.94, 0.88)};
    drawProfile(p, channel, t);
    drawProfile(p, zed, t);
}

QImage drawLogo() {
    QImage image(400, 250, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, 250);
    sky.setColorAt(0, QColor(244, 247, 251));
    sky.setColorAt(1, QColor(214, 224, 236));
    p.fillRect(image.rect(), sky);
    p.fillRect(QRect(0, 0, 400, 8), kSteel);
    p.fillRect(QRect(0, 242, 400, 8), kSteel);
    p.fillRect(QRect(0, 8, 400, 3), kAccent);

    drawEmblem(p, QRectF(26, 58, 110, 120));

    p.setPen(kInk);
    p.setFont(sans(34, true));
    p.drawText(QRect(150, 60, 240, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ORLESK"));
    p.setPen(kSteel);
    p.setFont(sans(12));
    p.drawText(QRect(152, 116, 240, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Cold-formed steel sections"));
    p.setPen(QPen(kAccent, 2));
    p.drawLine(152, 146, 370, 146);
    p.setPen(kInk);
    p.setFont(sans(14, true));
    p.drawText(QRect(152, 152, 240, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Toolkit"));
    p.setPen(QColor(90, 100, 112));
    p.setFont(sans(8));
    p.drawText(QRect(20, 210, 360, 24), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Haldor Building Components - an Orlesk company"));
    return image;
}

QImage drawBack(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(96, 116, 142));
    shade.setColorAt(1, QColor(52, 66, 86));
    p.fillRect(image.rect(), shade);
    // A faint drafting grid.
    p.setPen(QColor(255, 255, 255, 18));
    for (int x = 0; x < size.width(); x += 20)
        p.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += 20)
        p.drawLine(0, y, size.width(), y);
    p.setPen(QColor(255, 255, 255, 34));
    for (int x = 0; x < size.width(); x += 100)
        p.drawLine(x, 0, x, size.height());
    for (int y = 0; y < size.height(); y += 100)
        p.drawLine(0, y, size.width(), y);
    return image;
}

// One product card: an opaque panel with the section drawn in it and its name.
void drawCard(QPainter& p, QRectF cell, const QString& name,
              const std::function<void(QPainter&, QRectF)>& draw) {
    const QRect card =
        cell.adjusted(cell.width() * 0.08, cell.height() * 0.08, -cell.width() * 0.08, -cell.height() * 0.08)
            .toRect();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 52, 70));
    p.drawRect(card.translated(4, 4));
    p.setBrush(QColor(250, 251, 253));
    p.setPen(QPen(kSteel, 2));
    p.drawRect(card);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF inner = QRectF(card).adjusted(10, 10, -10, -10);
    const double captionHeight = inner.height() * 0.2;
    p.save();
    draw(p, QRectF(inner.left(), inner.top(), inner.width(), inner.height() - captionHeight));
    p.restore();
    p.setPen(kInk);
    p.setFont(sans(qMax(8.0, captionHeight * 0.45), true));
    p.drawText(QRectF(inner.left(), inner.bottom() - captionHeight, inner.width(), captionHeight),
               Qt::AlignCenter, name);
}

QPolygonF scaled(const QList<QPointF>& unit, QRectF area) {
    // The unit drawing spans 0..1 both ways; keep it square and centred.
    const double s = qMin(area.width(), area.height());
    const QPointF origin(area.center().x() - s / 2, area.center().y() - s / 2);
    QPolygonF out;
    for (const QPointF& u : unit)
        out << origin + QPointF(u.x() * s, u.y() * s);
    return out;
}

void drawTorvane(QPainter& p, QRectF area) { // zed purlin
    drawProfile(
        p, scaled({{0.18, 0.22}, {0.30, 0.12}, {0.58, 0.12}, {0.58, 0.88}, {0.82, 0.88}, {0.90, 0.78}}, area),
        qMin(area.width(), area.height()) / 18);
}

void drawSelvac(QPainter& p, QRectF area) { // lipped channel
    drawProfile(
        p, scaled({{0.72, 0.24}, {0.72, 0.12}, {0.30, 0.12}, {0.30, 0.88}, {0.72, 0.88}, {0.72, 0.76}}, area),
        qMin(area.width(), area.height()) / 18);
}

void drawEavesBeam(QPainter& p, QRectF area) { // eaves beam: a sloping top flange
    drawProfile(
        p, scaled({{0.78, 0.10}, {0.70, 0.18}, {0.34, 0.30}, {0.34, 0.88}, {0.74, 0.88}, {0.74, 0.78}}, area),
        qMin(area.width(), area.height()) / 18);
}

void drawAccessory(QPainter& p, QRectF area) { // a cleat with two holes
    const double s = qMin(area.width(), area.height());
    const QPointF o(area.center().x() - s / 2, area.center().y() - s / 2);
    auto at = [&](double x, double y) { return o + QPointF(x * s, y * s); };
    QPainterPath plate;
    plate.moveTo(at(0.20, 0.20));
    plate.lineTo(at(0.80, 0.20));
    plate.lineTo(at(0.80, 0.40));
    plate.lineTo(at(0.42, 0.40));
    plate.lineTo(at(0.42, 0.84));
    plate.lineTo(at(0.20, 0.84));
    plate.closeSubpath();
    p.setPen(QPen(kSteel, s / 60));
    p.setBrush(kGalvanised);
    p.drawPath(plate.translated(s / 60, s / 60));
    p.drawPath(plate);
    p.setBrush(QColor(250, 251, 253));
    for (const QPointF& c : {at(0.64, 0.30), at(0.31, 0.66)})
        p.drawEllipse(c, s * 0.045, s * 0.045);
}

QImage drawProducts(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double w = size.width() / 2.0, h = size.height() / 2.0;
    drawCard(p, QRectF(0, 0, w, h), QStringLiteral("Torvane"), drawTorvane);
    drawCard(p, QRectF(w, 0, w, h), QStringLiteral("Selvac"), drawSelvac);
    drawCard(p, QRectF(0, h, w, h), QStringLiteral("Eaves Beam"), drawEavesBeam);
    drawCard(p, QRectF(w, h, w, h), QStringLiteral("Accessories"), drawAccessory);
    return image;
}

QImage drawIcon() {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(244, 247, 251));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    drawEmblem(p, QRectF(6, 6, 52, 52));
    return image;
}

// A binary PAM of 8-bit RGBA: QImage writes no PAM.
bool writePam(const QImage& picture, const QString& path) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray header = "P7\nWIDTH " + QByteArray::number(rgba.width()) + "\nHEIGHT " +
                              QByteArray::number(rgba.height()) +
                              "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    bool ok = file.write(header) == header.size();
    for (int y = 0; y < rgba.height() && ok; ++y)
        ok = file.write(reinterpret_cast<const char*>(rgba.constScanLine(y)), qint64(rgba.width()) * 4) ==
             qint64(rgba.width()) * 4;
    return ok;
}

bool writeRuns(const QImage& image, const QString& path) {
    const QByteArray runs = RunPicture::Encode(image);
    QFile file(path);
    return !runs.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(runs) == runs.size();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: make_pictures <framework/resources folder> <detailing/resources folder>\n";
        return 2;
    }
    const QDir framework(QString::fromLocal8Bit(argv[1]));
    const QDir detailing(QString::fromLocal8Bit(argv[2]));
    bool ok = true;
    ok &= writeRuns(drawBack(QSize(800, 600)), framework.filePath(QStringLiteral("mdiBack.runs")));
    ok &= writeRuns(drawProducts(QSize(756, 480)), framework.filePath(QStringLiteral("mdiSmall.runs")));
    ok &= writeRuns(drawProducts(QSize(1020, 648)), framework.filePath(QStringLiteral("mdiLarge.runs")));
    ok &= writePam(drawIcon(), framework.filePath(QStringLiteral("orlesk.pam")));
    ok &= drawLogo()
              .convertToFormat(QImage::Format_RGB888)
              .save(detailing.filePath(QStringLiteral("Logo.BMP")), "BMP");
    if (!ok) err << "a picture could not be written\n";
    return ok ? 0 : 1;
}
