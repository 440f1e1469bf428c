// Draws the accessory pictures the detailing program ships in its "AccPics"
// folder from their description (accessory_pictures.txt beside this source):
//   make_accessory_pictures <description> <output folder>
// writes one <name>.bmp per picture of the description. Run it after changing
// the description and commit the pictures (detailing/resources/AccPics) with
// it; a test draws them again and compares.
//
// The pictures are plain line drawings on white: the part in outline over a
// light steel fill, holes, bolts and welds, and the dimension lines in blue
// where the entry window writes the dimensions. They are drawn crisp, in six
// colours, and written as run-length coded 8-bit bitmaps, so they stay a few
// kilobytes each and draw the same on every machine (no fonts are used).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QSaveFile>
#include <QTextStream>
#include <QtMath>

namespace {

// The palette, in this order in every file.
const QList<QRgb> kPalette{
    qRgb(255, 255, 255), // paper
    qRgb(0, 0, 0),       // outline
    qRgb(205, 213, 222), // steel
    qRgb(0, 64, 192),    // dimension lines
    qRgb(128, 128, 128), // centre lines
    qRgb(70, 70, 70),    // welds and bolts
};
// The pens and brushes take their colours from the palette because toIndexed looks each drawn
// pixel up in it again; a colour missing from the list would make the whole picture fail.
const QColor kInk(kPalette[1]);
const QColor kSteel(kPalette[2]);
const QColor kDim(kPalette[3]);
const QColor kCentre(kPalette[4]);
const QColor kDark(kPalette[5]);

// One line of the description split at spaces. readDescription skips empty lines, so words holds
// at least the verb, and one() relies on that when it takes w[0]. The line number counts from 1
// and serves the fault messages.
struct Command {
    QStringList words;
    int line = 0;
};

struct Description {
    // The whole description is read before anything is drawn, so a picture may use a block that
    // stands further down the file.
    QHash<QString, QList<Command>> blocks;
    struct Picture {
        QString name;
        int width = 0;
        int height = 0;
        QList<Command> commands;
    };
    QList<Picture> pictures;
};

// Wants exactly two whole numbers with a comma between: "12,-30" reads, "12" and "12,30,5" do not.
// The point may already be overwritten when this returns false, so callers drop it then.
bool readPoint(const QString& word, QPoint& point) {
    const QStringList xy = word.split(QLatin1Char(','));
    bool okX = false, okY = false;
    if (xy.size() != 2) return false;
    point = QPoint(xy[0].toInt(&okX), xy[1].toInt(&okY));
    return okX && okY;
}

// Adds to the points from word number from onwards. With no words left it returns true and adds
// nothing, so the caller checks how many points it got.
bool readPoints(const QStringList& words, int from, QPolygon& points) {
    for (int i = from; i < words.size(); ++i) {
        QPoint p;
        if (!readPoint(words[i], p)) return false;
        points << p;
    }
    return true;
}

// Draws a filled triangle at tip, its two back corners 7 pixels towards from and 0.38 radians to
// either side of the line. With tip 100,50 and from 20,50 the angle is 180 degrees and the corners
// fall near 93.5,52.6 and 93.5,47.4.
void arrowHead(QPainter& p, QPointF tip, QPointF from) {
    const QLineF back(tip, from);
    // A line shorter than a pixel gives no useful direction for a head.
    if (back.length() < 1) return;
    const double a = qDegreesToRadians(back.angle());
    const double len = 7, half = 0.38;
    // QLineF angles run anticlockwise with y up; the image's y runs down.
    const QPointF p1 = tip + QPointF(qCos(a + half) * len, -qSin(a + half) * len);
    const QPointF p2 = tip + QPointF(qCos(a - half) * len, -qSin(a - half) * len);
    p.setPen(QPen(kDim, 1));
    p.setBrush(kDim);
    p.drawPolygon(QPolygonF{tip, p1, p2});
}

class Drawer {
public:
    // Both are kept as references, so the description and the painter must outlive the drawer.
    Drawer(const Description& d, QPainter& p) : m_d(d), m_p(p) {}

