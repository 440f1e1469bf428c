// The main window's pictures: toolbar buttons and the image lists it lends to
// the entry windows. Each is drawn here; a PNG of the same name in the
// program's "Pictures" folder (a toolbar button as "Toolbar_<n>.png") takes
// its place when present.
#include "framework/clsCommon.h"
#include "platform/drawing/PictureFile.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace {

QString pictureFile(const QString& name) {
    return Common().AppPathWithSlash() + QStringLiteral("Pictures/") + name + QStringLiteral(".png");
}

QPixmap shipped(const QString& name) {
    const QString path = pictureFile(name);
    QPixmap picture;
    if (QFile::exists(path)) picture = QPixmap::fromImage(PictureFile::Read(path));
    return picture;
}

QPixmap canvas(int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    return p;
}

void page(QPainter& g, const QRectF& r, const QColor& fill = Qt::white) {
    const qreal fold = r.width() * 0.35;
    QPolygonF outline{r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold),
                      r.bottomRight(), r.bottomLeft()};
    g.setPen(QPen(QColor(70, 70, 70), 1));
    g.setBrush(fill);
    g.drawPolygon(outline);
    g.drawPolyline(QPolygonF{QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                             QPointF(r.right(), r.top() + fold)});
}

void printer(QPainter& g) {
    g.setPen(QPen(QColor(60, 60, 60), 1));
    g.setBrush(Qt::white);
    g.drawRect(QRectF(4.5, 1.5, 7, 5));
    g.setBrush(QColor(170, 170, 170));
    g.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
    g.setBrush(Qt::white);
    g.drawRect(QRectF(4.5, 10.5, 7, 4));
    g.setPen(QColor(40, 160, 40));
    g.drawPoint(QPointF(12.5, 8.5));
}

