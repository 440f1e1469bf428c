/*
 * Builds the controls shared by design windows and ties them to the core the window owns. Signals
 * from the core drive the caption, the results sheet and the range option, while changes in
 * registered fields go back to the core's Edited. addField only records a field with its help
 * text; SetUpHelpLine later walks that record, so a field registered after it gets no help.
 * Closing ends in closeEvent, which tells the core once and sets the flag that LetPendingRun
 * reads.
 */
#include "design/forms/frmDesignForm.h"

#include "design/engine/DesignVocabulary.h"
#include "framework/BusyWork.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {
// How far the shadow stands out below and right of the sheet.
constexpr int kShadowOffset = 4;
} // namespace

frmDesignForm::frmDesignForm(std::unique_ptr<DesignFormFrame> core, QWidget* parent)
    : QWidget(parent), m_core(std::move(core)) {
    setObjectName(m_core->Name());
    setWindowTitle(m_core->Caption());
    setAttribute(Qt::WA_DeleteOnClose);
    connect(m_core.get(), &DesignFormFrame::CaptionChanged, this, [this](const QString& caption) {
        setWindowTitle(caption);
        // The frame exists only once the window sits in an MDI area, so it is looked up at each
        // change instead of being kept from construction.
        if (QMdiSubWindow* frame = subWindow()) frame->setWindowTitle(caption);
    });

    pnlResults = new QWidget(this);
    pnlResults->setObjectName(QStringLiteral("pnlResults"));
    // A plain child widget paints no background of its own; without this flag the grey set below
    // would not show.
    pnlResults->setAutoFillBackground(true);
    QPalette grey = pnlResults->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pnlResults->setPalette(grey);
    picShadow = new QFrame(pnlResults);
    picShadow->setObjectName(QStringLiteral("picShadow"));
    picShadow->setAutoFillBackground(true);
    QPalette dark = picShadow->palette();
    dark.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    picShadow->setPalette(dark);
    picResultsSheet = new QFrame(pnlResults);
    picResultsSheet->setObjectName(QStringLiteral("picResultsSheet"));
    picResultsSheet->setAutoFillBackground(true);
    picResultsSheet->setFrameShape(QFrame::Box);
    QPalette white = picResultsSheet->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    picResultsSheet->setPalette(white);
    // No layout places the two pictures: eventFilter sets their geometry whenever the panel is
    // shown or resized. They stay hidden until the core's signal reaches showSheet.
    pnlResults->installEventFilter(this);
    picShadow->hide();
    picResultsSheet->hide();

    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // If the waiting events have already closed the window, this stops here, as the window may
        // no longer exist.
        if (LetPendingRun()) Unload();
    });

    if (m_core->traits().HasRange) {
        fraRange = new QGroupBox(QStringLiteral("&Range"), this);
        fraRange->setObjectName(QStringLiteral("fraRange"));
        const char* captions[] = {"Dedezar", "Extended", "Special "};
        // With Special the tops are 210, 480 and 750; without it the two options stand at 300 and
        // 630 and the third is hidden.
        const bool special = DesignFormFrame::SpecialRangeShown();
        // Tops in twips within the frame: three options when Special is offered, else two.
        const int tops[] = {special ? 210 : 300, special ? 480 : 630, 750};
        for (int i = 0; i < 3; ++i) {
            auto* option = new QRadioButton(QLatin1String(captions[i]), fraRange);
            option->setObjectName(QStringLiteral("optArray_%1").arg(i));
            option->setEnabled(false);
            option->move(rqunits::toPixels(120), rqunits::toPixels(tops[i]));
            option->adjustSize();
            optArray[size_t(i)] = option;
        }
        // The third option is made even when it is not offered, so optArray holds three valid
        // pointers and showRange can check any of them.
        optArray[2]->setVisible(special);
        fraRange->setEnabled(false);
        fraRange->setMinimumSize(rqunits::toPixels(1500), rqunits::toPixels(special ? 1050 : 1000));
        // Connected only in this branch, so showRange is not reached in a window whose optArray is
        // still null.
        connect(m_core.get(), &DesignFormFrame::RangeOptionChanged, this, &frmDesignForm::showRange);
    }

    rqfrm = new RQForm(this);
    connect(m_core.get(), &DesignFormFrame::ResultsSheetVisibleChanged, this, &frmDesignForm::showSheet);
}

frmDesignForm::~frmDesignForm() = default;

void frmDesignForm::showSheet(bool visible) {
    picShadow->setVisible(visible);
    picResultsSheet->setVisible(visible);
}

void frmDesignForm::showRange(const QString& range) {
    // The word's place in the vocabulary serves directly as the option's index, so the vocabulary
    // and the captions must keep the same order. An unknown word gives -1 and leaves the checked
    // option as it was. Checking one option clears the others, as they share a parent.
    const int index = DesignVocabulary::Range().indexOf(range);
    if (index >= 0) optArray[size_t(index)]->setChecked(true);
}

