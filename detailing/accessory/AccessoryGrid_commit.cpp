// The accessory Selected grid's derived fields: after a field's cell changed,
// the references built from it, the fields a chosen reference decodes into,
// an apex tie's length, a sleeve's pairing and the cells a choice switches,
// each written into the row's cell, the details panel and the project's
// accessory, in that order.
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryGrid.h"
#include "detailing/accessory/AccessoryGridEditors.h"
#include "detailing/accessory/AccessorySharedRules.h"
#include "detailing/accessory/clsAccessories.h"
#include "detailing/accessory/clsAccessory.h"
#include "detailing/project/OpenProject.h"
#include "framework/clsCommon.h"
#include "platform/vb/VbVariant.h"

namespace Rules = AccessorySharedRules;

// One commit of a field's change: the row, the place of its accessory (taken
// once; 0 writes the cells and the panel only) and the readings of a field.
struct AccessoryGrid::Commit {
    AccessoryGridHost& host;
    GridCells::Row& row;
    AccessoryType type;
    // Counted from 1. It stays valid only while the list keeps its order, so nothing in a commit
    // may add or remove accessories.
    qint32 position;
    int left;        // the field whose cell was left
    QString newText; // its new text

    // These three read the panel, not the row, so they see a value that an earlier set in the same
    // commit wrote. The cell readings below see the row instead.
    QString text(int n) const { return host.FieldValue_Dets(n).toString(); }
    qint16 number(int n) const { return Common().MakeNumeric(host.FieldValue_Dets(n), qint32(0)).toInt16(); }
    bool flag(int n) const { return host.FieldValue_Dets(n).toBool(); }
    // A number as its cell holds it, the field left's from its new text.
    qint16 cell(int n) const {
        return GridCells::number16(n == left ? newText : row.text(FirstFieldColumn + n));
    }
    QString cellText(int n) const { return n == left ? newText : row.text(FirstFieldColumn + n); }

    // Field n takes a value: its cell shows it as the grid does, then the
    // panel and the accessory take it.
    void set(int n, const vb::Variant& value) const {
        row.setText(FirstFieldColumn + n, AccessoryGridEditors::FieldValue_Grid(type, n, value));
        host.setFieldValue_Dets(n, value);
        store(n, value);
    }
    // A number decoded from a text: the text itself goes to all three places.
    void setText(int n, const QString& value) const {
        // The text skips the grid's formatting, so the cell shows exactly what was cut out of the
        // reference.
        row.setText(FirstFieldColumn + n, value);
        host.setFieldValue_Dets(n, value);
        store(n, value);
    }
    // The project's accessory takes the value at once, before its row is
    // committed: what that changes is a change of the project, even when the
    // row is then refused.
    void store(int n, const vb::Variant& value) const {
        clsAccessories& list = host.Buffer_Accessories();
        if (position < 1 || position > list.Count()) return;
        // The reference is held across the write so that the same accessory is read before and
        // after. The two readings are compared as texts, so writing a value that reads the same
        // does not mark the project dirty.
        const clsAccessory& a = list.Item(position);
        const QString before = AccessoryFieldEngine::FieldValue(a, type, n).toString();
        AccessoryFieldEngine::setFieldValue(list, type, n, position, value);
        if (AccessoryFieldEngine::FieldValue(a, type, n).toString() != before) OpenProject::setDirty(true);
    }
    void enable(int n, bool on) const { row.setEnabled(FirstFieldColumn + n, on); }
};

// Most rules read the changed field from the panel, so its new value must be there before this is
// called. The type picks the rule set, and the picture's labels are refreshed last, once every
// derived value is written.
void AccessoryGrid::FieldTerm_Grid(const QString& key, int n, const QString& newText, GridCells::Row& row) {
    Commit c{m_host, row, type(), PositionOf(key), n, newText};
    switch (c.type) {
    case AccessoryType::SelvacCleats:
    case AccessoryType::PurlinRailCleats:
        commitCleat(c, n);
        break;
    case AccessoryType::MS120x:
        commitMS120x(c, n);
        break;
    default:
        commitOther(c, n);
        break;
    }
    m_host.AllFieldsLUpd_Dets();
}