QPixmap toolbarPicture(int button) {
    QPixmap p = canvas(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    switch (button) {
    case 1: // New
        page(g, QRectF(3.5, 1.5, 9, 13));
        break;
    case 2: { // Open
        g.setPen(QPen(QColor(120, 90, 20), 1));
        g.setBrush(QColor(240, 200, 80));
        g.drawPolygon(QPolygonF{QPointF(1.5, 3.5), QPointF(6.5, 3.5), QPointF(7.5, 5.5), QPointF(13.5, 5.5),
                                QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
        g.setBrush(QColor(255, 225, 120));
        g.drawPolygon(
            QPolygonF{QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
        break;
    }
    case 3: // Save
        g.setPen(QPen(QColor(20, 40, 90), 1));
        g.setBrush(QColor(50, 90, 170));
        g.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        g.setBrush(Qt::white);
        g.drawRect(QRectF(4.5, 1.5, 7, 5));
        g.setBrush(QColor(200, 200, 200));
        g.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    case 5: // Print
        printer(g);
        break;
    case 6: // Print preview
        page(g, QRectF(1.5, 1.5, 9, 12));
        g.setPen(QPen(QColor(40, 40, 40), 1.6));
        g.setBrush(QColor(200, 230, 255, 200));
        g.drawEllipse(QPointF(9.5, 9), 3.6, 3.6);
        g.drawLine(QPointF(12.2, 11.7), QPointF(15, 14.5));
        break;
    case 7: // Printer setup
        printer(g);
        g.setPen(QPen(QColor(30, 30, 30), 1));
        g.setBrush(QColor(255, 220, 0));
        g.drawEllipse(QPointF(12, 12), 3.2, 3.2);
        break;
    case 9:
    case 10: { // Word output
        page(g, QRectF(2.5, 1.5, 10, 13), button == 9 ? Qt::white : QColor(235, 240, 255));
        // The letter drawn as strokes: a font for one glyph would cost start-up
        // more than the whole toolbar.
        g.setPen(QPen(QColor(30, 60, 160), 1.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        g.setBrush(Qt::NoBrush);
        g.drawPolyline(QPolygonF{QPointF(3.6, 5.5), QPointF(5.4, 12), QPointF(7.5, 7), QPointF(9.6, 12),
                                 QPointF(11.4, 5.5)});
        break;
    }
    case 12: { // Create transfer file
        page(g, QRectF(1.5, 1.5, 9, 13));
        g.setPen(QPen(QColor(20, 120, 40), 2));
        g.drawLine(QPointF(6, 9), QPointF(14, 9));
        g.setBrush(QColor(20, 120, 40));
        g.setPen(Qt::NoPen);
        g.drawPolygon(QPolygonF{QPointF(11, 5.5), QPointF(15.5, 9), QPointF(11, 12.5)});
        break;
    }
    default:
        break;
    }
    return p;
}

// A bar segment image for the entry windows' datum strip: L, M or R ends with
// grey (G) or white (W) parts.
QPixmap barPiece(const QString& key) {
    const QString end = key.section('_', 0, 0);
    const QString parts = key.section('_', 1);
    QPixmap p = canvas(32, 16);
    QPainter g(&p);
    const qreal w = 32.0 / qMax<qsizetype>(1, parts.size());
    for (int i = 0; i < parts.size(); ++i) {
        g.fillRect(QRectF(i * w, 4, w, 8), parts[i] == 'G' ? QColor(150, 150, 150) : Qt::white);
    }
    g.setPen(QColor(60, 60, 60));
    g.drawLine(0, 4, 31, 4);
    g.drawLine(0, 11, 31, 11);
    if (end == QLatin1String("L")) g.drawLine(0, 2, 0, 13);
    if (end == QLatin1String("R")) g.drawLine(31, 2, 31, 13);
    return p;
}

QPixmap datumMarker(const QString& key) {
    const bool bold = key.endsWith('B');
    QString label = key.mid(6);
    if (bold) label.chop(1);
    QPixmap p = canvas(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(QPen(bold ? QColor(180, 0, 0) : QColor(40, 40, 40), bold ? 1.6 : 1));
    g.setBrush(bold ? QColor(255, 230, 230) : Qt::white);
    g.drawEllipse(QRectF(1, 1, 14, 14));
    QFont f = g.font();
    f.setPixelSize(9);
    f.setBold(bold);
    g.setFont(f);
    g.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, label);
    return p;
}

QPixmap holeSymbol(const QString& key) {
    QPixmap p = canvas(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(QPen(QColor(20, 20, 20), 1.2));
    g.setBrush(Qt::NoBrush);
    if (key == QLatin1String("Arrow_L") || key == QLatin1String("Arrow_R")) {
        const bool left = key.endsWith('L');
        g.setBrush(QColor(20, 20, 20));
        g.drawPolygon(left ? QPolygonF{QPointF(2, 8), QPointF(9, 3), QPointF(9, 13)}
                           : QPolygonF{QPointF(14, 8), QPointF(7, 3), QPointF(7, 13)});
        g.drawLine(left ? QPointF(9, 8) : QPointF(2, 8), left ? QPointF(14, 8) : QPointF(7, 8));
    } else if (key == QLatin1String("Hole_14")) {
        g.drawEllipse(QPointF(8, 8), 4.5, 4.5);
    } else if (key == QLatin1String("Hole_18")) {
        g.drawEllipse(QPointF(8, 8), 6, 6);
    } else if (key == QLatin1String("Hole_CI")) {
        g.drawEllipse(QPointF(8, 8), 6, 6);
        g.drawEllipse(QPointF(8, 8), 3, 3);
    } else if (key == QLatin1String("Hole_CO")) {
        g.setBrush(QColor(20, 20, 20));
        g.drawEllipse(QPointF(8, 8), 5, 5);
    } else if (key == QLatin1String("Hole_OV")) {
        g.drawRoundedRect(QRectF(2, 5, 12, 6), 3, 3);
    } else if (key == QLatin1String("Hole_SL")) {
        g.drawRoundedRect(QRectF(1, 6, 14, 4), 2, 2);
    } else if (key == QLatin1String("Hole_XO")) {
        g.drawEllipse(QPointF(8, 8), 6, 6);
        g.drawLine(QPointF(4, 4), QPointF(12, 12));
        g.drawLine(QPointF(12, 4), QPointF(4, 12));
    } else if (key == QLatin1String("Hole_S3")) {
        for (int i = 0; i < 3; ++i)
            g.drawEllipse(QPointF(3.5 + 4.5 * i, 8), 1.8, 1.8);
    }
    return p;
}

} // namespace

QIcon mdiMainToolbarIcon(int button) {
    const QPixmap file = shipped("Toolbar_" + QString::number(button));
    return QIcon(file.isNull() ? toolbarPicture(button) : file);
}

QMap<QString, QPixmap> mdiMainDatumImages() {
    QMap<QString, QPixmap> list;
    for (const char* key : {"Datum_1", "Datum_1B", "Datum_2", "Datum_2B", "Datum_3", "Datum_3B", "Datum_O",
                            "Datum_OB", "Datum_L", "Datum_LB"}) {
        const QString k = QString::fromLatin1(key);
        const QPixmap file = shipped(k);
        list.insert(k, file.isNull() ? datumMarker(k) : file);
    }
    for (const char* key :
         {"L_GG", "L_GW", "L_WG", "M_GGG", "M_GGW", "M_GWG", "M_W", "M_WGG", "R_GG", "R_GW", "R_WG"}) {
        const QString k = QString::fromLatin1(key);
        const QPixmap file = shipped(k);
        list.insert(k, file.isNull() ? barPiece(k) : file);
    }
    return list;
}

QMap<QString, QPixmap> mdiMainGraphicsImages() {
    QMap<QString, QPixmap> list;
    for (const char* key : {"Arrow_L", "Arrow_R", "Hole_14", "Hole_18", "Hole_CI", "Hole_CO", "Hole_OV",
                            "Hole_SL", "Hole_XO", "Hole_S3"}) {
        const QString k = QString::fromLatin1(key);
        const QPixmap file = shipped(k);
        list.insert(k, file.isNull() ? holeSymbol(k) : file);
    }
    return list;
}
