// The main window's pictures: toolbar buttons and the image lists it lends to
// the entry windows. Each is drawn here; a PNG of the same name in the
// program's "Pictures" folder (a toolbar button as "Toolbar_<n>.png") takes
// its place when present.
#include "framework/clsCommon.h"
#include "framework/ToolbarPictures.h"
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

// Returns a null pixmap when the file is absent or gives a null image. Callers test isNull() to
// decide whether to draw the picture themselves.
QPixmap shipped(const QString& name) {
    const QString path = pictureFile(name);
    QPixmap picture;
    if (QFile::exists(path)) picture = QPixmap::fromImage(PictureFile::Read(path));
    return picture;
}

QPixmap canvas(int w, int h) {
    QPixmap p(w, h);
    // A new pixmap's contents are undefined until filled, so it is cleared before anything is
    // drawn on it.
    p.fill(Qt::transparent);
    return p;
}

// Only button 12 is drawn here; every other number gets its picture from ToolbarPictures.
QPixmap toolbarPicture(int button) {
    QPixmap p = ToolbarPictures::canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    switch (button) {
    case 12: { // Create transfer file
        ToolbarPictures::page(g, QRectF(1.5, 1.5, 9, 13));
        g.setPen(QPen(QColor(20, 120, 40), 2));
        g.drawLine(QPointF(6, 9), QPointF(14, 9));
        g.setBrush(QColor(20, 120, 40));
        // The pen is dropped after the shaft is drawn, so the arrow head is filled without a
        // two-unit outline that would blunt its tip at 15.5.
        g.setPen(Qt::NoPen);
        g.drawPolygon(QPolygonF{QPointF(11, 5.5), QPointF(15.5, 9), QPointF(11, 12.5)});
        break;
    }
    default:
        return ToolbarPictures::Picture(button);
    }
    return p;
}

// A bar segment image for the entry windows' datum strip: L, M or R ends with
// grey (G) or white (W) parts.
QPixmap barPiece(const QString& key) {
    // The key splits at its first underscore: "M_GGW" gives end "M" and parts "GGW", three parts
    // of 32 / 3 = 10.67 pixels each, grey, grey and white. "M_W" is one white part 32 wide.
    const QString end = key.section('_', 0, 0);
    const QString parts = key.section('_', 1);
    QPixmap p = canvas(32, 16);
    QPainter g(&p);
    // At least one part is assumed, so that a key with nothing after the underscore does not
    // divide by zero.
    const qreal w = 32.0 / qMax<qsizetype>(1, parts.size());
    for (int i = 0; i < parts.size(); ++i) {
        g.fillRect(QRectF(i * w, 4, w, 8), parts[i] == 'G' ? QColor(150, 150, 150) : Qt::white);
    }
    g.setPen(QColor(60, 60, 60));
    g.drawLine(0, 4, 31, 4);
    g.drawLine(0, 11, 31, 11);
    // An end piece gets a vertical line from 2 to 13, standing out past the bar's edges at 4 and
    // 11. M has neither line.
    if (end == QLatin1String("L")) g.drawLine(0, 2, 0, 13);
    if (end == QLatin1String("R")) g.drawLine(31, 2, 31, 13);
    return p;
}

// A trailing B asks for the bold red form and is not part of the label. "Datum_1B" loses its first
// six characters to give "1B", then the B, leaving "1"; "Datum_O" gives a plain "O".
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

// Draws the symbol named by the key. A key with no branch here comes back as a blank, transparent
// picture rather than an error.
QPixmap holeSymbol(const QString& key) {
    QPixmap p = canvas(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(QPen(QColor(20, 20, 20), 1.2));
    g.setBrush(Qt::NoBrush);
    if (key == QLatin1String("Arrow_L") || key == QLatin1String("Arrow_R")) {
        // The two arrows mirror each other about x = 8: the left tip is at 2 and the right at 14,
        // with a five-pixel shaft behind each head.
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
        // Centres fall at 3.5, 8 and 12.5, so with a radius of 1.8 the row runs from 1.7 to 14.3
        // and stays inside the 16 pixels.
        for (int i = 0; i < 3; ++i)
            g.drawEllipse(QPointF(3.5 + 4.5 * i, 8), 1.8, 1.8);
    }
    return p;
}

} // namespace

// The shipped file is tried first; the picture is drawn only when there is none.
QIcon mdiMainToolbarIcon(int button) {
    const QPixmap file = shipped("Toolbar_" + QString::number(button));
    return QIcon(file.isNull() ? toolbarPicture(button) : file);
}

QMap<QString, QPixmap> mdiMainDatumImages() {
    QMap<QString, QPixmap> list;
    // Two loops, because the markers and the bar pieces fall back on different drawing functions.
    // The keys are also the file names looked for, so renaming one loses its shipped picture.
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
    // A key added here needs a branch in holeSymbol or a shipped file; otherwise its picture is
    // blank.
    for (const char* key : {"Arrow_L", "Arrow_R", "Hole_14", "Hole_18", "Hole_CI", "Hole_CO", "Hole_OV",
                            "Hole_SL", "Hole_XO", "Hole_S3"}) {
        const QString k = QString::fromLatin1(key);
        const QPixmap file = shipped(k);
        list.insert(k, file.isNull() ? holeSymbol(k) : file);
    }
    return list;
}
