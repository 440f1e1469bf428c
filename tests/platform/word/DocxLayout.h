#pragma once
// Lays out the tabbed lines of a Word document as a word processor does, with
// the metrics of the fonts that stand in for the document's (the Liberation
// fonts for Arial and Times New Roman), and says where a column overflows: a
// text that runs past the tab stop its next tab was meant to reach (so that
// tab goes on to a later stop and the line's columns shift), a line that runs
// past the right margin, or a part of the layout the document leaves to the
// reader (no styles part, no font, a tab with no stop of its own).
#include "tests/platform/word/TemplateFixture.h"

#include <map>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <QXmlStreamReader>

namespace wordtest {

class DocxLayout {
public:
    // The least room, in twips, between a text and the stop it tabs to.
    static constexpr double kGap = 40;

    explicit DocxLayout(const QByteArray& docx) : m_docx(docx) {}

    // One line per fault; empty when every tabbed line fits.
    QStringList faults() {
        m_faults.clear();
        m_at.clear();
        if (!readStyles()) return m_faults;
        readSettings();
        for (const char* part : {"word/document.xml", "word/header1.xml"})
            layOut(QLatin1String(part));
        return m_faults;
    }

    // Where, after faults(), each text of the body starts on its line, or a bookmark
    // (named in brackets: "[Name]") stands, in twips from the left margin, in order.
    QList<double> at(const QString& textOrBookmark) const {
        QList<double> places;
        for (const auto& [what, x] : m_at)
            if (what == textOrBookmark) places << x;
        return places;
    }

    // The Liberation font that stands in for a document font, or empty.
    static QString standIn(const QString& family, bool bold) {
        const QString folder = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
        const QString style = bold ? QStringLiteral("Bold") : QStringLiteral("Regular");
        if (family == QLatin1String("Arial")) return folder + "LiberationSans-" + style + ".ttf";
        if (family == QLatin1String("Times New Roman")) return folder + "LiberationSerif-" + style + ".ttf";
        return {};
    }

private:
    struct Run {
        bool bold = false;
        double size = 0; // half-points
    };

