/*
 * Runs the modal dialog that edits the forming and notches of both bar ends. The constructor
 * copies the entry's values into a CEEntry, creates and loads the controls, and connects their
 * signals last. After that a click, a list choice or typed text writes one value to the CEEntry
 * and calls Refresh, which copies the whole state back to the controls, so dependent boxes follow
 * without the handlers knowing the rules. The pictures keep no state and ask the core for their
 * key when they paint. OK stores the core's values once they pass the check, and Ask returns them
 * to the caller.
 */
#include "detailing/selvac/frmCEEntry.h"

#include "detailing/selvac/CEPictures.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"

#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

using rqunits::toPixels;

namespace {

// The captions of the check boxes and the notch lists need more room than the
// design gave them in today's fonts: the lists and everything under them sit
// one row lower, the check boxes keeping the row under the forming buttons.
constexpr int kRow = 26;

// Design measures go in, pixels come out. kRow is already in pixels, so callers add it with
// translated() after the conversion and never to the arguments.
QRect twips(int left, int top, int width, int height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

// A picture drawn over the whole box, with a raised or sunken edge for the
// forming buttons' looks.
void paintPicture(QWidget* box, const QString& key, CEEntry::Look look) {
    QPainter p(box);
    // With no key there is nothing to draw, not even an edge, and the box shows only its own
    // background.
    if (key.isEmpty()) return;
    const QImage image = CEPictures::Picture(key);
    // A selected button's image moves one pixel right and down so that it looks pressed. The image
    // keeps the size of the box, so its last row and column fall outside and are clipped.
    const QPoint at = look == CEEntry::Look::Selected ? QPoint(1, 1) : QPoint(0, 0);
    p.drawImage(QRect(at, box->size()), image);
    if (look == CEEntry::Look::Plain) return;
    const QColor light = box->palette().color(QPalette::Light), dark = box->palette().color(QPalette::Mid);
    const QRect r = box->rect().adjusted(0, 0, -1, -1);
    // Light on the top and left with dark on the bottom and right reads as raised, the swapped
    // pair as sunken. Hover is the raised one; whatever else gets past the Plain test is sunken.
    p.setPen(look == CEEntry::Look::Hover ? light : dark);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(look == CEEntry::Look::Hover ? dark : light);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// One of the six forming buttons: a picture that takes the focus, a click and Space.
class FormingPicture : public QWidget {
public:
    // The pair of end and forming number is the button's whole identity: it is passed back to the
    // form with every event, and the form's core decides what the button shows.
    FormingPicture(frmCEEntry* form, bool left, int forming)
        : QWidget(form), m_form(form), m_left(left), m_forming(forming) {
        setFocusPolicy(Qt::StrongFocus);
        setObjectName(
            QStringLiteral("%1_%2").arg(left ? "picCrimpendLeft" : "picCrimpendRight").arg(forming));
        // Indexed by forming, which therefore has to be 0, 1 or 2, as the dialog's constructor
        // passes.
        static const char* tips[] = {"No Crimpend", "Crimpend In", "Crimpend Out"};
        setToolTip(QString::fromLatin1(tips[forming]));
        // The button has no text, so the tip also serves as the name that screen readers speak.
        setAccessibleName(toolTip());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        CEEntry& core = m_form->Core();
        paintPicture(this, core.CrimpendPictureKey(m_forming), core.ButtonLook(m_left, m_forming));
        // The picture covers the whole box, so the focus mark is drawn after it, three pixels
        // inside the edge where it does not hide the raised or sunken lines.
        if (hasFocus()) {
            QPainter p(this);
            p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            p.drawRect(rect().adjusted(3, 3, -4, -4));
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The click counts on release and only inside the box, so a press can still be taken back
        // by dragging off the picture.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_form->FormingClicked(m_left, m_forming);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Space)
            m_form->FormingSpace(m_left, m_forming);
        else
            QWidget::keyPressEvent(event);
    }
    // Pointer and focus both light the button, and either one alone keeps it lit: leaving clears
    // the light only without focus, and losing focus clears it only when the pointer is elsewhere.
    void enterEvent(QEnterEvent*) override { m_form->FormingHover(m_left, m_forming, true); }
    void leaveEvent(QEvent*) override {
        if (!hasFocus()) m_form->FormingHover(m_left, m_forming, false);
    }
    void focusInEvent(QFocusEvent*) override { m_form->FormingHover(m_left, m_forming, true); }
    void focusOutEvent(QFocusEvent*) override {
        if (!underMouse()) m_form->FormingHover(m_left, m_forming, false);
    }

private:
    frmCEEntry* m_form;
    bool m_left;
    int m_forming;
};

// A picture box: the end profiles and the notch picture.
class PictureBox : public QWidget {
public:
    // The key is a function and not a string, so each repaint asks for the picture that fits the
    // core's values at that moment; update() is all a change needs.
    PictureBox(QWidget* parent, std::function<QString()> key) : QWidget(parent), m_key(std::move(key)) {}

protected:
    void paintEvent(QPaintEvent*) override { paintPicture(this, m_key(), CEEntry::Look::Plain); }

private:
    std::function<QString()> m_key;
};

} // namespace

frmCEEntry::frmCEEntry(const SVEntry& entry, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCEEntry"));
    setWindowTitle(QStringLiteral("Crimpend & Notch Entry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The window grows by kRow because the lists and all that lies under them are moved down by
    // the same amount.
    setFixedSize(toPixels(9270), toPixels(4950) + kRow);

    clsMousePointer busy;
    busy.setPointerType(clsMousePointer::vbHourglass);
    // The entry is const here, so edits stay in this CEEntry until AskAndApply writes an accepted
    // result back. It has to exist before the pictures and Form_Load, which read from it.
    m_core = std::make_unique<CEEntry>(entry);

    for (bool left : {true, false})
        for (int i = 0; i < 3; ++i) {
            auto* b = new FormingPicture(this, left, i);
            // Steps of 1200 with a width of 1125 leave gaps of 75. The left buttons start at 60,
            // 1260 and 2460, the right ones at 5700, 6900 and 8100.
            b->setGeometry(twips((left ? 60 : 5700) + 1200 * i, 60, 1125, 1125));
            m_forming[left ? 0 : 1][i] = b;
        }

    const QString caption = QStringLiteral("Non-standard Crimpend");
    chkArray[0] = new RQ2CheckBox(caption, this);
    chkArray[0]->setGeometry(twips(60, 1320, 1995, 240));
    chkArray[0]->setLayoutDirection(Qt::RightToLeft); // the box right of its caption
    chkArray[0]->setHelpText(
        QStringLiteral("Click or press the space bar to select whether the left crimpend is non-standard"));
    chkArray[1] = new RQ2CheckBox(caption, this);
    chkArray[1]->setGeometry(twips(7200, 1320, 1995, 240));
    chkArray[1]->setLayoutDirection(Qt::RightToLeft);
    chkArray[1]->setHelpText(
        QStringLiteral("Click or press the space bar to select whether the right crimpend is non-standard"));

    lblArray[0] = new QLabel(QStringLiteral("Notch type:"), this);
    lblArray[0]->move(toPixels(2235), toPixels(1305));
    // Label 1 is never created and stays null, so code that walks the labels has to name 0 and 2.
    lblArray[2] = new QLabel(QStringLiteral("Notch type:"), this);
    lblArray[2]->move(toPixels(4815), toPixels(1305));
    // The lists are numbered the other way round from the check boxes: list 1 is the left end and
    // list 0 the right. The handlers therefore test index == 1 for a left list but index == 0 for
    // a left check box.
    cboArray[1] = new RQComboBox(this);
    cboArray[1]->setObjectName(QStringLiteral("cboArray_1"));
    cboArray[1]->setGeometry(twips(3120, 1260, 1335, 315).translated(0, kRow));
    cboArray[1]->setHelpText(QStringLiteral("Select the type of left notch(s)"));
    cboArray[0] = new RQComboBox(this);
    cboArray[0]->setObjectName(QStringLiteral("cboArray_0"));
    cboArray[0]->setGeometry(twips(5700, 1260, 1335, 315).translated(0, kRow));
    cboArray[0]->setHelpText(QStringLiteral("Select the type of right notch(s)"));
    lblArray[0]->setBuddy(cboArray[1]);
    lblArray[2]->setBuddy(cboArray[0]);
    // The lists have no entries yet, so this pass cannot measure them; Form_Load runs it again
    // once they are filled.
    placeNotchTypes();
    // Each check box's caption is shown whole, the right one kept within the window.
    for (RQ2CheckBox* c : chkArray)
        c->resize(std::max(c->width(), c->sizeHint().width()), c->height());
    // Widening may have pushed the right box past the window's edge, so it is pulled left to keep
    // a margin of 4 pixels. In a window 600 wide, a box 150 wide starts at 446 at the most.
    chkArray[1]->move(std::min(chkArray[1]->x(), width() - chkArray[1]->width() - 4), chkArray[1]->y());

    // m_core is not reassigned after this, so the plain pointer held by the lambdas stays current.
    CEEntry* core = m_core.get();
    picArray[0] = new PictureBox(this, [core] { return core->ProfilePictureKey(true); });
    picArray[0]->setGeometry(twips(60, 1680, 2025, 2715).translated(0, kRow));
    picArray[2] = new PictureBox(this, [core] { return core->WebPictureKey(); });
    picArray[2]->setGeometry(twips(2160, 1680, 4980, 2715).translated(0, kRow));
    picArray[1] = new PictureBox(this, [core] { return core->ProfilePictureKey(false); });
    picArray[1]->setGeometry(twips(7200, 1680, 2025, 2715).translated(0, kRow));

    struct Place {
        int parent, left, top, height;
        const char* help;
    };
    // Row i describes txtArray[i], and the same number is used for the core's boxes, so the rows
    // must keep this order. The first column picks the parent picture, and the places are measured
    // inside that picture, which is why kRow does not appear here.
    const Place places[CEEntry::BoxCount] = {
        {2, 180, 705, 315, "Enter the length of the top left notch in mm"},
        {2, 960, 100, 315, "Enter the depth of the top left notch in mm"},
        {2, 180, 1720, 315, "Enter the length of the bottom left notch in mm"},
        {2, 960, 2310, 315, "Enter the depth of the bottom left notch in mm"},
        {2, 3540, 105, 315, "Enter the depth of the top right notch in mm"},
        {2, 4330, 705, 315, "Enter the length of the top right notch in mm"},
        {2, 4330, 1725, 315, "Enter the length of the bottom right notch in mm"},
        {2, 3540, 2310, 315, "Enter the depth of the bottom right notch in mm"},
        {0, 1110, 1425, 285, "Enter the length of the left crimpend in mm"},
        {1, 450, 1425, 285, "Enter the length of the right crimpend in mm"},
    };
    for (int i = 0; i < CEEntry::BoxCount; ++i) {
        txtArray[i] = new RQTextBox(picArray[places[i].parent]);
        txtArray[i]->setObjectName(QStringLiteral("txtArray_%1").arg(i));
        txtArray[i]->setGeometry(twips(places[i].left, places[i].top, 480, places[i].height));
        txtArray[i]->setHelpText(QString::fromLatin1(places[i].help));
    }

    cmdArray[0] = new QPushButton(QStringLiteral("&OK"), this);
    cmdArray[0]->setGeometry(twips(7080, 4525, 1000, 345).translated(0, kRow));
    cmdArray[0]->setDefault(true);
    cmdArray[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdArray[1]->setGeometry(twips(8205, 4525, 1000, 345).translated(0, kRow));

    // Tab order: left end, the notches left to right, right end, the buttons.
    QList<QWidget*> order;
    for (int i = 0; i < 3; ++i)
        order << m_forming[0][i];
    // Each notch gives its depth before its length, so the numbers do not run in order: 1 then 0
    // and 3 then 2 on the left, 4 then 5 and 7 then 6 on the right.
    order << chkArray[0] << txtArray[8] << cboArray[1] << txtArray[1] << txtArray[0] << txtArray[3]
          << txtArray[2] << cboArray[0] << txtArray[4] << txtArray[5] << txtArray[7] << txtArray[6];
    for (int i = 0; i < 3; ++i)
        order << m_forming[1][i];
    order << chkArray[1] << txtArray[9] << cmdArray[0] << cmdArray[1];
    // setTabOrder links two widgets at a time, so the chain is built pair by pair from the front.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    rqfrm = new RQForm(this);
    // Loading comes before the connections below. Filling the lists happens while m_refreshing is
    // still false, and a change signal from it would otherwise reach a handler and write to the
    // core.
    Form_Load();

    for (int i = 0; i < 2; ++i) {
        connect(cboArray[i], &RQComboBox::Change, this, [this, i] { cboArray_Change(i); });
        // Both signals lead to the same handler, which reads the text from the list itself, so it
        // does not matter which of them reports a choice.
        connect(cboArray[i], &QComboBox::currentIndexChanged, this, [this, i] { cboArray_Change(i); });
        connect(chkArray[i], &QCheckBox::toggled, this, [this, i] { chkArray_Click(i); });
    }
    for (int i = 0; i < CEEntry::BoxCount; ++i)
        connect(txtArray[i], &RQTextBox::Change, this, [this, i] { txtArray_Change(i); });
    connect(cmdArray[0], &QPushButton::clicked, this, &frmCEEntry::cmdOK_Click);
    // reject ends the dialog without touching m_result, so Ask returns an empty value.
    connect(cmdArray[1], &QPushButton::clicked, this, &QDialog::reject);
}

frmCEEntry::~frmCEEntry() = default;

std::optional<CEEntry::Values> frmCEEntry::Ask(const SVEntry& entry, QWidget* parent) {
    frmCEEntry dialog(entry, parent);
    dialog.exec();
    // The values are copied out before the dialog on the stack is destroyed. The return code of
    // exec is not needed, because m_result is filled only on OK.
    return dialog.Result();
}

bool frmCEEntry::AskAndApply(SVEntry& entry, QWidget* parent) {
    const std::optional<CEEntry::Values> values = Ask(entry, parent);
    // Ask takes the entry as const, so after Cancel it is exactly as it was.
    if (!values) return false;
    CEEntry::Apply(entry, *values);
    return true;
}

QWidget* frmCEEntry::FormingButton(bool left, int forming) const {
    return m_forming[left ? 0 : 1][forming];
}

// Captions are measured in the font in use: each list is wide enough for its
// longest entry, each label ends just before its list, and the right pair
// keeps clear of the left list.
void frmCEEntry::placeNotchTypes() {
    for (RQComboBox* list : {cboArray[1], cboArray[0]}) {
        const QFontMetrics fm(list->font());
        int text = 0;
        for (int i = 0; i < list->count(); ++i)
            text = std::max(text, fm.horizontalAdvance(list->itemText(i)));
        QStyleOptionComboBox option;
        option.initFrom(list);
        // The style adds its own frame and arrow to the text size, so the width fits whichever
        // style is in use; two pixels are added to the text as slack.
        const QSize need =
            list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text + 2, fm.height()), list);
        // A list only ever grows, so a second pass cannot make it narrower than the design.
        list->resize(std::max(list->width(), need.width()), list->height());
    }
    lblArray[2]->adjustSize();
    // The right pair depends on the left list's final width, so this follows the loop above. With
    // the left list ending at 300 and a label 70 wide, the right list starts no further left than
    // 300 + 12 + 70 + 4 = 386, and its label then lands at 312.
    const int rightFrom = cboArray[1]->geometry().right() + 12 + lblArray[2]->width() + 4;
    if (cboArray[0]->x() < rightFrom) cboArray[0]->move(rightFrom, cboArray[0]->y());
    for (int i : {0, 2}) {
        QWidget* list = cboArray[i == 0 ? 1 : 0];
        lblArray[i]->adjustSize();
        // The label is centred on the list's height, since the two differ in height with the font.
        lblArray[i]->move(list->x() - lblArray[i]->width() - 4,
                          list->y() + (list->height() - lblArray[i]->height()) / 2);
    }
}

void frmCEEntry::Form_Load() {
    clsHaldor& haldor = Haldor();
    haldor.SetUpForm(rqfrm, {.width = 9270, .height = 4950, .moveCursorToDefault = false});
    RQHelpLine* help = haldor.HelpLine();
    for (RQ2CheckBox* c : chkArray)
        c->setHelpLine(help);
    for (RQComboBox* c : cboArray) {
        c->setHelpLine(help);
        // Only listed notch types can be chosen; free text is not accepted.
        c->setComboStyle(RQComboBox::DropdownList);
        c->AddItems(m_core->NotchTypeItems());
    }
    // The entries are in now, so the lists can be sized to their longest text.
    placeNotchTypes();
    for (RQTextBox* t : txtArray) {
        t->setHelpLine(help);
        t->setFormat(QStringLiteral("#"));
        // Zero shows as an empty box. Refresh relies on this: it takes an empty text as correct
        // only while the core's number is 0.
        t->setFormatZeroAsBlank(true);
        t->setInputMask(QStringLiteral("###"));
    }
    Refresh();
}

// Shows the core's values and control states; the controls' own change
// signals are ignored meanwhile.
void frmCEEntry::Refresh() {
    // Without this flag each value set below would come back through a handler, which would write
    // a half-updated state to the core and call Refresh again from inside itself.
    m_refreshing = true;
    CEEntry& c = *m_core;
    for (int end = 0; end < 2; ++end) {
        const bool left = end == 0;
        for (int i = 0; i < 3; ++i) {
            m_forming[end][i]->setVisible(c.ButtonVisible(i));
            m_forming[end][i]->update();
        }
        chkArray[end]->setValue(c.NS(left));
        chkArray[end]->setEnabled(c.NSEnabled(left));
        RQComboBox* list = cboArray[left ? 1 : 0];
        list->setText(c.NotchTypeText(left));
        // No notch type is a valid state, and clearing the index keeps the list from showing an
        // entry the core does not hold.
        if (c.NotchTypeText(left).isEmpty()) list->setCurrentIndex(-1);
        list->setEnabled(c.NotchTypeEnabled(left));
        lblArray[left ? 0 : 2]->setEnabled(c.NotchTypeEnabled(left));
        RQTextBox* length = txtArray[left ? CEEntry::txtLeftLength : CEEntry::txtRightLength];
        // The length box follows the position the core gives for the current state of its end;
        // only its left changes, its row stays.
        length->move(toPixels(c.LengthBoxLeft(left)), length->y());
    }
    for (int i = 0; i < CEEntry::BoxCount; ++i) {
        // A box is written only when it differs from the core, so the text being typed is not
        // replaced under the cursor. With 50 in both nothing happens; with 50 in the core and an
        // empty box the number is put back.
        if (qint16(txtArray[i]->NumericValue()) != c.Number(i) ||
            (c.Number(i) != 0 && txtArray[i]->text().isEmpty()))
            txtArray[i]->setNumericValue(c.Number(i));
        txtArray[i]->setEnabled(c.BoxEnabled(i));
        txtArray[i]->setVisible(c.BoxVisible(i));
    }
    for (QWidget* p : picArray)
        p->update();
    m_refreshing = false;
}

void frmCEEntry::FormingClicked(bool left, int forming) {
    m_core->clickForming(left, forming);
    Refresh();
}

void frmCEEntry::FormingSpace(bool left, int forming) {
    m_core->spaceForming(left, forming);
    Refresh();
}

void frmCEEntry::FormingHover(bool left, int forming, bool on) {
    if (on)
        m_core->setHover(left, qint16(forming));
    else if (m_core->Hover(left) == forming)
        m_core->setHover(left, -1);
    // All three buttons of the end are repainted, because the one that lost the hover changes its
    // look too. No value changed, so a full Refresh is not needed.
    for (QWidget* b : m_forming[left ? 0 : 1])
        b->update();
}

void frmCEEntry::cboArray_Change(int index) {
    if (m_refreshing) return;
    m_core->setNotchTypeText(index == 1, cboArray[index]->Text());
    Refresh();
}

void frmCEEntry::chkArray_Click(int index) {
    if (m_refreshing) return;
    m_core->setNS(index == 0, chkArray[index]->isChecked());
    Refresh();
}

void frmCEEntry::txtArray_Change(int index) {
    if (m_refreshing) return;
    // This runs on each change of the text and not on leaving the box, so the other controls react
    // while the user types.
    m_core->setNumber(index, qint16(txtArray[index]->NumericValue()));
    Refresh();
}

void frmCEEntry::cmdOK_Click() {
    // The check hands back the number of the box at fault, and the cursor goes there. A hidden or
    // disabled box cannot take the focus, so it is passed over. The dialog then stays open with
    // m_result still empty.
    if (!m_core->Valid_Entry([this](int box) {
            RQTextBox* t = txtArray[box];
            if (t->isVisible() && t->isEnabled()) t->setFocus();
        })) {
        return;
    }
    // Stored before accept, which ends exec and lets Ask read the result.
    m_result = m_core->values();
    accept();
}
