// Draws the pictures the detailing program ships in its "Pictures" folder
// from their description (dialog_pictures.txt beside this source):
//   make_dialog_pictures <description> <output folder>
// writes one <key>.png per line of the description. Run it with
// QT_QPA_PLATFORM=offscreen after changing a drawing or the description, and
// commit the pictures (detailing/resources/Pictures) with both.
//
// The pictures lie on pure red (255, 0, 0), which the program shows as
// transparent. They are drawn smoothed on a clear ground and then flattened:
// a pixel mostly clear becomes red, any other is laid over the light grey of
// the dialogs, so no pink fringe appears.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const QColor kSteel(58, 84, 120);
const QColor kSteelLight(170, 190, 214);
const QColor kSteelMid(120, 144, 176);
const QColor kInk(32, 40, 52);
const QColor kNotch(214, 122, 36);
const QColor kFace(240, 240, 240);
const QColor kTabGrey(212, 208, 200);
const QColor kTabEdge(128, 128, 128);

// What a description line says of a channel section.
struct Parts {
    bool lipped = true;
    char flanges = 'E'; // E equal, B top deeper, T bottom deeper
    char forming = 'N'; // N none, I in, O out
};

QImage clearImage(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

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
    QImage image = clearImage(75, 75);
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
    QImage image = clearImage(135, 181);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const auto [top, bottom] = flangeDepths(parts.flanges);
    const bool endOnLeft = end != 'R';
    const double endX = endOnLeft ? 14 : 121, innerX = endOnLeft ? 130 : 5;
    const double formX = endOnLeft ? 60 : 75;
    const double y0 = 30, y1 = 150;
    const double change = parts.forming == 'I' ? 14 : parts.forming == 'O' ? -14 : 0;
    // The web, bounded by its two flanges.
    QPolygonF web{QPointF(innerX, y0),        QPointF(formX, y0), QPointF(endX, y0 + change),
                  QPointF(endX, y1 - change), QPointF(formX, y1), QPointF(innerX, y1)};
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
    p.drawPolygon(QPolygonF{QPointF(innerX, y0), QPointF(formX, y0), QPointF(endX, y0 + change),
                            QPointF(endX, y0 + change - topBand), QPointF(formX, y0 - topBand),
                            QPointF(innerX, y0 - topBand)});
    p.drawPolygon(QPolygonF{QPointF(innerX, y1), QPointF(formX, y1), QPointF(endX, y1 - change),
                            QPointF(endX, y1 - change + bottomBand), QPointF(formX, y1 + bottomBand),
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
    QImage image = clearImage(332, 181);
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

// A datum tab's border: a tab hanging under the bar picture, its sides
// slanting in. The shown (white) tab opens into the picture above; the
// others are grey, closed along the top, and leave the shared side to a
// white neighbour, which lies in front.
QImage drawTab(const QString& left, const QString& self, const QString& right) {
    const int w = 73, h = 20, slant = 6;
    QImage image = clearImage(w, h);
    QPainter p(&image);
    const bool white = self == QLatin1String("white");
    QPolygon shape{QPoint(0, 0), QPoint(w - 1, 0), QPoint(w - 1 - slant, h - 1), QPoint(slant, h - 1)};
    p.setPen(Qt::NoPen);
    p.setBrush(white ? QColor(Qt::white) : kTabGrey);
    p.drawPolygon(shape);
    p.setPen(QPen(kTabEdge, 1));
    p.drawLine(slant, h - 1, w - 1 - slant, h - 1);
    if (!white) p.drawLine(0, 0, w - 1, 0);
    if (left != QLatin1String("white")) p.drawLine(0, 0, slant, h - 1);
    if (right != QLatin1String("white")) p.drawLine(w - 1, 0, w - 1 - slant, h - 1);
    if (white) {
        // A shadow inside the bottom edge, so the shown tab stands forward.
        p.setPen(QPen(kInk, 1));
        p.drawLine(slant, h - 1, w - 1 - slant, h - 1);
    }
    return image;
}

QImage drawCaption(const QString& text, bool bold) {
    QImage image = clearImage(60, 14);
    QPainter p(&image);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(bold);
    // Drawn crisp: smoothed strokes this thin are mostly less than half
    // covered, and flattening would drop them (the r of "Bar", the 4 of "3-4").
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// Onto pure red: a pixel less than half covered is red, any other is laid
// over the dialogs' grey.
QImage flatten(const QImage& drawn) {
    QImage out(drawn.size(), QImage::Format_RGB32);
    const QImage src = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = src.pixel(x, y);
            const int a = qAlpha(c);
            if (a < 128) {
                out.setPixel(x, y, qRgb(255, 0, 0));
                continue;
            }
            auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a)) / 255; };
            out.setPixel(
                x, y,
                qRgb(mix(qRed(c), kFace.red()), mix(qGreen(c), kFace.green()), mix(qBlue(c), kFace.blue())));
        }
    return out;
}

