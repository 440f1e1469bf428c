#pragma once
// The row of datum tabs under a bar's picture in the windows of a bar on
// supports: six labels (picDatumTab) each holding a caption (imgDatumTab),
// shown and bordered as the core's look says with the shipped pictures
// (ProgramPictures), the shown tab's caption bold,
// placed edge to edge ending at the picture's right edge. A click on a tab or
// its caption is passed on as clicked; the window hands it to its core.
#include "detailing/entry/EntryDatumTabs.h"

#include <QList>
#include <QObject>

class QLabel;
class QWidget;

class DatumTabStrip : public QObject {
    Q_OBJECT
public:
    // The six tabs, made on parent (the window) at the given top, in twips,
    // each widthTwips wide and heightTwips high; hidden until shown.
    DatumTabStrip(QWidget* parent, int topTwips, int widthTwips, int heightTwips);

    QList<QLabel*> picDatumTab;
    QList<QLabel*> imgDatumTab;

    // Shows the tabs the look makes visible with their border pictures, the
    // shown one's caption bold.
    void showLook(const EntryDatumTabs::Look& look, qint16 shown);
    // The tab last shown as the one drawn.
    qint16 Shown() const { return m_shown; }
    void hideAll();
    // The visible tabs, edge to edge, the last ending at rightEdge (pixels of
    // the window), their tops at top.
    void place(const EntryDatumTabs::Look& look, int rightEdge, int top);

Q_SIGNALS:
    void clicked(qint16 tab);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint16 m_shown = 0;
};
