/*
 * Builds a fixed-size window of five labels, a thin edge and an OK button, then lays it out again
 * from the real texts. The constructor's positions are provisional: the first showing runs
 * Form_Load, which stacks the paragraphs, puts OK below them and fits the window's height.
 * Positions are in twips, turned into pixels as they are applied.
 */
#include "framework/frmDisclaimer.h"

#include "framework/clsHaldor.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQUnits.h"

#include <cmath>
#include <QFrame>
#include <QPushButton>

namespace {
constexpr int kDesignWidth = 7410;
constexpr int kDesignHeight = 3585;
constexpr int kTextLeft = 240;
} // namespace

frmDisclaimer::frmDisclaimer(QWidget* parent)
    : frmDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmDisclaimer"));
    setWindowTitle(QStringLiteral("Disclaimer"));
    setFont(rqfonts::msSansSerif());
    setFixedSize(rqunits::twipsRect(0, 0, kDesignWidth, kDesignHeight).size());

    // Without a title bar the window still shows the edge of a dialog.
    auto* edge = new QFrame(this);
    edge->setObjectName(QStringLiteral("edge"));
    edge->setFrameStyle(QFrame::Box | QFrame::Plain);
    edge->setLineWidth(1);
    QPalette line = edge->palette();
    // A plain frame is drawn in the WindowText colour, so the softer Mid shade is put there.
    line.setColor(QPalette::WindowText, line.color(QPalette::Mid));
    edge->setPalette(line);
    edge->setGeometry(rect());
    // Kept beneath its siblings, as the frame covers the whole window.
    edge->lower();

    const int tops[] = {120, 480, 1200, 1740, 2700};
    for (int i = 0; i < 5; ++i) {
        auto* label = new RQ2Label(this);
        label->setObjectName(QStringLiteral("lblArray(%1)").arg(i));
        label->setFont(rqfonts::msSansSerif(8.25, true));
        label->setBackStyle(0);
        rqunits::place(label, 75, tops[i], 870, 195);
        lblArray.append(label);
    }
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setDefault(true);
    rqunits::place(cmdOK, 3140, 3120, 1215, 375);
    rqfrm = new RQForm(this);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Reads m_texts once, so the texts must be filled before the first showing.
void frmDisclaimer::Form_Load() {
    setWindowTitle(QString());
    double bottom = 0;
    for (int i = 0; i < 5; ++i) {
        RQ2Label* label = lblArray[i];
        label->setAutoSize(true);
        label->setWordWrapOn(true);
        // Suppose the first paragraph is 26 pixels high at 15 twips a pixel: it ends at 90 + 390 =
        // 480 and the next starts at 600.
        const double top = i == 0 ? 90 : bottom + 120;
        // A margin on either side, so that no text runs to the window's edge.
        rqunits::place(label, kTextLeft, top, kDesignWidth - 2 * kTextLeft, 195);
        label->setCaption(m_texts[i]);
        // The height is read only once the caption is in. A blank paragraph leaves bottom alone,
        // so the next one takes its place without a gap.
        if (!m_texts[i].trimmed().isEmpty())
            bottom = std::round(top + label->height() * rqunits::twipsPerPixel());
    }
    const int okTop = int(bottom) + 150;
    rqunits::place(cmdOK, 3140, okTop, 1215, 375);
    // With every text blank, okTop is 150 and the height 735.
    const int height = okTop + 375 + 210;
    setFixedSize(rqunits::toPixels(kDesignWidth), rqunits::toPixels(height));
    // The edge still has the constructor's size; rect() gives the new one only after setFixedSize.
    if (auto* edge = findChild<QFrame*>(QStringLiteral("edge"), Qt::FindDirectChildrenOnly))
        edge->setGeometry(rect());

    clsHaldor& haldor = Haldor();
    haldor.SetUpForm(rqfrm, {.width = kDesignWidth, .height = height, .lastPosition = false});
}
