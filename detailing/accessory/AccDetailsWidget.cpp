/*
 * Builds one widget per control the details panel knows and keeps them in step with the panel's
 * state. bind makes this widget the panel's environment and ties the panel's changed signal to
 * refresh, which compares each control's state with the copy last shown and sets what differs.
 * Input runs the other way: a widget's signal goes to the panel, and the panel's answer comes back
 * through refresh. m_mirroring marks a refresh in progress, so that values written to the widgets
 * are not taken for the user's input. Places are in twips on the window and in pixels on the
 * picture.
 */
#include "detailing/accessory/AccDetailsWidget.h"

#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccessoryPictures.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQColors.h"
#include "platform/controls/RQComboBox.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"

#include <cmath>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

using A = AccCtlArray;

// Array first, then index, which is also the order in which m_mirrors is walked.
std::pair<int, int> keyOf(AccCtl ctl) {
    return {int(ctl.array), int(ctl.index)};
}

// The field area as designed, and the picture frame's margins to its right
// and bottom edges, which a resize keeps (twips).
constexpr double kAreaWidth = 9435;
constexpr double kAreaHeight = 5100;
// The margins come to 9435 - 9420 = 15 twips on the right and 5100 - (1260 + 3795) = 45 twips at
// the bottom.
constexpr double kFrameRightMargin = kAreaWidth - 9420;
constexpr double kFrameBottomMargin = kAreaHeight - (1260 + 3795);

// The pair is replaced first: the other way round, a carriage return with its line feed would
// become two line breaks and the caption would gain an empty line. labelSizePx measures this same
// text, so its height fits what is drawn.
QString shownText(const QString& caption) {
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Black and red are fixed, while WindowText leaves the switch for the palette and so follows the
// desktop's colours.
QColor colourOf(AccColour c, const QWidget* w) {
    switch (c) {
    case AccColour::Black:
        return Qt::black;
    case AccColour::Red:
        return QColor(255, 0, 0);
    case AccColour::WindowText:
        break;
    }
    // The active colour whatever the widget's state when mirrored: a caption
    // mirrored while its window was not yet enabled kept the greyed colour.
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}

// A list's font condensed as far as its widest entry needs to show whole in
// the width the panel gives the list.
void fitListFont(RQComboBox* list) {
    // The style works out the edit field's rectangle from this option, so the frame and the
    // drop-down arrow are already taken off the room.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.frame = list->hasFrame();
    // The style draws the entry a little in from the edit field's edges.
    const int room = list->style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                         .width() -
                     3;
    QFont plain = list->font();
    // Drops the stretch an earlier fit left behind, so that the entries are measured uncondensed
    // and a list that has become wider can widen its letters again.
    plain.setStretch(QFont::AnyStretch);
    // The narrowest font any entry needs serves them all.
    QFont fitted = plain;
    const QFontMetrics fm(plain);
    for (int i = 0; i < list->count(); ++i) {
        if (fm.horizontalAdvance(list->itemText(i)) <= room) continue;
        const QFont f = rqfonts::condensedToFit(plain, list->itemText(i), room);
        // Orders fonts by stretch, then by point size. AnyStretch has the value 0 and counts as
        // 100 here; otherwise the uncondensed font would rank as the narrowest and no condensed
        // one could replace it.
        const auto narrowness = [](const QFont& font) {
            return std::pair(font.stretch() == QFont::AnyStretch ? 100 : font.stretch(), font.pointSizeF());
        };
        if (narrowness(f) < narrowness(fitted)) fitted = f;
    }
    if (fitted != list->font()) list->setFont(fitted);
}

// 1 is right, 2 is centred and any other number is left.
Qt::Alignment alignmentOf(qint16 alignment) {
    const Qt::Alignment across = alignment == 1   ? Qt::AlignRight
                                 : alignment == 2 ? Qt::AlignHCenter
                                                  : Qt::AlignLeft;
    return across | Qt::AlignTop;
}

} // namespace

// The controls stay hidden and without values until bind gives the widget a panel.
AccDetailsWidget::AccDetailsWidget(QWidget* parent) : QWidget(parent) {
    // The window's font, in which the panel's places were designed.
    setFont(rqfonts::msSansSerif());
    makeControls();
}

AccDetailsWidget::~AccDetailsWidget() {
    // The panel may outlive the widget (or be its child, deleted after this
    // body): it must neither measure with nor signal into a widget that is gone.
    if (!m_panel) return;
    disconnect(m_panel, nullptr, this, nullptr);
    // Another widget may have bound itself to the panel since; its environment must then stay in
    // place.
    if (&m_panel->environment() == this) m_panel->setEnvironment(nullptr);
}

