// The datum tabs under the section picture: which show, the border picture
// each takes, the fallback to the whole bar, and their right-aligned places.
#include "platform/drawing/ProgramPictures.h"
#include "SVEntryWorld.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

namespace sventry {
namespace {

struct TabCase {
    const char* name;
    qint16 span, overhang, shown;
    // Border key of each tab 0-5; "" where the tab takes none.
    std::array<const char*, 6> border;
    std::array<bool, 6> visible;
};

class SVEntryDatumTabs : public World {};

TEST_F(SVEntryDatumTabs, BordersFollowTheShownTabAndItsNeighbours) {
    const TabCase cases[] = {
        {"triple, both, 2-3 shown",
         2,
         3,
         3,
         {"L_GG", "M_GGG", "M_GGW", "M_GWG", "M_WGG", "R_GG"},
         {true, true, true, true, true, true}},
        {"single, none, bar shown",
         0,
         0,
         0,
         {"L_WG", "", "R_WG", "", "", ""},
         {true, false, true, false, false, false}},
        {"single, left, 1-2 shown",
         0,
         1,
         2,
         {"L_GG", "M_GGW", "R_GW", "", "", ""},
         {true, true, true, false, false, false}},
        {"nothing chosen", -1, -1, 0, {"M_W", "", "", "", "", ""}, {true, false, false, false, false, false}},
        // The hidden 3-4 tab lies between the right group's first and last.
        {"double, right, bar shown",
         1,
         2,
         0,
         {"L_WG", "", "M_WGG", "M_GGG", "M_GGG", "R_GG"},
         {true, false, true, true, false, true}},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.name);
        makeEntry(false);
        entry->setBuffer_SpanType(c.span);
        entry->setBuffer_Overhang(c.overhang);
        entry->setDisplayDatum(c.shown);
        const SVEntry::DatumTabLook look = entry->DatumTabs();
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(look.border[i], QLatin1String(c.border[i])) << "tab " << i;
            EXPECT_EQ(look.visible[i], c.visible[i]) << "tab " << i;
        }
    }
}

TEST_F(SVEntryDatumTabs, AShownSegmentThatGoesFallsBackToTheWholeBarBeforeDrawing) {
    entry->setBuffer_SpanType(0);
    entry->setBuffer_Overhang(3);
    entry->setDisplayDatum(5);
    QSignalSpy tabs(entry.get(), &SVEntry::displayDatumChanged);
    QList<qint16> shownWhenDrawn;
    QObject::connect(entry.get(), &SVEntry::previewRequested,
                     [&] { shownWhenDrawn << entry->DisplayDatum(); });
    entry->setBuffer_Overhang(0);
    entry->sDisplayPreview();
    EXPECT_EQ(entry->DisplayDatum(), 0);
    ASSERT_EQ(shownWhenDrawn.size(), 1); // one drawing: the fallback's own redraw is held
    EXPECT_EQ(shownWhenDrawn[0], 0);
    EXPECT_EQ(tabs.size(), 1);
}

TEST_F(SVEntryDatumTabs, ACompoundBarHidesEveryTabAndKeepsTheShownDatum) {
    entry->setBuffer_SpanType(1);
    entry->setBuffer_Overhang(0);
    entry->setDisplayDatum(3);
    entry->setBuffer_Compound(true);
    entry->setBuffer_SpanType(0);
    entry->sDisplayPreview();
    const SVEntry::DatumTabLook look = entry->DatumTabs();
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(look.visible[i]);
        EXPECT_TRUE(look.border[i].isEmpty());
    }
    EXPECT_EQ(entry->DisplayDatum(), 3);
}

TEST_F(SVEntryDatumTabs, VisibleTabsStandEdgeToEdgeEndingAtThePicturesRightEdge) {
    SVEntry::DatumTabLook look;
    look.visible = {true, false, true, true, false, true};
    const std::array<int, 6> widths{73, 50, 61, 58, 40, 66};
    const std::array<int, 6> lefts = EntryDatumTabs::Lefts(look, 1000, widths);
    EXPECT_EQ(lefts[5], 1000 - 66);
    EXPECT_EQ(lefts[3], lefts[5] - 58);
    EXPECT_EQ(lefts[2], lefts[3] - 61);
    EXPECT_EQ(lefts[0], lefts[2] - 73);
    EXPECT_EQ(lefts[1], -1); // hidden tabs keep their place
    EXPECT_EQ(lefts[4], -1);
}

// The captions ship as pictures: every stroke of each tab's text, drawn crisp
// at the caption's size, must be ink in its picture (smoothed thin strokes
// once fell away when the pictures were flattened onto their red ground).
TEST(DatumTabCaptions, EachPictureShowsEveryStrokeOfItsText) {
    static const char* const texts[] = {"Bar", "O/H", "1-2", "2-3", "3-4", "O/H"};
    for (qint16 tab = 0; tab < 6; ++tab)
        for (bool bold : {false, true}) {
            const QString key = EntryDatumTabs::Picture(tab, bold);
            SCOPED_TRACE(key.toStdString());
            const QImage shipped = ProgramPictures::Picture(key);
            ASSERT_EQ(shipped.size(), QSize(60, 14));
            QImage crisp(shipped.size(), QImage::Format_ARGB32);
            crisp.fill(Qt::transparent);
            QPainter p(&crisp);
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(11);
            font.setBold(bold);
            font.setStyleStrategy(QFont::NoAntialias);
            p.setFont(font);
            p.drawText(crisp.rect(), Qt::AlignCenter, QString::fromLatin1(texts[tab]));
            p.end();
            int strokes = 0, lost = 0;
            for (int y = 0; y < crisp.height(); ++y)
                for (int x = 0; x < crisp.width(); ++x)
                    if (qAlpha(crisp.pixel(x, y)) > 0) {
                        ++strokes;
                        lost += qAlpha(shipped.pixel(x, y)) == 0;
                    }
            EXPECT_GT(strokes, 20);
            EXPECT_EQ(lost, 0);
        }
}

} // namespace
} // namespace sventry