char letterOf(const QString& word, const QHash<QString, char>& letters, bool& ok) {
    if (!letters.contains(word)) ok = false;
    return letters.value(word, '?');
}

// One description line's picture; a null image and a reason when it does not read.
QImage drawLine(const QStringList& w, QString& fault) {
    static const QHash<QString, char> lips{{"lipped", 'L'}, {"plain", 'U'}};
    static const QHash<QString, char> flanges{{"equal", 'E'}, {"top-deeper", 'B'}, {"bottom-deeper", 'T'}};
    static const QHash<QString, char> formings{{"none", 'N'}, {"in", 'I'}, {"out", 'O'}};
    static const QHash<QString, char> ends{{"left", 'L'}, {"right", 'R'}, {"both", 'B'}};
    bool ok = true;
    const QString kind = w.value(1);
    if (kind == QLatin1String("button") && w.size() == 5) {
        const Parts parts{letterOf(w[2], lips, ok) == 'L', letterOf(w[3], flanges, ok),
                          letterOf(w[4], formings, ok)};
        if (ok) return drawButton(parts);
    } else if (kind == QLatin1String("profile") && w.size() == 7) {
        const bool compound = w[2] == QLatin1String("compound");
        ok = compound || w[2] == QLatin1String("single");
        const Parts parts{letterOf(w[3], lips, ok) == 'L', letterOf(w[4], flanges, ok),
                          letterOf(w[6], formings, ok)};
        const char end = letterOf(w[5], ends, ok);
        if (ok) return drawProfile(parts, end, compound);
    } else if (kind == QLatin1String("web") && w.size() == 3) {
        const bool lipped = letterOf(w[2], lips, ok) == 'L';
        if (ok) return drawWeb(lipped);
    } else if (kind == QLatin1String("tab") && w.size() == 5) {
        QHash<QString, QString> colours;
        for (int i = 2; i < 5; ++i) {
            const QStringList pair = w[i].split(QLatin1Char('='));
            const QString colour = pair.value(1);
            if (pair.size() != 2 || (colour != "white" && colour != "grey" && colour != "-")) ok = false;
            colours.insert(pair.value(0), colour);
        }
        if (ok && colours.size() == 3 && colours.contains("self"))
            return drawTab(colours.value("left"), colours.value("self"), colours.value("right"));
    } else if (kind == QLatin1String("caption") && w.size() == 4) {
        if (w[3] == QLatin1String("plain") || w[3] == QLatin1String("bold"))
            return drawCaption(w[2], w[3] == QLatin1String("bold"));
    }
    fault = QStringLiteral("cannot read: ") + w.join(QLatin1Char(' '));
    return {};
}

// A line's words; a quoted word may hold spaces.
QStringList wordsOf(const QString& line) {
    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    QStringList words;
    for (auto it = word.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return words;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: make_dialog_pictures <description> <output folder>\n";
        return 2;
    }
    QFile description(QString::fromLocal8Bit(argv[1]));
    if (!description.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "cannot open " << description.fileName() << "\n";
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        err << "cannot make " << out.path() << "\n";
        return 1;
    }
    int written = 0, lineNo = 0;
    QTextStream in(&description);
    while (!in.atEnd()) {
        ++lineNo;
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList words = wordsOf(line);
        QString fault;
        const QImage picture = drawLine(words, fault);
        if (picture.isNull()) {
            err << description.fileName() << ":" << lineNo << ": " << fault << "\n";
            return 1;
        }
        const QString file = out.filePath(words[0] + QStringLiteral(".png"));
        if (!flatten(picture).save(file, "PNG")) {
            err << "cannot write " << file << "\n";
            return 1;
        }
        ++written;
    }
    QTextStream(stdout) << written << " pictures written to " << out.path() << "\n";
    return 0;
}