// Creates the frame, the client area inside it and the picture on that, then a hidden widget for
// each control. A control on the picture is a child of m_picture, so it moves and hides with it;
// the others lie on this widget, above the frame, which was made earlier. The widgets belong to
// their Qt parents, and m_mirrors just points to them.
void AccDetailsWidget::makeControls() {
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("picArray_4"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setAutoFillBackground(true);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    frame->setPalette(white);
    m_frame = frame;
    m_frame->setGeometry(rqunits::twipsRect(0, 1260, 9420, 3795));
    // The picture lies inside the frame's border, which it never covers.
    m_client = new QWidget(m_frame);
    m_client->setGeometry(m_frame->contentsRect());

    m_picture = new QLabel(m_client);
    m_picture->setObjectName(QStringLiteral("picAccPic"));
    m_picture->setAutoFillBackground(true);
    m_picture->setPalette(white);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->hide();

    // Picture labels first, so the fields on the picture lie over them.
    QList<AccCtl> order;
    for (const AccCtl& ctl : AccDetailsPanel::AllControls())
        if (ctl.isLabel()) order << ctl;
    for (const AccCtl& ctl : AccDetailsPanel::AllControls())
        if (!ctl.isLabel()) order << ctl;
    for (const AccCtl& ctl : std::as_const(order)) {
        QWidget* area = ctl.onPicture() ? static_cast<QWidget*>(m_picture) : this;
        QWidget* w = nullptr;
        switch (ctl.array) {
        case A::lblArray: {
            auto* label = new RQ2Label(area);
            label->setBackStyle(0);
            // geometryOf sizes the label, so it must not fit itself to its caption.
            label->setAutoSize(false);
            w = label;
            break;
        }
        case A::vblblArray:
        case A::vblblAccPic: {
            auto* label = new QLabel(area);
            // By default QLabel guesses whether a text is rich text, and a caption that looked
            // like markup would be drawn as such.
            label->setTextFormat(Qt::PlainText);
            w = label;
            break;
        }
        case A::txtArray: {
            auto* box = new RQTextBox(area);
            connect(box, &RQTextBox::Change, this, [this, ctl, box] { forward(ctl, box->Text()); });
            w = box;
            break;
        }
        case A::cboArray: {
            auto* list = new RQComboBox(area);
            list->setComboStyle(RQComboBox::DropdownList);
            connect(list, &RQComboBox::Click, this, [this, ctl, list] { forward(ctl, list->Text()); });
            w = list;
            break;
        }
        case A::chkArray: {
            auto* check = new RQ2CheckBox(area);
            // A tick is not text, so it goes to the panel directly and needs the same two checks
            // that forward makes.
            connect(check, &RQ2CheckBox::Click, this, [this, ctl, check] {
                if (!m_mirroring && m_panel) m_panel->userSetChecked(ctl, check->isChecked());
            });
            w = check;
            break;
        }
        case A::None:
            continue;
        }
        // Indexed by the value of AccCtlArray, so the names must stand in the enum's order. Text
        // box 3, for example, becomes txtArray_3.
        static const char* const names[] = {"",         "lblArray",   "txtArray",   "cboArray",
                                            "chkArray", "vblblArray", "vblblAccPic"};
        w->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(names[int(ctl.array)])).arg(ctl.index));
        w->hide();
        // A field's help shows on the main window's help line while it has the focus.
        if (auto* box = qobject_cast<RQTextBox*>(w)) box->setHelpLine(Haldor().HelpLine());
        if (auto* list = qobject_cast<RQComboBox*>(w)) list->setHelpLine(Haldor().HelpLine());
        if (auto* check = qobject_cast<RQ2CheckBox*>(w)) check->setHelpLine(Haldor().HelpLine());
        // Fresh, as nothing of the panel's state is on the widget yet: the first refresh sets the
        // properties without comparing.
        m_mirrors[keyOf(ctl)] = Mirror{ctl, w, {}, true};
    }
}

QSize AccDetailsWidget::sizeHint() const {
    return rqunits::twipsRect(0, 0, kAreaWidth, kAreaHeight).size();
}

