/*
 * Keeps the details panel's fields, picture and picture labels in step with one another, one
 * function per accessory type or group of types. A change rule receives the number of the changed
 * field, works out the dependent fields and writes them back to the panel, usually ending with a
 * part reference and a picture. A label rule then turns the field values into captions and
 * distances on that picture. The functions keep no state: everything is read from and written to
 * the panel, so the order of writes matters wherever a later step reads a field again. References
 * are put together and taken apart in AccessorySharedRules.
 */
#include "detailing/accessory/AccDetailsRules.h"

#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccessorySharedRules.h"
#include "detailing/torvane/TorvaneCatalogues.h"
#include "detailing/torvane/TorvaneSectionList.h"
#include "framework/clsCommon.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/vb/VbNumbers.h"
#include "platform/vb/VbVariant.h"

namespace AccDetailsRules {

namespace {

namespace shared = AccessorySharedRules;

// Exact comparison, case and blanks included, so the literals in the rules must match the item
// texts in the tables letter for letter.
bool is(const QString& text, const char* value) {
    return text == QLatin1String(value);
}

// The number of a text: made numeric with 0 for none, as 16 bits.
qint16 numberOf(const QString& text) {
    // When the conversion to 16 bits gives no value the result is 0, which the rules treat like a
    // field not filled in.
    return vb::toInt16(Common().MakeNumeric(vb::Variant(text), qint32(0)).toDouble()).value_or(0);
}

// The three setters differ only in what they wrap: this one takes a finished variant and serves
// the tick boxes, the next two take a text and a number.
void set(AccDetailsPanel& p, const QString& type, int n, const vb::Variant& value) {
    p.setFieldValue_Dets(type, n, value);
}

void setText(AccDetailsPanel& p, const QString& type, int n, const QString& value) {
    p.setFieldValue_Dets(type, n, vb::Variant(value));
}

void setNumber(AccDetailsPanel& p, const QString& type, int n, qint32 value) {
    p.setFieldValue_Dets(type, n, vb::Variant(value));
}

// The name may be empty: several rules pass an empty one on when the chosen text matches none of
// their pictures.
void load(AccDetailsPanel& p, const QString& name, bool centre) {
    p.AccessoryPicture_Load(name, centre);
}

// "caption (v mm)" for a positive value, else the bare caption.
QString withValue(const char* caption, qint32 v) {
    const QString bare = QString::fromUtf8(caption);
    return v > 0 ? bare + QStringLiteral(" (") + QString::number(v) + QStringLiteral(" mm)") : bare;
}

// Gives a reference rather than a copy, so position, width, colour and visibility set through it
// land on the panel's own label state.
AccControlState& pictureLabel(AccDetailsPanel& p, int i) {
    return p.state({AccCtlArray::vblblAccPic, qint16(i)});
}

void showLabel(AccDetailsPanel& p, int i, bool visible) {
    pictureLabel(p, i).visible = visible;
}

void setLabelNumber(AccDetailsPanel& p, int i, qint32 v) {
    p.setLabel(i, QString::number(v));
}

void setLabelColour(AccDetailsPanel& p, int i, AccColour colour) {
    pictureLabel(p, i).foreColor = colour;
}

// Set the width first: the caption is given again here so that it is laid out with wrapping on.
// apexLabels sets 45 and endCleatLabels 54 before they call this.
void setWordWrap(AccDetailsPanel& p, int i) {
    pictureLabel(p, i).wordWrap = true;
    // The caption is laid out again at the fixed width.
    p.setLabel(i, pictureLabel(p, i).text);
}

} // namespace

// ---- change rules

void sleeves(AccDetailsPanel& p, const QString& type, int n, const QString& changedText) {
    // An unknown name becomes None and is handled like the Selvac sleeves, through the panel's
    // fields.
    const AccessoryType t = AccessoryTypes::FromName(type).value_or(AccessoryType::None);
    const bool torvane = t == AccessoryType::SleevesTorvane;
    // Depth (field 0) and sleeve reference (field 1) each decide the other. Only the opposite
    // field is written, so the user's own choice is left alone.
    if (n == 1) {
        // Torvane sleeves work from the text of the changed control, the others from the value the
        // field holds.
        const QString ref = torvane ? changedText : p.fieldText(type, 1);
        setText(p, type, 0, shared::sleeveDepthTextForRef(t, ref));
    } else if (n == 0) {
        const qint32 depth = torvane ? numberOf(changedText) : p.fieldNumber(type, 0);
        setText(p, type, 1, shared::sleeveRefForDepth(t, depth));
    }
}

namespace {
// The same five depths as the ShortDepth list in the tables. A depth added there but not here
// could be picked, but would leave the reference as it was.
bool isShortDepth(const QString& text) {
    for (const char* d : {"145", "175", "205", "235", "265"})
        if (is(text, d)) return true;
    return false;
}
} // namespace

void bottomStrutBracket(AccDetailsPanel& p, const QString& type, int n, const QString& changedText) {
    // Depth "175" puts "CSC 175" into field 2. Dim X (field 1) is no part of the reference, so a
    // change of it does nothing here.
    if (n == 0 && isShortDepth(changedText)) setText(p, type, 2, QStringLiteral("CSC ") + changedText);
}

void angleCleats(AccDetailsPanel& p, const QString& type, int, const QString& changedText) {
    // The depth is the type's one editable field, so the field number is not looked at. Depth
    // "205" gives "MTC 205".
    if (isShortDepth(changedText)) setText(p, type, 1, QStringLiteral("MTC ") + changedText);
}

void eavesBeamCleats(AccDetailsPanel& p, const QString& type, int n, const QString&) {
    // The finish (1) is not part of the reference and field 4 is the reference itself. Fixing,
    // eaves beam and length go on to rebuild it.
    if (n == 1 || n > 3) return;
    if (n == 0) {
        // A weld-on cleat is fixed to the uncoated finish and the choice is locked. Going back to
        // bolt on unlocks it but leaves "Uncoated" standing until another finish is picked.
        const bool weld = is(p.fieldText(type, 0), "Weld On");
        p.enableField(type, 1, !weld);
        if (weld) setText(p, type, 1, QStringLiteral("Uncoated"));
    }
    // Read from the panel, not from the changed text, so the new choice has to be in the field
    // before this rule runs.
    const QString fixing = p.fieldText(type, 0);
    setText(p, type, 4,
            shared::eavesBeamCleatRef(p.fieldText(type, 2), is(fixing, "Bolt On"), p.fieldNumber(type, 3)));
    // Any fixing other than "Weld On", an empty one included, shows the bolted picture.
    load(p, is(fixing, "Weld On") ? QStringLiteral("EBC_Weld") : QStringLiteral("EBC_Bolt"), false);
}

namespace {
// A type text and a length into the reference field, with the picture of
// that type text when one is listed.
void typedLengthRef(AccDetailsPanel& p, const QString& type, int n, const QString& changedText,
                    std::initializer_list<std::pair<const char*, const char*>> pictures) {
    // Field 0 holds the type text, field 1 the length and field 2 the reference. Tubular ties and
    // rafter restraints share this layout, which is why one function serves both.
    qint16 length = 0;
    if (n == 0) {
        QString picture;
        for (const auto& [text, name] : pictures)
            if (is(changedText, text)) picture = QString::fromLatin1(name);
        // Stays empty when the text is not among the listed pairs. A changed length never gets
        // here, so it leaves the picture as it is.
        load(p, picture, true);
        length = p.fieldNumber(type, 1);
    } else if (n == 1) {
        // The changed length comes from the control's text; a changed type takes the length
        // already in field 1.
        length = numberOf(changedText);
    } else {
        return;
    }
    // The type text is read from field 0 even when that is the field that changed, so the panel
    // must already hold the new choice. "TSA" with 1200 passes the prefix "TSA " and the number
    // 1200.
    setText(p, type, 2, shared::prefixedLengthRef(p.fieldText(type, 0) + QLatin1Char(' '), length));
}
} // namespace

void tubularTies(AccDetailsPanel& p, const QString& type, int n, const QString& changedText) {
    typedLengthRef(p, type, n, changedText, {{"TSA", "TT_TSA"}, {"TSB", "TT_TSB"}, {"TS14", "TT_TS14"}});
}

void rafterRestraints(AccDetailsPanel& p, const QString& type, int n, const QString& changedText) {
    // The choices read RNA and RNB while their pictures end in RSA and RSB, so the picture name
    // cannot be built from the choice and has to be listed.
    typedLengthRef(p, type, n, changedText, {{"RNA", "RS_RSA"}, {"RNB", "RS_RSB"}});
}

void grapnelTies(AccDetailsPanel& p, const QString& type, int, const QString& changedText) {
    // Field 0 is the only input, so each change ends here and field 1 takes the reference. Screwed
    // rod ties and stubs work the same way with their own prefixes.
    setText(p, type, 1, shared::prefixedLengthRef(QStringLiteral("TM "), numberOf(changedText)));
}

void screwedRodTies(AccDetailsPanel& p, const QString& type, int, const QString& changedText) {
    setText(p, type, 1, shared::prefixedLengthRef(QStringLiteral("TR "), numberOf(changedText)));
}

void stubs(AccDetailsPanel& p, const QString& type, int, const QString& changedText) {
    setText(p, type, 1, shared::prefixedLengthRef(QStringLiteral("SM "), numberOf(changedText)));
}

// The type has a single field and no reference to build, so only the picture follows the choice.
// The comparison is exact, so "CA 145" is not taken for "CA".
void clampPlates(AccDetailsPanel& p, const QString&, int, const QString& changedText) {
    QString picture;
    if (is(changedText, "CA 145"))
        picture = QStringLiteral("CP_CA145");
    else if (is(changedText, "CA"))
        picture = QStringLiteral("CP_CA");
    load(p, picture, true);
}

void angleStrut(AccDetailsPanel& p, const QString& type, int n, const QString& changedText) {
    // Only the system type steers the other fields; changes of the plate and section fields have
    // no consequences here.
    if (n != 0) return;
    QString picture;
    if (is(changedText, "Rod Diagonal (TRSP)")) {
        // A rod diagonal uses none of the backing plate and section fields. They are locked but
        // keep their values, and the hole-to-hole dimension (6) appears instead.
        for (int f : {1, 2, 3, 5, 4})
            p.enableField(type, f, false);
        p.showField(type, 6, true);
        picture = QStringLiteral("TRS_TRSP");
    } else {
        // Every other system opens fields 1 to 4. Field 5, the section size, is decided by the
        // table below.
        for (int f : {1, 2, 3, 4})
            p.enableField(type, f, true);
        // The flag says whether the section size can be edited: yes for SW and SX, no for SY and
        // SWF. A text missing from the table leaves field 5 as it was and loads an empty picture
        // name.
        static const std::pair<const char*, std::pair<bool, const char*>> systems[] = {
            {"Angle strut (SW)", {true, "TRS_SW"}},
            {"Angle strut (SX)", {true, "TRS_SX"}},
            {"Angle strut (SY)", {false, "TRS_SY"}},
            {"Angle strut (SWF)", {false, "TRS_SWF"}},
        };
        for (const auto& [system, setting] : systems)
            if (is(changedText, system)) {
                p.enableField(type, 5, setting.first);
                picture = QString::fromLatin1(setting.second);
            }
        p.showField(type, 6, false);
        // The hidden dimension goes back to 0, so a length typed for a rod diagonal does not
        // linger once another system is chosen.
        setNumber(p, type, 6, 0);
    }
    load(p, picture, true);
}

void valleyBeam(AccDetailsPanel& p, const QString& type, int n, const QString&) {
    // Only the end cleat (1) and the centre cleat tick (2) change the picture. shownChoices passes
    // 1 to get past this test.
    if (n != 1 && n != 2) return;
    // The name is made from the last two characters of the end cleat and the tick: "M 3161" ticked
    // gives "VB_61CC", "M 3162" without it "VB_62". Each such name must exist as a picture.
    load(p,
         QStringLiteral("VB_") + p.fieldText(type, 1).right(2) +
             (p.fieldChecked(type, 2) ? QStringLiteral("CC") : QString()),
         false);
}

// Works both ways: type and counterformed tick make the reference, and a chosen reference sets
// type and tick. Either way the code left over names the picture.
void diagonalTies(AccDetailsPanel& p, const QString& type, int n, const QString&) {
    QString code;
    if (n == 0 || n == 1) {
        code = shared::diagonalTieRef(p.fieldText(type, 0), p.fieldChecked(type, 1));
        setText(p, type, 2, code);
    } else if (n == 2) {
        // The reference is taken apart once, before the other two fields are written, and is
        // itself not written back.
        const shared::DiagonalTieParts parts = shared::decodeDiagonalTieRef(p.fieldText(type, 2));
        setText(p, type, 0, parts.type);
        set(p, type, 1, vb::Variant(parts.counterformed));
        code = parts.code;
    } else {
        // The dimension fields have no bearing on the reference or the picture.
        return;
    }
    load(p, QStringLiteral("DT_") + code, false);
}

void baseCleats(AccDetailsPanel& p, const QString& type, int n, const QString& changedText) {
    // Gives the reference prefix of a cleat type, the same two that the BaseCleatRefs list is
    // built with. Any other type gives no prefix, leaving only the depth.
    auto prefixOf = [](const QString& kind) {
        if (is(kind, "Cold Rolled")) return QStringLiteral("SV ");
        if (is(kind, "Hot Rolled")) return QStringLiteral("SVH ");
        return QString();
    };
    if (n == 0) {
        QString picture;
        if (is(changedText, "Cold Rolled")) {
            // Cold rolled cleats are held at the uncoated finish with the choice locked; hot
            // rolled ones open it again.
            p.enableField(type, 2, false);
            setText(p, type, 2, QStringLiteral("Uncoated"));
            picture = QStringLiteral("SBC_Cold");
        } else if (is(changedText, "Hot Rolled")) {
            p.enableField(type, 2, true);
            picture = QStringLiteral("SBC_Hot");
        }
        // The new type comes from the changed text, the depth from its field. The reference is
        // written even when the type is not recognised.
        setText(p, type, 3, prefixOf(changedText) + shared::plain(p.fieldNumber(type, 1)));
        load(p, picture, false);
    } else if (n == 1) {
        // Here it is the other way round: the type comes from its field and the new depth from the
        // changed text. The picture does not depend on the depth.
        setText(p, type, 3, prefixOf(p.fieldText(type, 0)) + shared::plain(numberOf(changedText)));
    } else if (n == 3) {
        QString head, tail;
        // A reference without a blank cannot be divided into type and depth, so nothing is
        // changed.
        if (!shared::splitAtFirstBlank(changedText, head, tail)) return;
        QString picture;
        // "SVH 145" divides into "SVH" and "145", setting the type to "Hot Rolled" and the depth
        // to 145. The head is compared whole, so "SV" does not catch "SVH".
        if (is(head, "SV")) {
            setText(p, type, 0, QStringLiteral("Cold Rolled"));
            picture = QStringLiteral("SBC_Cold");
        } else if (is(head, "SVH")) {
            setText(p, type, 0, QStringLiteral("Hot Rolled"));
            picture = QStringLiteral("SBC_Hot");
        }
        load(p, picture, false);
        setText(p, type, 1, tail);
    }
}

namespace {
// The base plate's picture, and its depth label placed on it.
void loadBasePlate(AccDetailsPanel& p, const QString& plate) {
    // The three pictures have their depth dimension in different spots, so the label has to move
    // along with the picture.
    load(p, QStringLiteral("SBP_") + plate, true);
    static const struct {
        const char* plate;
        double left, top, width;
    } places[] = {{"MPA", 30, 138, 177}, {"MPB", 31, 150, 177}, {"MPC", 37, 221, 240}};
    // A plate missing from the table leaves the label where it was. The MPA row repeats the
    // starting place in kBasePlateLayout.
    for (const auto& place : places)
        if (is(plate, place.plate)) {
            AccControlState& label = pictureLabel(p, 0);
            label.left = place.left;
            label.top = place.top;
            label.width = place.width;
        }
}
} // namespace

void basePlates(AccDetailsPanel& p, const QString& type, int n, const QString& changedText) {
    if (n == 0) {
        loadBasePlate(p, changedText);
        // Type, blank, depth: the same pattern as the BasePlateRefs list, so the result can be
        // found among its items.
        setText(p, type, 2, changedText + QLatin1Char(' ') + shared::plain(p.fieldNumber(type, 1)));
    } else if (n == 1) {
        setText(p, type, 2, p.fieldText(type, 0) + QLatin1Char(' ') + shared::plain(numberOf(changedText)));
    } else if (n == 2) {
        QString head, tail;
        // Without a blank there is no plate and depth to read, and the fields stay as they are.
        if (!shared::splitAtFirstBlank(changedText, head, tail)) return;
        setText(p, type, 0, head);
        loadBasePlate(p, head);
        setText(p, type, 1, tail);
    }
}

void apexTies(AccDetailsPanel& p, const QString& type, int n, const QString& changedText) {
    qint16 length;
    qint16 angle;
    // Dim B, angle and depth are all needed together. The one that changed is taken from the
    // changed text, the other two from their fields.
    if (n >= 0 && n <= 2) {
        const qint16 b = n == 0 ? numberOf(changedText) : p.fieldNumber(type, 0);
        angle = n == 1 ? numberOf(changedText) : p.fieldNumber(type, 1);
        const qint16 depth = n == 2 ? numberOf(changedText) : p.fieldNumber(type, 2);
        // Without a depth no length can be worked out, so the overall length already entered stays
        // and goes into the reference.
        if (depth == 0) {
            length = p.fieldNumber(type, 3);
        } else {
            // With a depth the computed length replaces whatever stood in field 3, a typed one
            // included.
            length = shared::apexOverallLength(b, angle, depth);
            setNumber(p, type, 3, length);
        }
    } else if (n == 3) {
        // A length typed by hand is taken as it is. It lasts until Dim B, the angle or the depth
        // changes while a depth is chosen.
        length = numberOf(changedText);
        angle = p.fieldNumber(type, 1);
    } else {
        return;
    }
    // Both ways meet here: the reference depends on the length and the angle only.
    setText(p, type, 4, shared::apexTieRef(length, angle));
}

namespace {

// The cleat rules of Selvac Cleats and Purlin/Rail Cleats, over the panel's fields.
class CleatFields {
public:
    // The fields by number: 0 fixing, 1 double or single, 2 extended, 3 depth, 4 reference, 5
    // stiffened, 6 finish, 7 Dim X, 8 centres. Both cleat types must keep this order in the
    // tables.
    CleatFields(AccDetailsPanel& p, const QString& type) : p(p), type(type) {}