namespace {
// These are compared letter for letter with field values, and the transfer import writes the same
// words. Changing one here alone would stop the rules below from recognising imported accessories.
const QString kWeldOn = QStringLiteral("Weld On");
const QString kBoltOn = QStringLiteral("Bolt On");
const QString kDouble = QStringLiteral("Double");
const QString kUncoated = QStringLiteral("Uncoated");
} // namespace

// Covers the types other than the cleats and MS120x. Some references work both ways: changing a
// part rebuilds the reference, and choosing a reference fills in the parts. A type without a case
// has no derived fields.
void AccessoryGrid::commitOther(Commit& c, int n) {
    using T = AccessoryType;
    switch (c.type) {
    case T::ApexTies:
        if (n <= 2) {
            const qint16 b = c.cell(0), a = c.cell(1), d = c.cell(2);
            qint32 length = c.cell(3);
            // Without a depth the length cannot be worked out, so the one in the cell stands and
            // only the reference is rebuilt from it.
            if (d != 0) {
                length = Rules::apexOverallLength(b, a, d);
                c.set(3, length);
            }
            c.set(4, Rules::apexTieRef(length, a));
        } else if (n == 3) {
            // A typed length is taken as it is and lasts until field 0, 1 or 2 changes while the
            // depth is not 0, which computes it again.
            c.set(4, Rules::apexTieRef(c.cell(3), c.cell(1)));
        }
        break;
    case T::DiagonalTies:
        if (n == 0 || n == 1) {
            c.set(2, Rules::diagonalTieRef(c.text(0), c.flag(1)));
        } else if (n == 2) {
            // Both parts are decoded before either is written, so the second does not depend on
            // what writing the first changed.
            const Rules::DiagonalTieParts parts = Rules::decodeDiagonalTieRef(c.text(2));
            c.set(0, parts.type);
            c.set(1, parts.counterformed);
        }
        break;
    case T::SleevesTorvane:
    case T::SleevesSelvac:
        // Depth and reference each determine the other. The depth found from a reference is
        // written as text, the other way round as a value.
        if (n == 0) c.set(1, Rules::sleeveRefForDepth(c.type, c.number(0)));
        if (n == 1) c.setText(0, Rules::sleeveDepthTextForRef(c.type, c.text(1)));
        break;
    case T::BottomStrutBracket:
        if (n == 0) c.set(2, QStringLiteral("CSC ") + Rules::plain(c.number(0)));
        break;
    case T::AngleCleats:
        if (n == 0) c.set(1, QStringLiteral("MTC ") + Rules::plain(c.number(0)));
        break;
    case T::EavesBeamCleats:
        if (n == 0) {
            const bool weldOn = c.text(0) == kWeldOn;
            // Welding locks the finish at Uncoated. Going back to bolting unlocks the cell but
            // leaves Uncoated in it until the user picks another.
            c.enable(1, !weldOn);
            if (weldOn) c.set(1, kUncoated);
        }
        // The finish, field 1, is no part of the reference, so changing it alone rebuilds nothing.
        if (n == 0 || n == 2 || n == 3)
            c.set(4, Rules::eavesBeamCleatRef(c.text(2), c.text(0) == kBoltOn, c.number(3)));
        break;
    case T::TubularTies:
    case T::RafterStanchionRestraints:
        // The blank belongs to the prefix, so code and length stay apart in the reference. Both
        // are read from the cells, with the new text standing in for the one just left.
        if (n == 0 || n == 1) c.set(2, Rules::prefixedLengthRef(c.cellText(0) + QLatin1Char(' '), c.cell(1)));
        break;
    case T::GrapnelTies:
        if (n == 0) c.set(1, Rules::prefixedLengthRef(QStringLiteral("TM "), c.cell(0)));
        break;
    case T::ScrewedRodTies:
        if (n == 0) c.set(1, Rules::prefixedLengthRef(QStringLiteral("TR "), c.cell(0)));
        break;
    case T::TorvaneSelvacStubs:
        if (n == 0) c.set(1, Rules::prefixedLengthRef(QStringLiteral("SM "), c.cell(0)));
        break;
    case T::AngleStrutSystemTiled:
        if (n != 0) break;
        // A rod uses only field 6, so fields 1 to 5 are locked but keep their values. An angle
        // strut is the reverse, and its field 6 is also cleared to 0. Any other text leaves the
        // cells as they were.
        if (c.newText == QLatin1String("Rod Diagonal (TRSP)")) {
            for (int k = 1; k <= 5; ++k)
                c.enable(k, false);
            c.enable(6, true);
        } else if (isAngleStrut(c.newText)) {
            for (int k = 1; k <= 4; ++k)
                c.enable(k, true);
            // Field 5 is the section size, which the SY and SWF struts do not take.
            c.enable(5, c.newText != QLatin1String("Angle strut (SY)") &&
                            c.newText != QLatin1String("Angle strut (SWF)"));
            c.enable(6, false);
            c.set(6, qint32(0));
        }
        break;
    case T::SelvacBaseCleats: {
        // Returns the prefix for the kind and, when asked, switches the finish cell too. Cold
        // rolled locks it at Uncoated, hot rolled opens it. An unknown kind gives no prefix, so
        // the reference is then the depth alone.
        const auto prefixOf = [&](bool touchFinish) {
            const QString kind = c.text(0);
            if (kind == QLatin1String("Cold Rolled")) {
                if (touchFinish) {
                    c.enable(2, false);
                    c.set(2, kUncoated);
                }
                return QStringLiteral("SV ");
            }
            if (kind == QLatin1String("Hot Rolled")) {
                if (touchFinish) c.enable(2, true);
                return QStringLiteral("SVH ");
            }
            return QString();
        };
        if (n == 0 || n == 1) {
            // Only a change of kind touches the finish. A new depth just rebuilds the reference.
            const QString prefix = prefixOf(n == 0);
            c.set(3, prefix + Rules::plain(c.number(1)));
        } else if (n == 3) {
            QString head, tail;
            // "SVH 200" splits into "SVH" and "200", which gives Hot Rolled and depth 200. A
            // reference without a blank leaves the other fields alone.
            if (!Rules::splitAtFirstBlank(c.text(3), head, tail)) break;
            // A head that is neither SV nor SVH is itself stored as the kind, and the finish cell
            // stays as it is.
            QString kind = head;
            if (head == QLatin1String("SV")) {
                c.enable(2, false);
                c.set(2, kUncoated);
                kind = QStringLiteral("Cold Rolled");
            } else if (head == QLatin1String("SVH")) {
                c.enable(2, true);
                kind = QStringLiteral("Hot Rolled");
            }
            c.set(0, kind);
            c.setText(1, tail);
        }
        break;
    }
    case T::SelvacBasePlates:
        if (n == 0 || n == 1) {
            c.set(2, c.text(0) + QLatin1Char(' ') + Rules::plain(c.number(1)));
        } else if (n == 2) {
            QString head, tail;
            // The reverse of the join above: the plate code goes back to field 0 and the depth to
            // field 1.
            if (!Rules::splitAtFirstBlank(c.text(2), head, tail)) break;
            c.set(0, head);
            c.setText(1, tail);
        }
        break;
    default:
        break;
    }
}