// Null lets go of the former panel and leaves the widgets as they last looked.
void AccDetailsWidget::bind(AccDetailsPanel* panel, std::function<QString()> accType) {
    if (m_panel) disconnect(m_panel, nullptr, this, nullptr);
    m_panel = panel;
    m_accType = std::move(accType);
    // The states last shown came from the former panel, so they are no measure of what has to be
    // set for the new one.
    for (auto& [key, m] : m_mirrors)
        m.fresh = true;
    m_shownPicture = QStringLiteral("\n"); // no name: the next refresh sets the picture
    if (!m_panel) return;
    // Set before the signal is connected, so that whatever this changes in the panel is shown by
    // the one refresh at the end.
    m_panel->setEnvironment(this);
    connect(m_panel, &AccDetailsPanel::changed, this, &AccDetailsWidget::refresh);
    refresh();
}

QWidget* AccDetailsWidget::controlWidget(AccCtl ctl) const {
    const auto it = m_mirrors.find(keyOf(ctl));
    return it == m_mirrors.end() ? nullptr : it->second.widget;
}

// Passes on text typed or a list entry chosen. Signals that come while a refresh writes values are
// dropped, or the panel would treat them as edits.
void AccDetailsWidget::forward(AccCtl ctl, const QString& text) {
    if (m_mirroring || !m_panel) return;
    m_panel->userSetText(ctl, text);
}

// Gives a control's rectangle in pixels of its parent. States on the window are in twips and are
// converted here; those on the picture are in pixels already.
QRect AccDetailsWidget::geometryOf(AccCtl ctl, const AccControlState& s, QWidget* w) const {
    double left = s.left, top = s.top, width = s.width, height = s.height;
    if (!ctl.onPicture()) {
        left /= twipsPerPixelX();
        top /= twipsPerPixelY();
        width /= twipsPerPixelX();
        height /= twipsPerPixelY();
    }
    if (ctl.isLabel()) {
        // A label never cuts its caption off at the bottom, whatever height
        // it was given.
        const QString caption = s.text;
        height = std::max(height, labelSizePx(caption, s.wordWrap, width).height());
        // An autosized caption on one line widens to its text; a wrapped one keeps its width and
        // grows downwards.
        if (s.autoSize && !s.wordWrap) width = std::max(width, labelSizePx(caption, false, 0).width());
    } else {
        // Entry fields take the height their font needs.
        height = w->sizeHint().height();
    }
    // Edges rounded to the nearest pixel, as twips become pixels on the
    // screen, so neighbours designed to meet still meet.
    const int x = qRound(left), y = qRound(top);
    // The width is the difference of two rounded edges. With left 10.4 and width 20.3 the edges
    // are 10 and 31, so the width is 21, and a neighbour designed to start at 30.7 starts at 31
    // too.
    return QRect(x, y, qRound(left + width) - x, int(std::ceil(height)));
}

// Brings one widget from the state last shown to s. Note that was refers to m.shown itself, so
// m.shown must not be overwritten before the last comparison.
void AccDetailsWidget::mirror(Mirror& m, const AccControlState& s) {
    QWidget* w = m.widget;
    const AccControlState& was = m.shown;
    const bool all = m.fresh;
    const QSignalBlocker block(w);

    switch (m.ctl.array) {
    case A::lblArray:
    case A::vblblArray:
    case A::vblblAccPic: {
        auto* label = static_cast<QLabel*>(w);
        if (all || s.text != was.text) {
            if (auto* rq = qobject_cast<RQ2Label*>(label))
                rq->setCaption(shownText(s.text));
            else
                label->setText(shownText(s.text));
        }
        if (all || s.alignment != was.alignment) label->setAlignment(alignmentOf(s.alignment));
        if (all || s.wordWrap != was.wordWrap) label->setWordWrap(s.wordWrap);
        if (all || s.foreColor != was.foreColor) showCaptionColour(label, s.foreColor);
        if (all || s.opaque != was.opaque) {
            if (s.opaque) {
                QPalette p = label->palette();
                p.setColor(QPalette::Window, Qt::white);
                label->setPalette(p);
            }
            label->setAutoFillBackground(s.opaque);
        }
        break;
    }
    case A::txtArray: {
        auto* box = static_cast<RQTextBox*>(w);
        // Mask and format go in before the text, so that the text is set under its own field's
        // rules and not those of the type shown before.
        if (all || s.inputMask != was.inputMask) box->setInputMask(s.inputMask);
        if (all || s.format != was.format) box->setFormat(s.format);
        if (all || s.formatZeroAsBlank != was.formatZeroAsBlank)
            box->setFormatZeroAsBlank(s.formatZeroAsBlank);
        // What the user types returns here as the panel's change. The box already holds that text,
        // and setting it again could move the cursor in the middle of typing.
        if ((all || s.text != was.text) && box->Text() != s.text) box->setText(s.text);
        if (all || s.helpText != was.helpText) box->setHelpText(s.helpText);
        break;
    }
    case A::cboArray: {
        auto* list = static_cast<RQComboBox*>(w);
        if (all || s.items != was.items) {
            list->Clear();
            list->AddItems(s.items);
        }
        // Refilling drops the choice, so the entry is chosen again even when the text is the same.
        // An empty text leaves no entry chosen.
        if (all || s.items != was.items || s.text != was.text) {
            if (s.text.isEmpty())
                list->setListIndex(-1);
            else if (list->Text() != s.text)
                list->setText(s.text);
        }
        if (all || s.helpText != was.helpText) list->setHelpText(s.helpText);
        break;
    }
    case A::chkArray: {
        auto* check = static_cast<RQ2CheckBox*>(w);
        if (all || s.text != was.text) check->setCaption(s.text);
        if (all || s.checked != was.checked) check->setChecked(s.checked);
        if (all || s.helpText != was.helpText) check->setHelpText(s.helpText);
        break;
    }
    case A::None:
        break;
    }
    if (all || s.enabled != was.enabled) w->setEnabled(s.enabled);
    const QRect place = geometryOf(m.ctl, s, w);
    const bool moved = w->geometry() != place;
    if (moved) w->setGeometry(place);
    // isVisibleTo tells whether the control would show once its parent does. isVisible is false as
    // long as the window is not open, and the comparison would then go wrong.
    if (w->isVisibleTo(w->parentWidget()) != s.visible) {
        w->setVisible(s.visible);
        m_layoutChanged = true;
    }
    // Noted here for refresh, which fits the captions once after the whole round instead of after
    // each control.
    if (moved || all || s.text != was.text) m_layoutChanged = true;
    // Must follow setGeometry, because the fit measures the list at its new width.
    if (auto* list = qobject_cast<RQComboBox*>(w); list && (moved || all || s.items != was.items))
        fitListFont(list);
    m.shown = s;
    m.fresh = false;
}