    // Read from the panel at each call, so a method called after a field was written sees the new
    // value.
    QString fixing() const { return p.fieldText(type, 0); }
    QString form() const { return p.fieldText(type, 1); }
    bool isDouble() const { return is(form(), "Double"); }

    // Fixing, form, depth and the extended tick make up the reference. Stiffening, finish, Dim X
    // and centres do not enter into it.
    void buildRef() {
        setText(p, type, 4,
                shared::cleatRef(form(), p.fieldNumber(type, 3), is(fixing(), "Bolt On"),
                                 p.fieldChecked(type, 2)));
    }
    // A double weld-on purlin cleat gives "CP_DWeld", a single bolted Selvac cleat "SQ_SBolt". A
    // choice not yet made simply drops its part from the name.
    void picture() {
        QString name =
            type == QLatin1String("Purlin/Rail Cleats") ? QStringLiteral("CP_") : QStringLiteral("SQ_");
        if (is(form(), "Double"))
            name += QLatin1Char('D');
        else if (is(form(), "Single"))
            name += QLatin1Char('S');
        if (is(fixing(), "Weld On"))
            name += QStringLiteral("Weld");
        else if (is(fixing(), "Bolt On"))
            name += QStringLiteral("Bolt");
        load(p, name, false);
    }
    // A fixing that is neither text leaves the finish field untouched.
    void finish() {
        if (is(fixing(), "Weld On")) {
            p.enableField(type, 6, false);
            setText(p, type, 6, QStringLiteral("Uncoated"));
        } else if (is(fixing(), "Bolt On")) {
            p.enableField(type, 6, true);
        }
    }
    // Dim X can be edited only on an extended cleat; otherwise it keeps the value that followed
    // from the depth.
    void extension() { p.enableField(type, 7, p.fieldChecked(type, 2)); }
    // Dim X decides for double cleats. Where stiffening is required the tick is set and locked;
    // otherwise it is unlocked and keeps its present state.
    void stiffening() {
        if (!isDouble()) return;
        if (!shared::cleatMustBeStiffened(p.fieldNumber(type, 7))) {
            p.enableField(type, 5, true);
        } else {
            p.enableField(type, 5, false);
            set(p, type, 5, vb::Variant(true));
        }
    }
    // Anything but a double cleat is not stiffened, so the tick is cleared and locked.
    void stiffeningOrUntick() {
        if (isDouble()) {
            stiffening();
        } else {
            p.enableField(type, 5, false);
            set(p, type, 5, vb::Variant(false));
        }
    }
    // Overwrites a Dim X typed by hand, so it runs only when the depth is chosen, directly or
    // through a reference.
    void dimXFromDepth() { setNumber(p, type, 7, shared::cleatDimXForDepth(p.fieldNumber(type, 3))); }

private:
    AccDetailsPanel& p;
    // Held by reference, like the panel: the object must not outlive the rule call whose arguments
    // it points to.
    const QString& type;
};

} // namespace

void cleats(AccDetailsPanel& p, const QString& type, int n, const QString&) {
    CleatFields c(p, type);
    // The cases that end in break go on to rebuild reference and picture after the switch. Those
    // that return must not, or need not.
    switch (n) {
    case 0:
        c.finish();
        // The hole centres concern only a bolted double cleat. Bolted but not double leaves the
        // field's visibility alone here.
        if (is(c.fixing(), "Weld On"))
            p.showField(type, 8, false);
        else if (is(c.fixing(), "Bolt On") && c.isDouble())
            p.showField(type, 8, true);
        break;
    case 1:
        if (c.isDouble()) {
            // Stiffening is judged anew, since it was locked and cleared while the cleat was
            // single.
            c.stiffening();
            if (is(c.fixing(), "Bolt On")) p.showField(type, 8, true);
        } else if (is(c.form(), "Single")) {
            p.enableField(type, 5, false);
            set(p, type, 5, vb::Variant(false));
            p.showField(type, 8, false);
        }
        break;
    case 2:
        c.extension();
        break;
    case 3:
        // Dim X has to be set before the stiffening step, which reads it to decide whether the
        // tick is compulsory.
        c.dimXFromDepth();
        c.stiffeningOrUntick();
        break;
    case 4: {
        // Decoded in full before any field is written. Form and depth go in first, because Dim X
        // follows from the depth and stiffening from both form and Dim X.
        const shared::CleatRefParts parts = shared::decodeCleatRef(p.fieldText(type, 4));
        setText(p, type, 1, parts.form);
        setText(p, type, 3, parts.depthText);
        c.dimXFromDepth();
        setText(p, type, 0, shared::fixingText(parts.boltOn));
        set(p, type, 2, vb::Variant(parts.extended));
        // Needs the fixing written just above, as it reads the field again.
        c.finish();
        // Set outright both ways, since a new reference may change fixing and form at once.
        p.showField(type, 8, is(c.fixing(), "Bolt On") && c.isDouble());
        c.stiffeningOrUntick();
        c.extension();
        c.picture();
        return; // the reference chosen stays as it is
    }
    case 7:
        // A changed Dim X can make stiffening compulsory or lift that, but it alters neither
        // reference nor picture.
        c.stiffening();
        return;
    default:
        return;
    }
    // Reached from fixing, form, extended and depth, the four inputs of the reference.
    c.buildRef();
    c.picture();
}

void ms120x(AccDetailsPanel& p, const QString& type, int n, const QString&) {
    // MS 120x has its own field numbers: 0 fixing, 1 extended, 2 reference, 3 finish, 4 Dim X.
    // CleatFields therefore cannot be used on it, though the finish follows the same rule.
    auto finish = [&] {
        const QString fixing = p.fieldText(type, 0);
        if (is(fixing, "Weld On")) {
            p.enableField(type, 3, false);
            setText(p, type, 3, QStringLiteral("Uncoated"));
        } else if (is(fixing, "Bolt On")) {
            p.enableField(type, 3, true);
        }
    };
    // The picture depends on the fixing alone. With no fixing chosen the name stays empty.
    auto picture = [&] {
        const QString fixing = p.fieldText(type, 0);
        QString name;
        if (is(fixing, "Weld On"))
            name = QStringLiteral("MS_SWeld");
        else if (is(fixing, "Bolt On"))
            name = QStringLiteral("MS_SBolt");
        load(p, name, false);
    };
    auto reference = [&] {
        setText(p, type, 2, shared::ms120xRef(is(p.fieldText(type, 0), "Bolt On"), p.fieldChecked(type, 1)));
    };
    switch (n) {
    case 0:
        finish();
        reference();
        picture();
        break;
    case 1:
        // Dim X opens for editing only when the cleat is extended.
        p.enableField(type, 4, p.fieldChecked(type, 1));
        reference();
        picture();
        break;
    case 2: {
        // Choosing a reference returns Dim X to the standard value, whatever had been typed.
        setNumber(p, type, 4, shared::ms120xDimX);
        // Only the fixing and the extended flag are used; the type has no fields for form and
        // depth.
        const shared::CleatRefParts parts = shared::decodeCleatRef(p.fieldText(type, 2));
        setText(p, type, 0, shared::fixingText(parts.boltOn));
        set(p, type, 1, vb::Variant(parts.extended));
        // Runs after the fixing has been written, because it reads that field. The reference is
        // not rebuilt, so the user's pick stands.
        finish();
        p.enableField(type, 4, p.fieldChecked(type, 1));
        picture();
        break;
    }
    default:
        break;
    }
}

void shownChoices(AccDetailsPanel& p, const QString& type) {
    // The pictures and field states that the choices of a loaded mark call
    // for, as the change rules would leave them; no value is written, so the
    // mark loads as it was stored.
    if (is(type, "Selvac Cleats") || is(type, "Purlin/Rail Cleats")) {
        // The methods that write, such as finish and stiffening, are passed over here, and their
        // field states are worked out directly instead.
        CleatFields c(p, type);
        const bool boltOn = is(c.fixing(), "Bolt On");
        p.enableField(type, 6, !is(c.fixing(), "Weld On"));
        p.showField(type, 8, boltOn && c.isDouble());
        // Open only for a double cleat whose Dim X leaves the choice free, the same outcome as
        // stiffeningOrUntick but without touching the tick.
        p.enableField(type, 5, c.isDouble() && !shared::cleatMustBeStiffened(p.fieldNumber(type, 7)));
        c.extension();
        c.picture();
    } else if (is(type, "MS 120x")) {
        const QString fixing = p.fieldText(type, 0);
        p.enableField(type, 3, !is(fixing, "Weld On"));
        p.enableField(type, 4, p.fieldChecked(type, 1));
        if (is(fixing, "Weld On"))
            load(p, QStringLiteral("MS_SWeld"), false);
        else if (is(fixing, "Bolt On"))
            load(p, QStringLiteral("MS_SBolt"), false);
    } else if (is(type, "Eaves Beam Cleats")) {
        const bool weld = is(p.fieldText(type, 0), "Weld On");
        p.enableField(type, 1, !weld);
        load(p, weld ? QStringLiteral("EBC_Weld") : QStringLiteral("EBC_Bolt"), false);
    } else if (is(type, "Selvac Base Cleats")) {
        const QString kind = p.fieldText(type, 0);
        p.enableField(type, 2, !is(kind, "Cold Rolled"));
        if (is(kind, "Cold Rolled"))
            load(p, QStringLiteral("SBC_Cold"), false);
        else if (is(kind, "Hot Rolled"))
            load(p, QStringLiteral("SBC_Hot"), false);
    } else if (is(type, "Diagonal Ties")) {
        // Goes by the decoded code of the stored reference, so type and tick need not be read.
        load(p, QStringLiteral("DT_") + shared::decodeDiagonalTieRef(p.fieldText(type, 2)).code, false);
    } else if (is(type, "Valley Beam")) {
        // May be called as it stands, since the valley beam rule does nothing but load a picture.
        valleyBeam(p, type, 1, QString());
    }
}

// ---- label rules

void apexLabels(AccDetailsPanel& p, const QString& type) {
    p.setLabel(2, withValue("Dim 'B'", p.Buffer_Field_Integer(type, 0)));
    const qint16 depth = p.Buffer_Field_Integer(type, 2);
    // Put together here because this caption has no blank before the unit: a depth of 205 gives
    // "Dim 'D' (205mm)".
    p.setLabel(3, QStringLiteral("Dim 'D'") +
                      (depth > 0 ? QStringLiteral(" (") + QString::number(depth) + QStringLiteral("mm)")
                                 : QString()));
    AccControlState& l3 = pictureLabel(p, 3);
    // The width has to be in place before setWordWrap, which lays the caption out at it.
    l3.width = 45;
    l3.left = 0;
    setWordWrap(p, 3);
    const qint16 angle = p.Buffer_Field_Integer(type, 1);
    p.setLabel(4, QStringLiteral("Angle 'A'") +
                      (angle > 0 ? QStringLiteral(" (") + QString::number(angle) + QString::fromUtf8("°)")
                                 : QString()));
    // Angles up to 11 show picture C, 12 to 20 picture B, and 21 upwards picture A. An angle not
    // filled in counts as 0 and shows C.
    const char* letter = angle <= 11 ? "C" : (angle <= 20 ? "B" : "A");
    load(p, QString::fromLatin1(letter) + QStringLiteral("_AP_TIES"), true);
}

// A section without a sleeve suits no sleeve, also while none is chosen.
void torvaneSleeveLabels(AccDetailsPanel& p, const QString& type) {
    QString caption = QStringLiteral("Suitable for sections: ");
    const QString ref = p.fieldText(type, 1);
    // The section list is walked only when the catalogue has sections; otherwise the caption
    // remains the bare introduction.
    if (Catalogues::hasSections())
        for (const TorvaneSectionRecord& r : TorvaneCatalogues::sections())
            if (r.Enabled() && !r.SleeveRef().isEmpty() && r.SleeveRef() == ref)
                caption += r.Reference() + QStringLiteral(", ");
    // Takes off the last separator. With no match the caption ends in a colon and a blank, so
    // nothing is cut.
    if (caption.endsWith(QLatin1String(", "))) caption.chop(2);
    p.setLabel(0, caption);
}

void selvacSleeveLabels(AccDetailsPanel& p, const QString&) {
    p.setLabel(0, QStringLiteral("Dim X"));
    // The caption is fixed, so this only lays it out again, wrapped at the width the layout gave.
    setWordWrap(p, 0);
}

void bottomStrutBracketLabels(AccDetailsPanel& p, const QString& type) {
    // Labels 0 and 1 are left alone: the layout of this type places only labels 2 and 3.
    p.setLabel(2, withValue("Dim A", p.Buffer_Field_Integer(type, 0)));
    p.setLabel(3, withValue("Dim X", p.Buffer_Field_Integer(type, 1)));
}

void angleCleatLabels(AccDetailsPanel& p, const QString& type) {
    p.setLabel(2, withValue("Dim A", p.Buffer_Field_Integer(type, 0)));
}

void cleaderLabels(AccDetailsPanel& p, const QString& type) {
    // Even label numbers belong to the AR angle and odd ones to the AC angle. The chosen angle's
    // labels turn red and carry its sizes, the other's go back to black and plain.
    const QString ref = p.Buffer_Field_String(type, 0);
    using C = AccColour;
    // One label's change. Labels 0 and 1 get their AR and AC captions only in the last branch; the
    // other two just recolour them.
    struct Write {
        int label;
        const char* caption; // null keeps the caption
        bool wrap;
        C colour;
    };
    auto apply = [&](std::initializer_list<Write> writes) {
        for (const Write& w : writes) {
            // The caption goes first, because wrapping lays out the text the label holds at that
            // moment.
            if (w.caption) p.setLabel(w.label, QString::fromUtf8(w.caption));
            if (w.wrap) setWordWrap(p, w.label);
            setLabelColour(p, w.label, w.colour);
        }
    };
    if (is(ref, "AC 45 mm x 45 mm, 2.0 mm"))
        apply({{0, nullptr, false, C::Black},
               {2, "Dim A", false, C::Black},
               {4, "Dim B", false, C::Black},
               {6, "Gauge 't'", false, C::Black},
               {1, nullptr, false, C::Red},
               {3, "Dim A (45 mm)", false, C::Red},
               {5, "Dim B\r(45 mm)", true, C::Red},
               {7, "Gauge 't'\r(2.0 mm)", true, C::Red}});
    else if (is(ref, "AR 70 mm x 70 mm, 2.7 mm"))
        apply({{0, nullptr, false, C::Red},
               {2, "Dim A (70 mm)", false, C::Red},
               {4, "Dim B (70 mm)", false, C::Red},
               {6, "Gauge 't' (2.7 mm)", false, C::Red},
               {1, nullptr, false, C::Black},
               {3, "Dim A", false, C::Black},
               {5, "Dim B", false, C::Black},
               {7, "Gauge 't'", false, C::Black}});
    else
        apply({{0, "AR", false, C::Black},
               {1, "AC", false, C::Black},
               {2, "Dim A", false, C::Black},
               {3, "Dim A", false, C::Black},
               {4, "Dim B", false, C::Black},
               {5, "Dim B", false, C::Black},
               {6, "Gauge 't'", false, C::Black},
               {7, "Gauge 't'", false, C::Black}});
}

void endCleatLabels(AccDetailsPanel& p, const QString& type) {
    const QString ref = p.Buffer_Field_String(type, 0);
    qint32 length = 0;
    const char* refs[] = {"SV 2", "SV 3", "SV 4", "SV 5", "SV 6"};
    // The length follows from the place in the list: "SV 2" is first and gives 50, "SV 6" is fifth
    // and gives 250. Any other text leaves 0 and a caption without a value.
    for (int i = 0; i < 5; ++i)
        if (is(ref, refs[i])) length = 50 * (i + 1);
    p.setLabel(0, QStringLiteral("Dim 'L'") +
                      (length > 0 ? QStringLiteral("\r(") + QString::number(length) + QStringLiteral(" mm)")
                                  : QString()));
    // Set before wrapping, so that the caption breaks at this width.
    pictureLabel(p, 0).width = 54;
    setWordWrap(p, 0);
}

void tubularTieLabels(AccDetailsPanel& p, const QString& type) {
    const QString tie = p.Buffer_Field_String(type, 0);
    if (is(tie, "TSA") || is(tie, "TSB") || is(tie, "TS14")) {
        // All three ties have the label in one place, the same as in kTubularTieLayout. Other
        // texts do not move it.
        AccControlState& l = pictureLabel(p, 2);
        l.left = 110;
        l.top = 260;
        l.width = 318;
    }
    const qint16 centres = p.Buffer_Field_Integer(type, 1);
    // Centres of 1200 show as 1198 mm. At 2 or less nothing positive would remain, so 0 is passed
    // and the caption stays bare.
    p.setLabel(2, withValue("Centres minus 2 mm", centres > 2 ? centres - 2 : 0));
}

void grapnelTieLabels(AccDetailsPanel& p, const QString& type) {
    p.setLabel(2, withValue("Centres", p.Buffer_Field_Integer(type, 0)));
}

void restraintLabels(AccDetailsPanel& p, const QString& type) {
    // Shared with the screwed rod ties: the restraints have their stay type in field 0, so Dim A
    // is one place further on.
    const int field = type == QLatin1String("Rafter/Stanchion Restraints") ? 1 : 0;
    const qint16 a = p.Buffer_Field_Integer(type, field);
    p.setLabel(2, withValue("Dim 'A'", a));
    // Dim L is Dim A plus 50: 600 gives 650. Without a Dim A no length is shown, instead of a
    // misleading 50.
    p.setLabel(3, withValue("Dim 'L'", a > 0 ? a + 50 : 0));
}

void stubLabels(AccDetailsPanel& p, const QString& type) {
    p.setLabel(2, withValue("Dim 'A'", p.Buffer_Field_Integer(type, 0)));
}

void flangeFixLabels(AccDetailsPanel& p, const QString& type) {
    const QString beam = p.fieldText(type, 0);
    // "E185" turns into "NB2185".
    p.setLabel(1, QStringLiteral("NB2") + beam.right(3));
    // Kept as texts because of the half millimetres. In each row the first size is the beam number
    // less 94.5 and the second less 67: 185 gives 90.5 and 118. A beam without a row leaves labels
    // 2 and 3 unchanged.
    static const struct {
        const char* beam;
        const char* a;
        const char* b;
    } sizes[] = {{"E185", "90.5", "118"}, {"E215", "120.5", "148"}, {"E265", "170.5", "198"}};
    for (const auto& s : sizes)
        if (is(beam, s.beam)) {
            p.setLabel(2, QString::fromLatin1(s.a));
            p.setLabel(3, QString::fromLatin1(s.b));
        }
}

void valleyBeamLabels(AccDetailsPanel& p, const QString& type) {
    // Read with 32 bits, since the field's mask admits five digits and lengths above 32767 would
    // not fit into 16.
    const qint32 length = p.FieldValue_Dets(type, 3).toInt32();
    const QString bare = QStringLiteral("Overall length - 10 mm");
    // A length of 6000 shows as 5990 mm.
    p.setLabel(0, length > 0
                      ? bare + QStringLiteral(" (") + QString::number(length - 10) + QStringLiteral(" mm)")
                      : bare);
}

void baseDepthLabels(AccDetailsPanel& p, const QString& type) {
    // Base cleats and base plates both have the section depth in field 1, which lets them share
    // this rule. A depth of 145 shows as 125 mm.
    const qint16 depth = p.Buffer_Field_Integer(type, 1);
    const QString bare = QStringLiteral("Section depth - 20 mm");
    p.setLabel(0, depth > 0
                      ? bare + QStringLiteral(" (") + QString::number(depth - 20) + QStringLiteral(" mm)")
                      : bare);
}

namespace {

const char* const kLongSingleCleat =
    "Single cleats over 270mm are not stiffened, check suitability or use a stiffened double cleat";

// The hole distances of a cleat of depth d, Dim X x, extended or not; the
// distances that come out negative keep what their labels showed.
void cleatDistances(AccDetailsPanel& p, bool boltOn, bool doubleWithNarrowCentres, bool extended,
                    qint32 depth, qint32 dimX, qint32 endDistance, bool warn) {
    // The first and last distances, labels 0 and 5, exist only on a bolted cleat and are hidden
    // for a welded one.
    if (boltOn) {
        // A double cleat with hole centres below 70 shows 55, every other bolted cleat 50.
        setLabelNumber(p, 0, doubleWithNarrowCentres ? 55 : 50);
        showLabel(p, 0, true);
    } else {
        showLabel(p, 0, false);
    }
    // With h1, h3 and 20 the whole of Dim X is used up. An extended cleat of depth 205 with Dim X
    // 300 gives h3 = 300 - 205 + 20 = 115 and h1 = 300 - 115 - 20 = 165.
    const qint32 h3 = extended ? dimX - depth + 20 : 26;
    if (h3 >= 0) setLabelNumber(p, 3, h3);
    // For an extended cleat this comes to the depth less 40, whatever Dim X is; for a plain one to
    // Dim X less 46.
    const qint32 h1 = dimX - h3 - 20;
    if (h1 >= 0) setLabelNumber(p, 1, h1);
    if (depth >= 0) setLabelNumber(p, 2, depth);
    // Always 20 less than h3: 95 in the example above, and 6 beside the fixed 26.
    const qint32 h4 = extended ? dimX - depth : 6;
    if (h4 >= 0) setLabelNumber(p, 4, h4);
    if (boltOn) {
        setLabelNumber(p, 5, endDistance);
        showLabel(p, 5, true);
    } else {
        showLabel(p, 5, false);
    }
    if (warn) {
        // Width before wrapping, and visible last, so that the warning appears already laid out.
        AccControlState& l = pictureLabel(p, 6);
        p.setLabel(6, QString::fromLatin1(kLongSingleCleat));
        l.left = 300;
        l.width = 300;
        setWordWrap(p, 6);
        l.visible = true;
    } else {
        // Must be hidden again, or the warning of an earlier, longer cleat would stay on the
        // picture.
        showLabel(p, 6, false);
    }
}

} // namespace

void cleatLabels(AccDetailsPanel& p, const QString& type) {
    const bool extended = p.fieldChecked(type, 2);
    const qint16 depth = p.fieldNumber(type, 3);
    const qint16 centres = p.fieldNumber(type, 8);
    const qint16 dimX = p.fieldNumber(type, 7);
    const bool boltOn = is(p.fieldText(type, 0), "Bolt On");
    const QString form = p.fieldText(type, 1);
    // Centres of 50 and 60 count as narrow, and so do unset ones, which read as 0. The end
    // distance is 6 up to depth 175 and 8 above. The warning needs a single, extended cleat with
    // Dim X of 271 or more.
    cleatDistances(p, boltOn, is(form, "Double") && centres<70, extended, depth, dimX, depth> 175 ? 8 : 6,
                   is(form, "Single") && dimX > 270 && extended);
}

void ms120xLabels(AccDetailsPanel& p, const QString& type) {
    const bool extended = p.fieldChecked(type, 1);
    const qint16 dimX = p.fieldNumber(type, 4);
    // The depth is fixed at 120, the cleat never counts as double and the end distance stays 6.
    // Extended with Dim X 200 gives h3 = 100, h1 = 80 and h4 = 80.
    cleatDistances(p, is(p.fieldText(type, 0), "Bolt On"), false, extended, 120, dimX, 6,
                   extended && dimX > 270);
}

} // namespace AccDetailsRules