    // False with a reason when a command does not read.
    bool run(const QList<Command>& commands, QPoint offset, int depth, QString& fault) {
        // The picture's own commands run at depth 0 and every use adds one. A block that uses
        // itself, directly or through others, is therefore refused at depth 9 instead of recursing
        // without end.
        if (depth > 8) {
            fault = QStringLiteral("blocks nest too deep");
            return false;
        }
        for (const Command& c : commands)
            if (!one(c, offset, depth, fault)) {
                if (!fault.contains(QLatin1String("line ")))
                    fault = QStringLiteral("line %1: %2").arg(c.line).arg(fault);
                return false;
            }
        return true;
    }

private:
    bool one(const Command& c, QPoint offset, int depth, QString& fault) {
        const QStringList& w = c.words;
        const QString& verb = w[0];
        QPolygon pts;
        if (verb == QLatin1String("use")) {
            QPoint shift;
            // The count is tested before w[1] is touched. The shift may be left out, and then
            // stays 0,0.
            if (w.size() < 2 || !m_d.blocks.contains(w[1]) || (w.size() == 3 && !readPoint(w[2], shift)) ||
                w.size() > 3) {
                fault = QStringLiteral("no such block or bad shift: ") + w.join(QLatin1Char(' '));
                return false;
            }
            // Shifts add up: a block used at 10,20 that itself uses another at 5,0 draws the inner
            // one at 15,20.
            return run(m_d.blocks.value(w[1]), offset + shift, depth + 1, fault);
        }
        if (verb == QLatin1String("hole") || verb == QLatin1String("bolt")) {
            QPoint centre;
            bool ok = w.size() == 3 && readPoint(w[1], centre);
            // The radius is read only if the words before it were good, so a short command does
            // not index past its words; toInt then sets ok anew for the test below.
            const int r = ok ? w[2].toInt(&ok) : 0;
            if (!ok || r <= 0) {
                fault = QStringLiteral("want: ") + verb + QStringLiteral(" x,y r");
                return false;
            }
            m_p.setPen(QPen(kInk, 1));
            // A hole is filled with the paper colour, not cut out, so it must come after the steel
            // it pierces in the description.
            m_p.setBrush(verb == QLatin1String("hole") ? QColor(Qt::white) : kDark);
            m_p.drawEllipse(centre + offset, r, r);
            return true;
        }
        if (verb == QLatin1String("arc")) {
            QPoint centre;
            bool ok = w.size() == 5 && readPoint(w[1], centre);
            const int r = ok ? w[2].toInt(&ok) : 0;
            const int start = ok ? w[3].toInt(&ok) : 0;
            const int span = ok ? w[4].toInt(&ok) : 0;
            if (!ok || r <= 0) {
                fault = QStringLiteral("want: arc x,y r start span");
                return false;
            }
            m_p.setPen(QPen(kDim, 1));
            m_p.setBrush(Qt::NoBrush);
            const QPoint c0 = centre + offset;
            // The description gives whole degrees, while drawArc wants sixteenths, counted
            // anticlockwise from three o'clock. For "arc 50,50 20 0 90" the square is 40 wide from
            // 30,30 and the span 1440, a quarter turn from the right up to the top.
            m_p.drawArc(QRect(c0.x() - r, c0.y() - r, 2 * r, 2 * r), start * 16, span * 16);
            return true;
        }
        if (verb == QLatin1String("plate")) {
            QPoint at, size;
            if (w.size() != 3 || !readPoint(w[1], at) || !readPoint(w[2], size) || size.x() <= 0 ||
                size.y() <= 0) {
                fault = QStringLiteral("want: plate x,y w,h");
                return false;
            }
            m_p.setPen(QPen(kInk, 1));
            m_p.setBrush(kSteel);
            // The pen adds a pixel to the size: "plate 10,10 40,20" has its outline at x 10 and 50
            // and at y 10 and 30, the same corners a steel polygon through those points would
            // have.
            m_p.drawRect(QRect(at + offset, QSize(size.x(), size.y())));
            return true;
        }
        // The remaining verbs take a list of points, read here before the verb itself is checked.
        // An unknown verb with unreadable points is thus reported for its points.
        if (!readPoints(w, 1, pts) || pts.size() < 2) {
            fault = QStringLiteral("want points x,y: ") + w.join(QLatin1Char(' '));
            return false;
        }
        pts.translate(offset);
        if (verb == QLatin1String("steel") || verb == QLatin1String("weld")) {
            m_p.setPen(QPen(verb == QLatin1String("weld") ? kDark : kInk, 1));
            m_p.setBrush(verb == QLatin1String("weld") ? kDark : kSteel);
            // drawPolygon joins the last point to the first, so the description need not repeat
            // the first.
            m_p.drawPolygon(pts);
        } else if (verb == QLatin1String("line") || verb == QLatin1String("heavy")) {
            // Square caps carry the ends half a pen's width past their points, so separate strokes
            // that meet at a corner leave no nick there.
            m_p.setPen(QPen(kInk, verb == QLatin1String("heavy") ? 2 : 1, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
            m_p.drawPolyline(pts);
        } else if (verb == QLatin1String("hidden")) {
            m_p.setPen(QPen(kInk, 1, Qt::DashLine));
            m_p.drawPolyline(pts);
        } else if (verb == QLatin1String("centre")) {
            m_p.setPen(QPen(kCentre, 1, Qt::DashDotLine));
            m_p.drawPolyline(pts);
        } else if (verb == QLatin1String("ext")) {
            m_p.setPen(QPen(kDim, 1));
            m_p.drawPolyline(pts);
        } else if (verb == QLatin1String("dim") || verb == QLatin1String("leader")) {
            if (pts.size() != 2) {
                fault = verb + QStringLiteral(" takes two points");
                return false;
            }
            m_p.setPen(QPen(kDim, 1));
            m_p.drawLine(pts[0], pts[1]);
            // The head sits at the second point, so a leader is written from its text towards the
            // thing it points at; a dim gets a second head at its first point.
            arrowHead(m_p, pts[1], pts[0]);
            if (verb == QLatin1String("dim")) arrowHead(m_p, pts[0], pts[1]);
        } else {
            fault = QStringLiteral("unknown drawing: ") + verb;
            return false;
        }
        return true;
    }

    const Description& m_d;
    QPainter& m_p;
};

// The picture as palette indexes, or a null image when a colour strays.
QImage toIndexed(const QImage& drawn) {
    QImage out(drawn.size(), QImage::Format_Indexed8);
    out.setColorTable(kPalette);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            // The palette's entries were made by qRgb and carry full alpha, so the pixel's alpha
            // byte is set before the two are compared as whole numbers.
            const int i = int(kPalette.indexOf(drawn.pixel(x, y) | 0xff000000u));
            // A stray colour, such as smoothing would mix, is refused rather than moved to the
            // nearest entry.
            if (i < 0) return {};
            out.setPixel(x, y, uint(i));
        }
    return out;
}

// Low byte first, as bitmap headers want it, whatever the machine's own order: 3780 is 0x0EC4 and
// goes out as C4 0E, followed by two zero bytes from put32.
void put16(QByteArray& b, quint16 v) {
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}
void put32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

// A Windows bitmap, 8 bits a pixel, run-length coded (BI_RLE8), rows bottom up.
QByteArray rle8Bitmap(const QImage& image) {
    QByteArray data;
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar* row = image.constScanLine(y);
        // Each run is a count and a palette index. The count is one byte, hence the limit of 255,
        // and is at least 1 because a zero count introduces a marker. A white row 300 wide becomes
        // 255,0 and 45,0, then the end marker.
        for (int x = 0; x < image.width();) {
            int n = 1;
            while (x + n < image.width() && n < 255 && row[x + n] == row[x])
                ++n;
            data.append(char(n));
            data.append(char(row[x]));
            x += n;
        }
        data.append('\0');
        data.append(y == 0 ? '\1' : '\0'); // end of line, or of the bitmap
    }
    const int colours = int(kPalette.size());
    // The pixel data follows the 14-byte file header, the 40-byte info header and four bytes a
    // colour: 78 with six colours.
    const quint32 offset = 14 + 40 + 4 * colours;
    QByteArray file;
    file.append("BM");
    put32(file, offset + quint32(data.size()));
    put32(file, 0);
    put32(file, offset);
    put32(file, 40);
    put32(file, quint32(image.width()));
    // A positive height tells readers that the rows run bottom up, which must agree with the loop
    // above.
    put32(file, quint32(image.height()));
    put16(file, 1);
    put16(file, 8);
    put32(file, 1); // BI_RLE8
    put32(file, quint32(data.size()));
    put32(file, 3780); // 96 dots an inch
    put32(file, 3780);
    // The count must be given, since zero would mean a full table of 256 colours.
    put32(file, quint32(colours));
    put32(file, 0);
    for (QRgb c : kPalette) {
        // Bitmap colour tables hold blue, green, red and a spare byte.
        file.append(char(qBlue(c)));
        file.append(char(qGreen(c)));
        file.append(char(qRed(c)));
        file.append('\0');
    }
    file.append(data);
    return file;
}

bool readDescription(QFile& file, Description& d, QString& fault) {
    QTextStream in(&file);
    // Points at the list that takes the next drawing, inside d. Adding a block or picture may move
    // those lists, so each heading sets the pointer again straight after adding.
    QList<Command>* current = nullptr;
    int lineNo = 0;
    while (!in.atEnd()) {
        ++lineNo;
        QString text = in.readLine();
        const int hash = int(text.indexOf(QLatin1Char('#')));
        if (hash >= 0) text.truncate(hash);
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        if (words[0] == QLatin1String("block") && words.size() == 2) {
            // A block heading met a second time goes on adding to the same block.
            current = &d.blocks[words[1]];
        } else if (words[0] == QLatin1String("picture") && words.size() == 4) {
            Description::Picture pic{words[1], words[2].toInt(), words[3].toInt(), {}};
            // toInt gives 0 for a word that is no number, so this catches unreadable sizes too.
            if (pic.width <= 0 || pic.height <= 0) {
                fault = QStringLiteral("line %1: bad size").arg(lineNo);
                return false;
            }
            for (const auto& other : std::as_const(d.pictures))
                if (other.name.compare(pic.name, Qt::CaseInsensitive) == 0) {
                    fault = QStringLiteral("line %1: %2 drawn twice").arg(lineNo).arg(pic.name);
                    return false;
                }
            d.pictures.append(pic);
            current = &d.pictures.last().commands;
        } else if (!current) {
            fault = QStringLiteral("line %1: drawing outside a picture or block").arg(lineNo);
            return false;
        } else {
            // The verb and its values are checked only when the command is drawn, so a mistake in
            // a block that no picture uses goes unreported.
            current->append({words, lineNo});
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: make_accessory_pictures <description> <output folder>\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "cannot open " << file.fileName() << "\n";
        return 1;
    }
    Description d;
    QString fault;
    if (!readDescription(file, d, fault)) {
        err << file.fileName() << ": " << fault << "\n";
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        err << "cannot make " << out.path() << "\n";
        return 1;
    }
    // The first failure ends the run; pictures written before it stay in the folder.
    for (const auto& pic : std::as_const(d.pictures)) {
        QImage drawn(pic.width, pic.height, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            // The inner scope ends the painter before the image's pixels are read. Smoothing is
            // left off, which keeps the drawing to the palette's colours.
            QPainter p(&drawn);
            Drawer drawer(d, p);
            if (!drawer.run(pic.commands, QPoint(), 0, fault)) {
                err << file.fileName() << ": " << pic.name << ": " << fault << "\n";
                return 1;
            }
        }
        const QImage indexed = toIndexed(drawn);
        if (indexed.isNull()) {
            err << pic.name << ": a colour outside the palette\n";
            return 1;
        }
        // QSaveFile puts the new picture in place only at commit, so a failed write leaves the
        // earlier file as it was.
        QSaveFile bmp(out.filePath(pic.name + QStringLiteral(".bmp")));
        if (!bmp.open(QIODevice::WriteOnly) || bmp.write(rle8Bitmap(indexed)) < 0 || !bmp.commit()) {
            err << "cannot write " << bmp.fileName() << "\n";
            return 1;
        }
    }
    QTextStream(stdout) << d.pictures.size() << " pictures written to " << out.path() << "\n";
    return 0;
}