// Links the entry controls by the panel's tab indexes; labels and controls with a negative index
// stay out of the chain.
void AccDetailsWidget::mirrorTabOrder() {
    QList<std::pair<int, QWidget*>> ordered;
    for (const auto& [key, m] : m_mirrors) {
        if (m.ctl.isLabel() || m.shown.tabIndex < 0) continue;
        ordered.append({m.shown.tabIndex, m.widget});
    }
    // Controls with equal indexes keep the map's order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> chain;
    for (const auto& [index, w] : ordered)
        chain << w;
    if (chain == m_tabOrder) return;
    m_tabOrder = chain;
    // Linked from the front: for a, b and c first a to b, then b to c. In the reverse order,
    // moving b behind a would tear it away from c.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void AccDetailsWidget::mirrorPicture() {
    const AccPictureState& p = m_panel->picture();
    if (p.name != m_shownPicture) {
        const QImage image = p.name.isEmpty() ? QImage() : pictureImage(p.name);
        if (image.isNull())
            m_picture->setPixmap(QPixmap());
        else
            m_picture->setPixmap(QPixmap::fromImage(image));
        // Kept even when no image was found, so the search is not repeated until the panel names
        // another picture.
        m_shownPicture = p.name;
    }
    const QRect place(int(std::floor(p.left)), int(std::floor(p.top)), int(std::ceil(p.size.width())),
                      int(std::ceil(p.size.height())));
    if (m_picture->geometry() != place) m_picture->setGeometry(place);
    if (m_picture->isVisibleTo(m_client) != p.visible) m_picture->setVisible(p.visible);
}

void AccDetailsWidget::showCaptionColour(QLabel* label, AccColour colour) const {
    // The disabled colour stays the style's, so a greyed-out field's caption
    // greys with it. A caption on the white picture reads on white whatever
    // the desktop's text colour.
    QPalette p = label->palette();
    const QColor shown = rqcolors::readableOn(colourOf(colour, this), rqcolors::backgroundBehind(label));
    // Active and inactive get the same colour, so captions do not change when another window takes
    // the focus.
    p.setColor(QPalette::Active, QPalette::WindowText, shown);
    p.setColor(QPalette::Inactive, QPalette::WindowText, shown);
    label->setPalette(p);
}

// Setting a label's palette sends the event to the label and not to this widget, so the loop does
// not set itself off again. Fresh mirrors have no shown state to take a colour from; the first
// refresh colours them.
void AccDetailsWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The desktop's colours changed: the captions take its new text colour.
    if (event->type() == QEvent::PaletteChange)
        for (auto& [key, m] : m_mirrors)
            if (m.ctl.isLabel() && !m.fresh)
                showCaptionColour(static_cast<QLabel*>(m.widget), m.shown.foreColor);
}

