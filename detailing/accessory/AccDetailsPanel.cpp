/*
 * Holds the whole state of the page in one map from control to state and derives it from the type
 * tables. Set-up hides the controls, fills in the fields of the chosen type, lays out its picture
 * labels, fixes the frame and then places everything. A change enters through userSetText,
 * userSetChecked or a text box written from code; it passes through raiseChange and FieldChge_Dets
 * to runChangeRule, which runs the type's rule and then rewrites the picture labels. Operations
 * nest freely, since a shared depth counter holds back the changed() signal and m_skipEvents
 * silences the lists and check boxes meanwhile.
 */
#include "detailing/accessory/AccDetailsPanel.h"

#include "detailing/accessory/AccDetailsRules.h"
#include "detailing/accessory/AccDetailsTables.h"
#include "detailing/entry/ScopedFlag.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"
#include "platform/vb/VbVariant.h"

#include <cmath>

// Counts nested operations so that changed() goes out once, when the
// outermost one ends.
class AccDetailsPanel::Batch {
public:
    explicit Batch(AccDetailsPanel& panel) : m_panel(panel) { ++m_panel.m_batchDepth; }
    // The depth is already 0 when the signal goes out, so a slot that calls back into the panel
    // opens a fresh outermost batch and causes another changed(). A method that returns before
    // creating its Batch emits nothing.
    ~Batch() {
        if (--m_panel.m_batchDepth == 0) Q_EMIT m_panel.changed();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    AccDetailsPanel& m_panel;
};

namespace {

using A = AccCtlArray;

std::pair<int, int> key(AccCtl ctl) {
    return {int(ctl.array), int(ctl.index)};
}

// Both ends are included: 200 to 202 adds three controls.
void addRange(QList<AccCtl>& out, A array, int first, int last) {
    for (int i = first; i <= last; ++i)
        out.append({array, qint16(i)});
}

// A number as the value of a number field: 16 bits where it fits; a stored
// number beyond them is kept as 32 bits rather than failing.
vb::Variant numberValue(const QString& text, bool wide) {
    const double v = Common().MakeNumeric(vb::Variant(text), qint32(0)).toDouble();
    // 40000 does not fit 16 bits, so it falls through and comes back as a 32-bit value. With wide
    // set, the 16-bit attempt is skipped and even 5 is a 32-bit value. A number beyond 32 bits
    // reads 0.
    if (!wide)
        if (const std::optional<qint16> n = vb::toInt16(v)) return vb::Variant(*n);
    return vb::Variant(vb::toInt32(v).value_or(0));
}

// Reduces a field value of whatever kind to 16 bits without failing. A ticked box gives -1, the
// Basic form of True, so callers should test for non-zero and not for 1. A number too large for 16
// bits gives 0, although numberValue passes it on in full.
qint16 toNumber16(const vb::Variant& v) {
    switch (v.kind()) {
    case vb::Variant::Kind::Boolean:
        return v.toBool() ? -1 : 0;
    case vb::Variant::Kind::String:
        return vb::toInt16(Common().MakeNumeric(v, qint32(0)).toDouble()).value_or(0);
    case vb::Variant::Kind::Empty:
        return 0;
    default:
        return vb::toInt16(v.toDouble()).value_or(0);
    }
}

} // namespace

AccDetailsPanel::AccDetailsPanel(const AccDetailsEnvironment* environment, QObject* parent)
    : QObject(parent), m_defaultEnv(std::make_unique<AccDetailsEnvironment>()) {
    // Must come before the loop, because the heights of the controls on the picture are asked of
    // the environment.
    setEnvironment(environment);
    // The controls as the window's form has them before any type is set up.
    for (const AccCtl& ctl : AllControls()) {
        // Indexing creates the entry. The map gains its controls here and later code relies on
        // that set: state() throws for a control that AllControls() does not list.
        AccControlState& s = m_controls[key(ctl)];
        const int i = ctl.index;
        switch (ctl.array) {
        case A::lblArray:
            s.text = QStringLiteral("FL");
            // Labels 200 and 201 share the left edge 240, and 202 to 208 step by 660, so 204
            // stands at 900 + 660 * 2 = 2220. 209 and 210 have places of their own.
            s.left = i <= 201 ? 240 : (i <= 208 ? 900 + 660 * (i - 202) : (i == 209 ? 900 : 1620));
            s.top = i == 201 ? 900 : (i >= 202 && i <= 208 ? 900 : 540);
            s.width = 180;
            s.height = 195;
            s.opaque = false;
            break;
        case A::txtArray:
            s.left = i < 300 ? 480 + 690 * (i - 200) : 120 + 360 * (i - 300);
            s.top = i < 300 ? 480 : 390;
            s.width = 300;
            s.format = QStringLiteral("0");
            break;
        case A::cboArray:
            // 204 and 300 stand apart from the two runs: 200 to 203 step from 480, and 205 to 207
            // step from 3780, which puts 206 at 4440.
            s.left = i == 204 ? 2520
                              : (i < 204 ? 480 + 660 * (i - 200) : (i == 300 ? 120 : 3780 + 660 * (i - 205)));
            s.top = i == 204 ? 465 : (i == 300 ? 1620 : 840);
            s.width = 390;
            break;
        case A::chkArray:
            s.text = QStringLiteral("FL");
            s.left = 3600 + 540 * (i - 200);
            s.top = 480;
            s.width = 555;
            s.height = 255;
            break;
        case A::vblblArray:
            s.text = QStringLiteral("FL");
            s.left = i <= 303 ? (i <= 301 ? 300 : 960) : 1620 + 660 * (i - 304);
            s.top = (i == 301 || i == 303) ? 1140 : 780;
            s.width = 180;
            s.height = 195;
            break;
        case A::vblblAccPic:
            s.text = QStringLiteral("APL");
            s.left = 120 + 420 * i;
            s.top = 120;
            s.width = 300;
            s.height = 195;
            break;
        case A::None:
            break;
        }
        // Controls on the picture are kept in pixels and the others in twips. The fixed 315 equals
        // the default 21-pixel box at 15 twips to the pixel.
        if (ctl.array == A::txtArray || ctl.array == A::cboArray)
            s.height = ctl.onPicture() ? m_env->textBoxHeightPx() : 315;
        // Only sets the flag; the sizes given above stand until autoSizeLabel next runs for the
        // label.
        if (ctl.array == A::vblblAccPic || ctl.array == A::vblblArray) s.autoSize = true;
    }
    // FieldInit_Dets counts the tab places of all fields from this label's index.
    m_controls[key({A::lblArray, 200})].tabIndex = 0;
}

AccDetailsPanel::~AccDetailsPanel() = default;

// The panel does not own the environment, so a caller's object must outlive its use here. Null
// goes back to the built-in defaults. Sizes already measured stay as they are until the next
// set-up.
void AccDetailsPanel::setEnvironment(const AccDetailsEnvironment* environment) {
    m_env = environment ? environment : m_defaultEnv.get();
}

const AccDetailsEnvironment& AccDetailsPanel::environment() const {
    return *m_env;
}

const QList<AccCtl>& AccDetailsPanel::AllControls() {
    static const QList<AccCtl> all = [] {
        QList<AccCtl> out;
        addRange(out, A::lblArray, 200, 210);
        addRange(out, A::txtArray, 200, 202);
        addRange(out, A::cboArray, 200, 207);
        addRange(out, A::chkArray, 200, 201);
        addRange(out, A::txtArray, 300, 305);
        addRange(out, A::cboArray, 300, 300);
        addRange(out, A::vblblArray, 300, 307);
        addRange(out, A::vblblAccPic, 0, 10);
        return out;
    }();
    return all;
}

// The forgiving read: an unknown or null control gives one shared default state, where state()
// throws. Lookups that may yield a null control can therefore be passed straight in.
const AccControlState& AccDetailsPanel::control(AccCtl ctl) const {
    static const AccControlState none;
    const auto it = m_controls.find(key(ctl));
    return it == m_controls.end() ? none : it->second;
}

// The reference stays valid while other entries are used, because map nodes do not move and no
// entry is erased. Methods here rely on that when they hold a state across calls that change other
// controls.
AccControlState& AccDetailsPanel::state(AccCtl ctl) {
    const auto it = m_controls.find(key(ctl));
    if (it == m_controls.end()) throw vb::Error(9, QStringLiteral("Subscript out of range"));
    return it->second;
}

void AccDetailsPanel::setFrameSize(double widthTwips, double heightTwips) {
    Batch batch(*this);
    m_frameWidth = widthTwips;
    m_frameHeight = heightTwips;
}

// ---- labels and texts

void AccDetailsPanel::autoSizeLabel(AccCtl ctl) {
    AccControlState& s = state(ctl);
    if (!s.autoSize || !ctl.isLabel()) return;
    // Label sizes on the picture stay in pixels; elsewhere they are converted, so a caption 14
    // pixels wide takes 14 * 15 = 210 twips at the default scale. The present width goes in as the
    // wrapping limit, and with word wrap only the height follows the caption.
    const double scale = ctl.onPicture() ? 1.0 : m_env->twipsPerPixelX();
    const QSizeF px = m_env->labelSizePx(s.text, s.wordWrap, s.width / scale);
    if (!s.wordWrap) s.width = px.width() * scale;
    s.height = px.height() * (ctl.onPicture() ? 1.0 : m_env->twipsPerPixelY());
}

void AccDetailsPanel::setLabelCaption(AccCtl ctl, const QString& caption) {
    state(ctl).text = caption;
    autoSizeLabel(ctl);
}

void AccDetailsPanel::setLabel(int i, const QString& caption) {
    setLabelCaption({A::vblblAccPic, qint16(i)}, caption);
}

// Stores a text from code or from the user. A label goes through its caption instead, so that it
// is measured again, and raises no event.
void AccDetailsPanel::setText(AccCtl ctl, const QString& text, bool raiseEvent) {
    if (ctl.isLabel()) {
        setLabelCaption(ctl, text);
        return;
    }
    AccControlState& s = state(ctl);
    // Compared before the text is overwritten. This also ends chains of rules that write text
    // boxes: writing the text already there raises nothing. Qt counts a null and an empty string
    // as equal, so clearing an empty box is no change.
    const bool changedText = s.text != text;
    s.text = text;
    // A text box reports a change of its text whoever made it; the lists and
    // check boxes report only what the user does.
    if (raiseEvent && changedText && ctl.array == A::txtArray) raiseChange(ctl);
}

// Uses the type last set up, not a type that the writing call may have named. The handler runs
// first, so the buffer is already marked when the rule starts.
void AccDetailsPanel::raiseChange(AccCtl ctl) {
    if (m_onDirty) m_onDirty();
    FieldChge_Dets(m_shownType, ctl);
}

void AccDetailsPanel::userSetText(AccCtl ctl, const QString& text) {
    if (!m_controls.contains(key(ctl))) return;
    Batch batch(*this);
    // Raising is switched off here because the next line raises the event itself; otherwise a
    // changed text box would run its rule twice. Unlike a write from code, a text box forwarded
    // with the same text still runs its rule. A list under the guard takes the text but runs
    // nothing.
    setText(ctl, text, false);
    if (ctl.array == A::txtArray || (ctl.array == A::cboArray && !m_skipEvents)) raiseChange(ctl);
}

void AccDetailsPanel::userSetChecked(AccCtl ctl, bool checked) {
    if (!m_controls.contains(key(ctl))) return;
    Batch batch(*this);
    state(ctl).checked = checked;
    if (ctl.array == A::chkArray && !m_skipEvents) raiseChange(ctl);
}

// ---- field table

QString AccDetailsPanel::FieldDescription_Dets(const QString& strAccType, qint32 lngFieldNo) const {
    const AccPanelField* f = AccDetailsTables::Field(strAccType, lngFieldNo);
    return f ? QString::fromLatin1(f->description) : QString();
}

AccCtl AccDetailsPanel::FieldControl_Dets(const QString& strAccType, qint32 lngFieldNo) const {
    const AccPanelField* f = AccDetailsTables::Field(strAccType, lngFieldNo);
    return f ? f->control : AccCtl{};
}

AccCtl AccDetailsPanel::FieldLabel_Dets(const QString& strAccType, qint32 lngFieldNo) const {
    const AccPanelField* f = AccDetailsTables::Field(strAccType, lngFieldNo);
    return f ? f->label : AccCtl{};
}

vb::Variant AccDetailsPanel::FieldValue_Dets(const QString& strAccType, qint32 lngFieldNo) const {
    const AccPanelField* f = AccDetailsTables::Field(strAccType, lngFieldNo);
    if (!f) return {};
    switch (f->kind) {
    case AccPanelKind::Text:
        return vb::Variant(control(f->control).text);
    case AccPanelKind::Check:
        return vb::Variant(control(f->control).checked);
    case AccPanelKind::Number:
        return numberValue(control(f->control).text, false);
    case AccPanelKind::LongNumber:
        return numberValue(control(f->control).text, true);
    case AccPanelKind::Reference:
        // A reference field has no control; its value lives in the caption of picture label 1.
        return vb::Variant(control({A::vblblAccPic, 1}).text);
    }
    return {};
}

// Only a write to a text box can run a change rule. Lists, check boxes and the reference caption
// change silently, so a caller that needs their effects must run FieldChge_Dets or
// ShowChoices_Dets afterwards.
void AccDetailsPanel::setFieldValue_Dets(const QString& strAccType, qint32 lngFieldNo,
                                         const vb::Variant& value) {
    const AccPanelField* f = AccDetailsTables::Field(strAccType, lngFieldNo);
    if (!f) return;
    Batch batch(*this);
    switch (f->kind) {
    case AccPanelKind::Text:
        setText(f->control, value.isEmpty() ? QString() : value.toString(), true);
        break;
    case AccPanelKind::Check:
        state(f->control).checked = value.isEmpty() ? false : value.toBool();
        break;
    case AccPanelKind::Number:
    case AccPanelKind::LongNumber: {
        // Shown in plain form; a number beyond 16 bits is shown as it is.
        const double v = Common().MakeNumeric(value, qint32(0)).toDouble();
        // 40000 is written as 40000, while 0, text without a number and anything beyond 32 bits
        // all leave the box empty. An empty box reads back as 0, so zero survives the round trip.
        const qint32 n = vb::toInt32(v).value_or(0);
        setText(f->control, n == 0 ? QString() : QString::number(n), true);
        break;
    }
    case AccPanelKind::Reference:
        setLabel(1, value.isEmpty() ? QString() : value.toString());
        break;
    }
}

// Reads the control's text whatever the field's kind. For a check box that text is its caption and
// not its tick, so fieldChecked is the one to use there. A reference field gives 0, having no
// control.
qint16 AccDetailsPanel::Buffer_Field_Integer(const QString& strAccType, qint32 lngFieldNo) const {
    const AccCtl ctl = FieldControl_Dets(strAccType, lngFieldNo);
    if (ctl.isNull()) return 0;
    return vb::toInt16(Common().MakeNumeric(vb::Variant(control(ctl).text), qint32(0)).toDouble())
        .value_or(0);
}

QString AccDetailsPanel::Buffer_Field_String(const QString& strAccType, qint32 lngFieldNo) const {
    const AccCtl ctl = FieldControl_Dets(strAccType, lngFieldNo);
    return ctl.isNull() ? QString() : control(ctl).text.trimmed();
}

qint16 AccDetailsPanel::fieldNumber(const QString& type, int n) const {
    return toNumber16(FieldValue_Dets(type, n));
}

QString AccDetailsPanel::fieldText(const QString& type, int n) const {
    const vb::Variant v = FieldValue_Dets(type, n);
    return v.isEmpty() ? QString() : v.toString();
}

// True only for a ticked check field; a text or number field gives false whatever it holds.
bool AccDetailsPanel::fieldChecked(const QString& type, int n) const {
    const vb::Variant v = FieldValue_Dets(type, n);
    return v.kind() == vb::Variant::Kind::Boolean && v.toBool();
}

// Caption and control change together. The null tests matter because state() throws for a null
// control, and some fields lack one or both. It opens no Batch, so changed() goes out only if the
// caller holds one.
void AccDetailsPanel::enableField(const QString& type, int n, bool enabled) {
    const AccCtl ctl = FieldControl_Dets(type, n);
    const AccCtl label = FieldLabel_Dets(type, n);
    if (!ctl.isNull()) state(ctl).enabled = enabled;
    if (!label.isNull()) state(label).enabled = enabled;
}

void AccDetailsPanel::showField(const QString& type, int n, bool visible) {
    const AccCtl ctl = FieldControl_Dets(type, n);
    const AccCtl label = FieldLabel_Dets(type, n);
    if (!label.isNull()) state(label).visible = visible;
    if (!ctl.isNull()) state(ctl).visible = visible;
}

// ---- set-up

void AccDetailsPanel::FieldInit_Dets(const QString& strAccType, qint32 lngFieldNo) {
    const AccPanelField* f = AccDetailsTables::Field(strAccType, lngFieldNo);
    if (!f || !f->initialised) return;
    Batch batch(*this);
    // Read afresh for each field. A field that uses this very label must give it tab offset 0 or a
    // negative one, or the base would shift for the fields initialised after it.
    const qint16 tabBase = control({A::lblArray, 200}).tabIndex;
    if (!f->label.isNull()) {
        AccControlState& label = state(f->label);
        if (f->labelStyle == AccLabelStyle::Centred60) {
            // Switched off before the caption is set, so that setting it does not resize the
            // label; the fixed width then goes in last.
            label.autoSize = false;
            label.alignment = 2;
            setLabelCaption(f->label, QString::fromLatin1(f->description));
            label.width = 60;
        } else {
            setLabelCaption(f->label, QString::fromLatin1(f->description));
            label.autoSize = true;
            // Needed because the caption may have been set while sizing was still off, left so by
            // a type with a centred label.
            autoSizeLabel(f->label);
        }
        if (f->labelTab >= 0) label.tabIndex = qint16(tabBase + f->labelTab);
        if (f->labelStyle == AccLabelStyle::Opaque) label.opaque = true;
    }
    // A field marked initialised must have a control, since state() throws for a null one.
    AccControlState& c = state(f->control);
    c.helpText = QString::fromLatin1(f->help);
    switch (f->control.array) {
    case A::txtArray:
        c.format = QString::fromLatin1(f->format);
        c.formatZeroAsBlank = true;
        c.inputMask = QString::fromLatin1(f->mask);
        break;
    case A::cboArray:
        c.items = AccDetailsTables::ListItems(*f);
        // The old entry belonged to the former list. It is cleared directly, so no rule runs
        // during set-up.
        c.text.clear();
        break;
    case A::chkArray:
        c.text = QString::fromLatin1(f->description);
        break;
    default:
        break;
    }
    // With a sample the width follows the window's font: four characters at the default 7 pixels
    // give 4 * 7 * 15 + 100 = 520 twips. Without one the table's width is used.
    c.width = f->widthSample
                  ? m_env->textWidthPx(QString::fromLatin1(f->widthSample)) * m_env->twipsPerPixelX() + 100
                  : f->width;
    c.tabIndex = qint16(tabBase + f->controlTab);
}

void AccDetailsPanel::layOutPictureLabels(const AccPanelType& t) {
    if (t.referencePair) {
        const AccCtl l0{A::vblblAccPic, 0}, l1{A::vblblAccPic, 1};
        AccControlState& a = state(l0);
        a.text = QStringLiteral("Reference:");
        a.alignment = 0;
        a.autoSize = true;
        a.wordWrap = false;
        // The size must be known before the second label is placed, as that one starts 2 units
        // after the end of this one: a left of 10 and a width of 70 put it at 82.
        autoSizeLabel(l0);
        a.foreColor = AccColour::Black;
        a.left = t.referenceX;
        a.top = t.referenceY;
        AccControlState& b = state(l1);
        b.autoSize = true;
        b.wordWrap = false;
        autoSizeLabel(l1);
        b.alignment = 0;
        b.foreColor = AccColour::Red;
        b.left = a.left + a.width + 2;
        b.top = a.top;
    }
    // Negative numbers and kLeave mean that a property stays as it is. The steps within a row
    // depend on their order: sizing and clearing the caption settle the height before the top is
    // worked out, and the width is set before word wrap measures against it.
    for (const AccLabelLayout& row : t.labelLayout) {
        const AccCtl ctl{A::vblblAccPic, row.label};
        AccControlState& s = state(ctl);
        if (row.autoSize >= 0) {
            s.autoSize = row.autoSize == 1;
            autoSizeLabel(ctl);
        }
        if (row.alignment >= 0) s.alignment = row.alignment;
        if (row.emptyCaption) setLabelCaption(ctl, QString());
        if (row.colour >= 0) s.foreColor = AccColour(row.colour);
        if (row.left != AccLabelLayout::kLeave) s.left = row.left;
        // With topAboveOwnHeight the table gives the bottom edge: 200 and a height of 13 place the
        // top at 187.
        if (row.top != AccLabelLayout::kLeave) s.top = row.topAboveOwnHeight ? row.top - s.height : row.top;
        if (row.width != AccLabelLayout::kLeave) s.width = row.width;
        if (row.wordWrap >= 0) {
            s.wordWrap = row.wordWrap == 1;
            autoSizeLabel(ctl);
        }
    }
}

void AccDetailsPanel::AllFieldsInit_Dets(const QString& strAccType) {
    Batch batch(*this);
    // Set first, so that a change event raised from here on runs the rules of the new type.
    m_shownType = strAccType;
    AllFieldsHide_Dets();
    // A type shows its own picture or none, never the one of the type before.
    m_picture.name.clear();
    m_picture.size = {};
    const AccPanelType* t = AccDetailsTables::Type(strAccType);
    if (t) {
        for (int n : AccDetailsTables::Order(*t))
            FieldInit_Dets(strAccType, n);
        layOutPictureLabels(*t);
    }
    // Comes after the layout, which may empty captions that this call writes. An unknown type also
    // gets this far: its controls stay hidden and the frame takes the default top.
    AllFieldsLUpd_Dets(strAccType);

    const double top = t ? t->frameTop : 420;
    // Keeps the bottom edge where it was while the top moves, so it must use the old m_frameTop.
    // From the initial 1260 and 3795 the bottom is 5055, and a top of 420 gives a height of 4635.
    const double height = std::round(m_frameTop + m_frameHeight - top);
    if (m_frameHeight != height) m_frameHeight = height;
    if (m_frameTop != top) m_frameTop = top;

    // Not centred here, because AllFieldsPosn_Dets does that next with the new frame height.
    if (t && t->setUpPicture) AccessoryPicture_Load(QString::fromLatin1(t->setUpPicture), false);
    AllFieldsPosn_Dets(strAccType);

    // Hiding has enabled these fields again, so they are disabled anew at each set-up.
    if (t && (t->type == AccessoryType::SelvacCleats || t->type == AccessoryType::PurlinRailCleats))
        enableField(strAccType, 7, false);
    else if (t && t->type == AccessoryType::MS120x)
        enableField(strAccType, 4, false);
}

// ---- placing, showing, hiding

void AccDetailsPanel::centrePicture() {
    // The frame is in twips and the picture in pixels. A frame of 9420 by 3795 is 628 by 253
    // pixels, so a picture of 400 by 200 lands at 114 and 26.5. A picture larger than the frame
    // gets a negative offset and overhangs equally on both sides.
    const double frameW = m_frameWidth / m_env->twipsPerPixelX();
    const double frameH = m_frameHeight / m_env->twipsPerPixelY();
    m_picture.left = float((frameW - m_picture.size.width()) / 2);
    m_picture.top = float((frameH - m_picture.size.height()) / 2);
}

void AccDetailsPanel::FieldPosn_Dets(const QString& strAccType, qint32 lngFieldNo) {
    const AccPanelField* f = AccDetailsTables::Field(strAccType, lngFieldNo);
    if (!f || f->control.isNull()) return;
    Batch batch(*this);
    AccControlState& c = state(f->control);
    c.left = f->controlAt.left;
    // For Bottom the table holds the lower edge, so the height must be final by now: 200 with a
    // 21-pixel box gives 179.
    c.top = f->controlAt.kind == AccPlace::Bottom ? f->controlAt.top - c.height : f->controlAt.top;
    if (f->label.isNull()) return;
    AccControlState& l = state(f->label);
    switch (f->labelAt.kind) {
    case AccPlace::RightAligned: {
        const double scale = f->label.onPicture() ? 1.0 : m_env->twipsPerPixelX();
        // Measures the description rather than using the label's width, and leaves 5 pixels
        // between text and control. With the control at 1500 twips and a 70-pixel description, the
        // label starts at 1500 - 75 * 15 = 375.
        l.left = c.left - (5 + m_env->textWidthPx(QString::fromLatin1(f->description))) * scale;
        l.top = f->labelAt.top;
        break;
    }
    case AccPlace::Bottom:
        l.left = f->labelAt.left;
        l.top = f->labelAt.top - l.height;
        break;
    case AccPlace::Fixed:
        l.left = f->labelAt.left;
        l.top = f->labelAt.top;
        break;
    case AccPlace::None:
        break;
    }
}

void AccDetailsPanel::AllFieldsPosn_Dets(const QString& strAccType) {
    Batch batch(*this);
    centrePicture();
    if (const AccPanelType* t = AccDetailsTables::Type(strAccType))
        for (int n : AccDetailsTables::Order(*t))
            FieldPosn_Dets(strAccType, n);
}

void AccDetailsPanel::AllFieldsShow_Dets(const QString& strAccType) {
    Batch batch(*this);
    const AccPanelType* t = AccDetailsTables::Type(strAccType);
    if (t)
        for (int n : AccDetailsTables::Order(*t)) {
            const AccPanelField& f = t->fields[std::size_t(n)];
            // Fields without this flag are left hidden here for the type's rules to reveal.
            if (f.shown) showField(strAccType, n, true);
        }
    m_picture.visible = true;
    if (t)
        for (int i = 0; i <= 10; ++i)
            if (t->labelsShown & (1u << i)) state({A::vblblAccPic, qint16(i)}).visible = true;
}

void AccDetailsPanel::AllFieldsHide_Dets() {
    Batch batch(*this);
    m_picture.visible = false;
    for (int i = 0; i <= 10; ++i) {
        AccControlState& s = state({A::vblblAccPic, qint16(i)});
        s.visible = false;
        s.opaque = false;
    }
    auto resetLabel = [](AccControlState& s) {
        s.enabled = true;
        // Stops a colour set for the former type from carrying over to the next one.
        s.foreColor = AccColour::WindowText;
        s.visible = false;
        s.opaque = false;
    };
    auto resetControl = [](AccControlState& s) {
        s.enabled = true;
        s.visible = false;
    };
    for (int i = 300; i <= 306; ++i)
        resetLabel(state({A::vblblArray, qint16(i)}));
    resetControl(state({A::cboArray, 300}));
    for (int i = 300; i <= 305; ++i)
        resetControl(state({A::txtArray, qint16(i)}));
    for (int i = 200; i <= 210; ++i)
        resetLabel(state({A::lblArray, qint16(i)}));
    for (int i = 200; i <= 207; ++i)
        resetControl(state({A::cboArray, qint16(i)}));
    for (int i = 200; i <= 202; ++i)
        resetControl(state({A::txtArray, qint16(i)}));
    // Unticking from code runs no rule: the guard holds while it happens.
    ScopedFlag guard(m_skipEvents);
    for (int i = 200; i <= 201; ++i) {
        AccControlState& s = state({A::chkArray, qint16(i)});
        resetControl(s);
        s.checked = false;
    }
}

// ---- change rules and labels

void AccDetailsPanel::FieldChge_Dets(const QString& strAccType, AccCtl ctrControl) {
    int n = 0;
    if (const AccPanelType* t = AccDetailsTables::Type(strAccType); t && !t->anyControlIsField0)
        for (std::size_t i = 0; i < t->fields.size(); ++i)
            if (!t->fields[i].control.isNull() && t->fields[i].control == ctrControl) n = int(i);
    // For a check box this text is its caption; a rule has to read the tick through fieldChecked.
    runChangeRule(strAccType, n, control(ctrControl).text);
}

// Runs the rule without marking the buffer changed, unlike raiseChange, and without writing a
// value.
void AccDetailsPanel::FieldChge_Dets(const QString& strAccType, qint32 lngFieldNo) {
    const AccCtl ctl = FieldControl_Dets(strAccType, lngFieldNo);
    const AccPanelType* t = AccDetailsTables::Type(strAccType);
    runChangeRule(strAccType, t && t->anyControlIsField0 ? 0 : lngFieldNo, control(ctl).text);
}

void AccDetailsPanel::ShowChoices_Dets(const QString& strAccType) {
    Batch batch(*this);
    ScopedFlag guard(m_skipEvents);
    AccDetailsRules::shownChoices(*this, strAccType);
}

void AccDetailsPanel::runChangeRule(const QString& type, int n, const QString& changedText) {
    Batch batch(*this);
    // Keeps the lists and check boxes quiet while the rule works. Text boxes are not held back: a
    // rule that changes one runs a complete nested rule and label update before its own next step.
    ScopedFlag guard(m_skipEvents);
    if (const AccPanelType* t = AccDetailsTables::Type(type); t && t->rule)
        t->rule(*this, type, n, changedText);
    // Must follow the rule, because the labels are written from values that the rule may just have
    // changed. It also runs for a type without a rule.
    AllFieldsLUpd_Dets(type);
}

void AccDetailsPanel::AllFieldsLUpd_Dets(const QString& strAccType) {
    Batch batch(*this);
    if (const AccPanelType* t = AccDetailsTables::Type(strAccType); t && t->labels)
        t->labels(*this, strAccType);
}

void AccDetailsPanel::AccessoryPicture_Load(const QString& name, bool centre) {
    Batch batch(*this);
    // Recorded before the search, so empty names and pictures that are not found appear in the
    // list too. The list grows until clearPictureRequests is called.
    m_pictureRequests.append(name);
    if (!name.isEmpty())
        if (const std::optional<QSizeF> size = m_env->findPicture(name)) {
            m_picture.name = name;
            m_picture.size = *size;
        }
    // Without centring, the picture keeps the place worked out for the former size until
    // AllFieldsPosn_Dets runs.
    if (centre) centrePicture();
}

QStringList AccDetailsPanel::AllPictureNames() {
    return AccDetailsTables::SetUpPictureNames() + AccDetailsTables::VariantPictureNames();
}