// Both cleat types share the numbering: 0 fixing, 1 single or double, 2 extended, 3 depth, 4
// reference, 5 stiffened, 6 finish, 7 X dimension, 8 Y dimension. Fields 0 to 3 build the
// reference, and choosing a reference sets them in turn.
void AccessoryGrid::commitCleat(Commit& c, int n) {
    const auto buildRef = [&] {
        c.set(4, Rules::cleatRef(c.text(1), c.number(3), c.text(0) == kBoltOn, c.flag(2)));
    };
    // Reads the X dimension from the panel, so field 7 must be written before this runs. If
    // stiffening is required, the cell is locked at true; if not, it opens and keeps its present
    // value.
    const auto stiffening = [&] {
        const bool must = Rules::cleatMustBeStiffened(c.number(7));
        c.enable(5, !must);
        if (must) c.set(5, true);
    };
    // A single cleat is never stiffened here, so the cell is both cleared and locked.
    const auto notDouble = [&] {
        c.enable(5, false);
        c.set(5, false);
    };
    const auto isDouble = [&] { return c.text(1) == kDouble; };
    switch (n) {
    case 0:
        if (c.text(0) == kWeldOn) {
            c.enable(6, false);
            c.set(6, kUncoated);
            // The Y dimension is locked but not cleared, so it is still there when the cleat
            // becomes bolted and double again.
            c.enable(8, false);
        } else if (c.text(0) == kBoltOn) {
            c.enable(6, true);
            // The Y dimension can be edited only when the cleat is both bolted and double, so this
            // case and case 1 each test the other condition.
            if (isDouble()) c.enable(8, true);
        }
        buildRef();
        break;
    case 1:
        if (isDouble()) {
            stiffening();
            if (c.text(0) == kBoltOn) c.enable(8, true);
        } else if (c.text(1) == QLatin1String("Single")) {
            notDouble();
            c.enable(8, false);
        }
        buildRef();
        break;
    case 2:
        c.enable(7, c.flag(2));
        buildRef();
        break;
    case 3:
        // The X dimension follows the depth and must come before the stiffening test, which
        // depends on it.
        c.set(7, qint16(Rules::cleatDimXForDepth(c.number(3))));
        if (isDouble())
            stiffening();
        else
            notDouble();
        buildRef();
        break;
    case 4: {
        // The parts are written first, and the tests after them read those parts back from the
        // panel. The reference is not rebuilt here, so the chosen text stays as it is.
        const Rules::CleatRefParts parts = Rules::decodeCleatRef(c.text(4));
        c.set(1, parts.form);
        c.setText(3, parts.depthText);
        c.set(7, qint16(Rules::cleatDimXForDepth(c.number(3))));
        c.set(0, Rules::fixingText(parts.boltOn));
        c.set(2, parts.extended);
        const bool boltOn = c.text(0) == kBoltOn;
        c.enable(6, boltOn);
        if (!boltOn) c.set(6, kUncoated);
        c.enable(8, boltOn && isDouble());
        if (isDouble())
            stiffening();
        else
            notDouble();
        c.enable(7, c.flag(2));
        break;
    }
    case 7:
        // A typed X dimension can change whether a double cleat must be stiffened. It is no part
        // of the reference, which is left alone.
        if (isDouble()) stiffening();
        break;
    default:
        break;
    }
}