void AccDetailsWidget::refresh() {
    if (!m_panel) return;
    // Counted rather than switched, so that the end of a nested refresh does not lift the guard of
    // the outer one.
    ++m_mirroring;
    const QRect frame(0, int(std::floor(m_panel->frameTop() / twipsPerPixelY())),
                      int(std::ceil(m_panel->frameWidth() / twipsPerPixelX())),
                      int(std::ceil(m_panel->frameHeight() / twipsPerPixelY())));
    if (m_frame->geometry() != frame) {
        m_frame->setGeometry(frame);
        // No layout ties the client area to the frame, so it is resized by hand.
        m_client->setGeometry(m_frame->contentsRect());
    }
    mirrorPicture();
    for (auto& [key, m] : m_mirrors)
        mirror(m, m_panel->control(m.ctl));
    mirrorTabOrder();
    // Captions that run into the control beside them in the window's font
    // are drawn condensed to fit, as on the other entry windows.
    if (m_layoutChanged) rqfonts::fitCaptions(this);
    m_layoutChanged = false;
    --m_mirroring;
}

// Turns the new size into the panel's frame size. At the designed 9435 by 5100 twips and a frame
// top of 1260 this gives 9435 - 15 = 9420 and 5100 - 45 - 1260 = 3795.
void AccDetailsWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_panel) return;
    const double width = event->size().width() * twipsPerPixelX() - kFrameRightMargin;
    const double height =
        event->size().height() * twipsPerPixelY() - kFrameBottomMargin - m_panel->frameTop();
    // A difference of less than one twip counts as the same size and spares the fields a new
    // placing.
    if (std::abs(width - m_panel->frameWidth()) < 1 && std::abs(height - m_panel->frameHeight()) < 1) return;
    // The size goes in first, so that the placing after it can work from the new frame; refresh
    // then shows both.
    m_panel->setFrameSize(width, height);
    if (m_accType) m_panel->AllFieldsPosn_Dets(m_accType());
    refresh();
}

double AccDetailsWidget::twipsPerPixelX() const {
    return rqunits::twipsPerPixel();
}

double AccDetailsWidget::twipsPerPixelY() const {
    return rqunits::twipsPerPixel();
}

double AccDetailsWidget::textWidthPx(const QString& text) const {
    return QFontMetricsF(font()).horizontalAdvance(text);
}

// Gives a caption's size, rounded up to whole pixels. Wrapped text is laid out in the given width,
// at least one pixel, and returns that width with the height it needs; unwrapped text breaks at
// its own line breaks alone. An empty caption is measured as a blank: width 0, but the height of
// one line.
QSizeF AccDetailsWidget::labelSizePx(const QString& caption, bool wordWrap, double width) const {
    const QFontMetricsF fm(font());
    const QString text = shownText(caption);
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
    const QRectF bounds(0, 0, wordWrap ? std::max(width, 1.0) : 1e6, 1e6);
    const QRectF r = fm.boundingRect(bounds, flags, text.isEmpty() ? QStringLiteral(" ") : text);
    return {wordWrap ? width : std::ceil(text.isEmpty() ? 0.0 : r.width()), std::ceil(r.height())};
}

double AccDetailsWidget::textBoxHeightPx() const {
    // 0 stands for not measured yet. The probe has no parent to take the font from, so it is given
    // this widget's.
    if (m_textBoxHeight <= 0) {
        RQTextBox probe;
        probe.setFont(font());
        m_textBoxHeight = probe.sizeHint().height();
    }
    return m_textBoxHeight;
}

// The search runs on each call, while the decoded image is kept by its path. A failed read is not
// kept and is tried again at the next call.
QImage AccDetailsWidget::pictureImage(const QString& name) const {
    const QString path = AccessoryPictures::find(name, AccessoryPictures::programFolders());
    if (path.isEmpty()) return {};
    const auto cached = m_pictures.constFind(path);
    if (cached != m_pictures.constEnd()) return *cached;
    const QImage image = AccessoryPictures::read(path);
    if (!image.isNull()) m_pictures.insert(path, image);
    return image;
}

// The size is in pixels, and nothing is returned when no file is found or it cannot be read. The
// image stays in the cache, so showing it afterwards does not read it again.
std::optional<QSizeF> AccDetailsWidget::findPicture(const QString& name) const {
    const QImage image = pictureImage(name);
    if (image.isNull()) return std::nullopt;
    return QSizeF(image.size());
}