    bool readStyles() {
        const QByteArray styles = partOf(m_docx, QStringLiteral("word/styles.xml"));
        if (styles.isEmpty()) {
            m_faults << QStringLiteral("no styles part: the reader chooses the font and its size");
            return false;
        }
        QXmlStreamReader xml(styles);
        bool inDefaults = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("w:rPrDefault"))
                inDefaults = true;
            if (xml.isEndElement() && xml.qualifiedName() == QLatin1String("w:rPrDefault"))
                inDefaults = false;
            if (!inDefaults || !xml.isStartElement()) continue;
            const auto a = xml.attributes();
            if (xml.qualifiedName() == QLatin1String("w:rFonts")) {
                m_family = a.value(QLatin1String("w:ascii")).toString();
                if (a.value(QLatin1String("w:hAnsi")) != m_family)
                    m_faults << QStringLiteral("the default font differs for Latin text: %1")
                                    .arg(a.value(QLatin1String("w:hAnsi")));
            }
            if (xml.qualifiedName() == QLatin1String("w:sz"))
                m_size = a.value(QLatin1String("w:val")).toDouble();
        }
        if (standIn(m_family, false).isEmpty() || !QFile::exists(standIn(m_family, false)))
            m_faults << QStringLiteral("no default font with metrics to hand: \"%1\"").arg(m_family);
        if (m_size <= 0) m_faults << QStringLiteral("no default font size");
        return m_faults.isEmpty();
    }

    void readSettings() {
        const QByteArray settings = partOf(m_docx, QStringLiteral("word/settings.xml"));
        QXmlStreamReader xml(settings);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("w:defaultTabStop"))
                m_defaultTab = xml.attributes().value(QLatin1String("w:val")).toDouble();
        }
    }

    double width(const QString& text, const Run& run) {
        const QString key = QStringLiteral("%1/%2").arg(run.bold).arg(run.size);
        auto it = m_fonts.find(key);
        if (it == m_fonts.end())
            // A pixel size of the size in twips gives advances in twips.
            it = m_fonts.insert(key,
                                QRawFont(standIn(m_family, run.bold), run.size * 10, QFont::PreferNoHinting));
        const QList<quint32> glyphs = it->glyphIndexesForString(text);
        double w = 0;
        for (const QPointF& advance : it->advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances))
            w += advance.x();
        return w;
    }

    // The section's text width, for the body's lines.
    double textWidth(const QByteArray& body) const {
        QXmlStreamReader xml(body);
        double page = 0, left = 0, right = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            const auto a = xml.attributes();
            if (xml.qualifiedName() == QLatin1String("w:pgSz"))
                page = a.value(QLatin1String("w:w")).toDouble();
            if (xml.qualifiedName() == QLatin1String("w:pgMar")) {
                left = a.value(QLatin1String("w:left")).toDouble();
                right = a.value(QLatin1String("w:right")).toDouble();
            }
        }
        return page - left - right;
    }

    void layOut(const QString& part) {
        const QByteArray bytes = partOf(m_docx, part);
        const double pageText = textWidth(partOf(m_docx, QStringLiteral("word/document.xml")));
        QXmlStreamReader xml(bytes);
        int paragraph = 0;
        int cellDepth = 0;
        // The paragraph in hand.
        QList<double> stops;
        double x = 0;
        int tabsOnLine = 0;
        bool tabbed = false;
        QString shown;
        Run run;
        bool inRunProps = false;
        const auto fault = [&](const QString& what) {
            m_faults
                << QStringLiteral("%1, paragraph %2 \"%3\": %4").arg(part).arg(paragraph).arg(shown, what);
        };
        const auto endOfLine = [&] {
            // A cell's text may wrap within its cell; a tabbed line of the body may not.
            if (tabbed && cellDepth == 0 && x > pageText)
                fault(QStringLiteral("runs to %1, past the right margin at %2").arg(qRound(x)).arg(pageText));
            x = 0;
            tabsOnLine = 0;
        };
        while (!xml.atEnd()) {
            xml.readNext();
            const QStringView name = xml.qualifiedName();
            if (xml.isStartElement()) {
                const auto a = xml.attributes();
                if (name == QLatin1String("w:tc")) {
                    ++cellDepth;
                } else if (name == QLatin1String("w:p")) {
                    ++paragraph;
                    stops.clear();
                    x = 0;
                    tabsOnLine = 0;
                    tabbed = false;
                    shown.clear();
                } else if (name == QLatin1String("w:tab") && a.hasAttribute(QLatin1String("w:pos"))) {
                    if (a.value(QLatin1String("w:val")) != QLatin1String("left"))
                        m_faults << QStringLiteral("%1, paragraph %2: a tab stop that is not left-aligned")
                                        .arg(part)
                                        .arg(paragraph);
                    stops << a.value(QLatin1String("w:pos")).toDouble();
                    std::sort(stops.begin(), stops.end());
                } else if (name == QLatin1String("w:r")) {
                    run = Run{false, m_size};
                } else if (name == QLatin1String("w:rPr")) {
                    inRunProps = true;
                } else if (inRunProps && name == QLatin1String("w:b")) {
                    run.bold = a.value(QLatin1String("w:val")) != QLatin1String("0");
                } else if (inRunProps && name == QLatin1String("w:sz")) {
                    run.size = a.value(QLatin1String("w:val")).toDouble();
                } else if (inRunProps && name == QLatin1String("w:rFonts")) {
                    fault(QStringLiteral("a run sets a font of its own"));
                } else if (name == QLatin1String("w:bookmarkStart")) {
                    if (cellDepth == 0 && part == QLatin1String("word/document.xml"))
                        m_at.append({u'[' + a.value(QLatin1String("w:name")).toString() + u']', x});
                } else if (name == QLatin1String("w:t")) {
                    const QString text = xml.readElementText();
                    if (cellDepth == 0 && part == QLatin1String("word/document.xml")) m_at.append({text, x});
                    shown += text;
                    x += width(text, run);
                } else if (name == QLatin1String("w:tab")) {
                    shown += u'\u2192';
                    tabbed = true;
                    // Where the tab was meant to go: the stop of its place on the line.
                    const int meant = tabsOnLine++;
                    if (meant >= stops.size()) {
                        fault(QStringLiteral("tab %1 has no tab stop of its own").arg(meant + 1));
                        x = (std::floor(x / m_defaultTab) + 1) * m_defaultTab;
                        continue;
                    }
                    if (x + kGap > stops[meant])
                        fault(
                            QStringLiteral("the text before tab %1 ends at %2, past its stop at %3 (less %4)")
                                .arg(meant + 1)
                                .arg(qRound(x))
                                .arg(stops[meant])
                                .arg(kGap));
                    x = std::max(x, stops[meant]);
                } else if (name == QLatin1String("w:br")) {
                    shown += u'|';
                    endOfLine();
                }
            } else if (xml.isEndElement()) {
                if (name == QLatin1String("w:rPr")) inRunProps = false;
                if (name == QLatin1String("w:tc")) --cellDepth;
                if (name == QLatin1String("w:p")) endOfLine();
            }
        }
    }

    QByteArray m_docx;
    QStringList m_faults;
    QList<QPair<QString, double>> m_at;
    QString m_family;
    double m_size = 0;
    double m_defaultTab = 720;
    QHash<QString, QRawFont> m_fonts;
};

} // namespace wordtest