// Numbered differently from the other cleats: 0 fixing, 1 extended, 2 reference, 3 finish, 4 X
// dimension. Only the fixing and the extension enter the reference.
void AccessoryGrid::commitMS120x(Commit& c, int n) {
    const auto buildRef = [&] { c.set(2, Rules::ms120xRef(c.text(0) == kBoltOn, c.flag(1))); };
    const auto finish = [&] {
        if (c.text(0) == kWeldOn) {
            c.enable(3, false);
            c.set(3, kUncoated);
        } else if (c.text(0) == kBoltOn) {
            c.enable(3, true);
        }
    };
    switch (n) {
    case 0:
        finish();
        buildRef();
        break;
    case 1:
        // The X dimension may be edited only on an extended cleat. Locking it keeps the value.
        c.enable(4, c.flag(1));
        buildRef();
        break;
    case 2: {
        const Rules::CleatRefParts parts = Rules::decodeCleatRef(c.text(2));
        // Choosing a reference puts the X dimension back to its standard value, even for an
        // extended cleat, where it can then be edited. The fixing must be written before finish()
        // runs, because that reads it from the panel.
        c.set(4, qint32(Rules::ms120xDimX));
        c.set(0, Rules::fixingText(parts.boltOn));
        c.set(1, parts.extended);
        finish();
        c.enable(4, c.flag(1));
        break;
    }
    default:
        break;
    }
}