bool frmDesignForm::eventFilter(QObject* watched, QEvent* event) {
    // The sheet fills the panel but for the shadow's offset; the shadow lies beneath it.
    if (watched == pnlResults && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // A panel of 400 by 200 pixels gives a sheet of 380 by 180 at (8, 8). The shadow has the
        // same size at (12, 12), so it ends 8 pixels short of the panel's right and bottom edges.
        const QRect inner = pnlResults->rect().adjusted(8, 8, -8 - kShadowOffset, -8 - kShadowOffset);
        picResultsSheet->setGeometry(inner);
        picShadow->setGeometry(inner.translated(kShadowOffset, kShadowOffset));
        picShadow->lower();
    }
    return QWidget::eventFilter(watched, event);
}

void frmDesignForm::SetUpWindowPosition(int defaultPosition, const QString& sectionName) {
    RQForm::Setup setup;
    // Qt sets WA_Resized after an explicit resize; before that, size() is just the default of a
    // widget not yet laid out. A derived window that wants its own size must therefore resize
    // before calling this.
    const QSize designed = size().isValid() && testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    setup.DefaultHeight = rqunits::toTwips(designed.height());
    setup.DefaultWidth = rqunits::toTwips(designed.width());
    setup.DefaultPosition = defaultPosition;
    setup.DefaultWindowState = 0;
    setup.MoveCursorToDefault = false;
    setup.HelpLine = Haldor().HelpLine();
    setup.WindowFlag = false;
    setup.PathToWindowPositionsINI = Haldor().PathToWindowPositionsINI();
    setup.SectionName = sectionName;
    setup.StartAtLastSize = false;
    setup.StartAtLastPosition = Haldor().SaveWindowPositions();
    rqfrm->setUp(setup);
    rqfrm->setChildWindow(true);
}

void frmDesignForm::addField(RQTextBox* box, const QString& helpText) {
    m_fields << box;
    m_helpTexts.insert(box, helpText);
    connect(box, &RQTextBox::Change, m_core.get(), &DesignFormFrame::Edited);
}

void frmDesignForm::addField(RQComboBox* list) {
    m_fields << list;
    // The text is the same for lists, yet it is stored per field so that SetUpHelpLine can treat
    // boxes and lists alike.
    m_helpTexts.insert(list, DesignFormFrame::ListHelpText());
    connect(list, &RQComboBox::Change, m_core.get(), &DesignFormFrame::Edited);
}

void frmDesignForm::SetUpHelpLine() {
    RQHelpLine* line = Haldor().HelpLine();
    const QString fallback = line ? line->DefaultText() : QString();
    for (QWidget* field : std::as_const(m_fields)) {
        const QString text =
            DesignFormFrame::HelpText(m_helpTexts.value(field), field->objectName(), fallback);
        // The record holds plain widgets, so the cast finds which kind each one is before its
        // setters are called.
        if (auto* box = qobject_cast<RQTextBox*>(field)) {
            box->setHelpLine(line);
            box->setHelpText(text);
        } else if (auto* list = qobject_cast<RQComboBox*>(field)) {
            list->setHelpLine(line);
            list->setHelpText(text);
        }
    }
}

void frmDesignForm::SetUpNumber(RQTextBox* box, const QString& format, const QString& mask,
                                bool signedAllowed) {
    box->setNumericFormat(true);
    box->setSignAllowed(signedAllowed);
    box->setFormat(format);
    box->setInputMask(mask);
    box->setAlignment(1);
}

void frmDesignForm::addFocusPair(RQTextBox* a, RQTextBox* b) {
    const auto pair = [](RQTextBox* self, RQTextBox* partner) {
        // The partner is the connection's context object, so the link ends when the partner is
        // destroyed. Leaving the box puts the partner back to 1.
        connect(self, &RQTextBox::GotFocus, partner, [partner] { partner->setFocusBy(3); });
        connect(self, &RQTextBox::LostFocus, partner, [partner] { partner->setFocusBy(1); });
    };
    pair(a, b);
    pair(b, a);
}

bool frmDesignForm::LetPendingRun() {
    // Closed by what ran, the window may be deleted too before they return.
    const QPointer<frmDesignForm> self(this);
    BusyWork::letEventsThrough();
    // The pointer is tested first: once the window is deleted, m_unloaded must not be read. For
    // the same reason a caller must touch no member after false.
    return self && !m_unloaded;
}

QMdiSubWindow* frmDesignForm::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void frmDesignForm::Unload() {
    // Closing an MDI frame closes the widget inside it, so closeEvent runs on this path too.
    if (QMdiSubWindow* frame = subWindow())
        frame->close();
    else
        close();
}

void frmDesignForm::closeEvent(QCloseEvent* event) {
    // The flag is set before the core is told, so a second close, even one arriving during the
    // core's Unload, does not unload it again.
    if (!m_unloaded) {
        m_unloaded = true;
        QMdiSubWindow* frame = subWindow();
        const QMdiArea* area = frame ? frame->mdiArea() : nullptr;
        // Inside an MDI area the window counts as active when its frame is the area's active
        // child; elsewhere the window's own activation decides.
        const bool active = area ? area->activeSubWindow() == frame : isActiveWindow();
        m_core->Unload(active);
    }
    // The close is accepted without condition, and WA_DeleteOnClose then deletes the window
    // together with its core.
    event->accept();
}
