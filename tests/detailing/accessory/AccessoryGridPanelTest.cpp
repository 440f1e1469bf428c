// The rules the Selected grid shares with the details panel: the same field
// edited in a grid row and on the panel leaves the same accessory.
#include "AccessoryGridSupport.h"
#include "detailing/accessory/AccDetailsPanel.h"
#include "detailing/accessory/AccessoryFieldEngine.h"
#include "detailing/accessory/AccessoryGridEditors.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/Sections.h"
#include "platform/vb/VbVariant.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace accessorytest;
using T = AccessoryType;

namespace {

// One edit to try both ways. The values in fields are set by field number before the edit, edited
// is the field changed, and text is what the user types there, or "Yes" to tick a check box.
struct SharedCase {
    const char* rule;
    T type;
    std::initializer_list<std::pair<int, FieldValue>> fields;
    int edited;
    const char* text;
};

} // namespace

class AccessoryGridPanel : public AccessoryGridTest {
protected:
    // Every field of the accessory as the grid shows it.
    static QStringList texts(T type, const std::function<vb::Variant(int)>& value) {
        // Both ways are turned into text by the same grid formatter, so they compare as the user
        // sees them, a Boolean as Yes or No. Position n in the list is field n.
        QStringList out;
        for (int n = 0; n < AccessoryFieldEngine::FieldCount(type); ++n)
            out << AccessoryGridEditors::FieldValue_Grid(type, n, value(n));
        return out;
    }

    // The field edited in a grid row, and the row left.
    QStringList inGrid(const SharedCase& c) {
        clsAccessory& a = add(c.type, "P1", c.fields);
        FakeRow row = enter(a);
        edit(a, row, c.edited, QString::fromLatin1(c.text));
        // The fields are read afterwards from the project's accessory, not from the host's buffer,
        // so an edit that never got past the buffer shows up as a difference.
        EXPECT_EQ(grid.RowLeft(a.ID(), true, false, row), GridCells::RowCommit::Written);
        return texts(c.type, [&](int n) { return AccessoryFieldEngine::FieldValue(a, c.type, n); });
    }

    // The same accessory shown on the panel and the field edited there.
    static QStringList onPanel(const SharedCase& c) {
        const auto a = make(c.type, c.fields);
        const QString name = AccessoryTypes::Name(c.type);
        AccDetailsPanel panel;
        panel.AllFieldsInit_Dets(name);
        panel.AllFieldsShow_Dets(name);
        for (int n = 0; n < AccessoryFieldEngine::FieldCount(c.type); ++n)
            panel.setFieldValue_Dets(name, n, AccessoryFieldEngine::FieldValue(*a, c.type, n));
        // Loading used the plain setter; the edit goes through the userSet calls on the field's
        // own control, so it counts as user input.
        const AccCtl ctl = panel.FieldControl_Dets(name, c.edited);
        if (AccessoryFieldEngine::FieldType(c.type, c.edited) == qint16(AccessoryFieldKind::Boolean))
            panel.userSetChecked(ctl, QLatin1String(c.text) == QLatin1String("Yes"));
        else
            panel.userSetText(ctl, QString::fromLatin1(c.text));
        // The result comes from the panel, since the accessory made above only supplied the
        // starting values.
        return texts(c.type, [&](int n) { return panel.FieldValue_Dets(name, n); });
    }

    // Both ways give the same fields; the grid's, to check the rule ran.
    QStringList same(const SharedCase& c) {
        SCOPED_TRACE(c.rule);
        // This local hides the fixture's grid of the same name; inGrid has already used the real
        // one.
        const QStringList grid = inGrid(c);
        EXPECT_EQ(grid, onPanel(c));
        return grid;
    }
};

// Changing the depth from 175 to 145 rebuilds the reference: D for Double, B for Bolt On, X
// because field 2 is set. Field 7 keeps its 6 over the depth, so 181 becomes 151.
TEST_F(AccessoryGridPanel, CleatReferenceBuiltFromItsFields) {
    const QStringList f = same({"cleat reference built",
                                T::PurlinRailCleats,
                                {{0, "Bolt On"}, {1, "Double"}, {2, true}, {3, 175}, {7, 181}},
                                3,
                                "145"});
    EXPECT_EQ(f.value(4), "MD 145BX");
    EXPECT_EQ(f.value(7), "151");
}

// The opposite direction: the chosen text overrides Weld On and Single, and having no X it gives
// No for field 2.
TEST_F(AccessoryGridPanel, CleatReferenceChosenAndDecoded) {
    const QStringList f =
        same({"cleat reference decoded", T::SelvacCleats, {{0, "Weld On"}, {1, "Single"}}, 4, "MD 250B"});
    EXPECT_EQ(f.mid(0, 4), (QStringList{"Bolt On", "Double", "No", "250"}));
}

TEST_F(AccessoryGridPanel, DoubleCleatStiffenedAboveTheLimit) {
    EXPECT_EQ(same({"stiffening",
                    T::PurlinRailCleats,
                    {{0, "Bolt On"}, {1, "Double"}, {3, 265}, {7, 271}},
                    7,
                    "274"})
                  .value(5),
              "Yes");
}

TEST_F(AccessoryGridPanel, MS120xReferenceDecoded) {
    same({"MS 120x reference", T::MS120x, {{0, "Weld On"}, {4, 90}}, 2, "MS 120BX"});
}

TEST_F(AccessoryGridPanel, WeldedOnIsUncoated) {
    same({"weld-on finish", T::EavesBeamCleats, {{1, "Galvanised"}, {2, "E215"}, {3, 350}}, 0, "Weld On"});
}

// Fields 3 and 4 are the last two of the type. The reference pads the length to four digits, 652
// to 0652, then adds field 1 after the slash.
TEST_F(AccessoryGridPanel, ApexTieOverallLength) {
    EXPECT_EQ(same({"apex overall length", T::ApexTies, {{1, 15}, {2, 145}}, 0, "300"}).mid(3),
              (QStringList{"652", "AT 0652/15"}));
}

// The second call adds another accessory marked P1 to the same project; enter finds its row by ID,
// so the two do not mix.
TEST_F(AccessoryGridPanel, DiagonalTieReferenceAndType) {
    same({"diagonal reference built", T::DiagonalTies, {{1, true}}, 0, "Single"});
    same({"diagonal reference decoded", T::DiagonalTies, {{0, "Single"}}, 2, "DACF"});
}

TEST_F(AccessoryGridPanel, SleeveDepthAndReferencePaired) {
    // The sections are shared by the whole program, so they are installed before either way runs
    // and cleared at the end to keep them out of other tests.
    Catalogues::setSections(
        std::make_shared<Sections>(testsupport::dataPath("accessory/SleeveSections.XML")));
    EXPECT_EQ(same({"sleeve by depth", T::SleevesTorvane, {{0, 265}, {1, "M SL 265 70"}}, 0, "175"}).value(1),
              "M SL 175 60");
    same({"depth by sleeve", T::SleevesSelvac, {{0, 175}, {1, "CSL 175/65"}}, 1, "CSL 250/60"});
    Catalogues::clear();
}
