// The crimpend & notch dialog without its window, over an entry core holding a
// bar of S100 (standard notch depths 30, 31, 32, 33; formed-end notch lengths
// 100, 101, 102, 103; formed lengths 150 left, 160 right, non-standard 100 to
// 300; top flange deeper than the bottom one, lipped).
#include "detailing/selvac/CEEntry.h"

#include "detailing/selvac/CEPictures.h"
#include "detailing/selvac/clsSVSection.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "SVEntryWorld.h"

using namespace sventry;

namespace {
// Collects one end of the dialog in the field order of EndValues, so that it can be compared with
// bufferEnd or with a literal. The odd corners are the left end and the even ones the right:
// endOf(d, false) reads corner 2 for the top and corner 4 for the bottom.
EndValues endOf(const CEEntry& d, bool left) {
    const int top = left ? 1 : 2, bottom = left ? 3 : 4;
    return {d.Crimpend(left),   d.NS(left),          d.CrimpendLength(left), d.NotchType(left),
            d.Notch_Depth(top), d.Notch_Length(top), d.Notch_Depth(bottom),  d.Notch_Length(bottom)};
}

} // namespace

class CEEntryCore : public BarLoaded {
protected:
    // Changes the section of bar 1 and loads that bar again, so the buffer follows the new
    // section. Call it before constructing a CEEntry, because the dialog takes its values from the
    // buffer when it is built.
    void onSection(const char* ref) {
        bars().Item(1).setSecRef(QString::fromLatin1(ref));
        load(1);
    }
};

TEST_F(CEEntryCore, LoadShowsExactlyTheBuffersValuesAndNoChangedFlags) {
    // Values the end's defaults would overwrite if the fill were not value by value.
    e().setBuffer_CrimpendLeft(1);
    e().setBuffer_CrimpendLeft_NS(true);
    e().setBuffer_CrimpendLeft_Depth(220);
    e().setBuffer_Notch_Depth(1, 44);
    e().setBuffer_Notch_Length(1, 120);
    e().setBuffer_Notch_Depth(3, 0);
    e().setBuffer_Notch_Length(3, 0);
    e().setBuffer_NotchRight_Type(1);
    e().setBuffer_Notch_Length(2, 60);
    // The buffer's changed flags are raised on purpose. The dialog must still start with both of
    // its own flags down, which shows that they are not copied from the buffer.
    e().setBuffer_LeftDirty(true);
    e().setBuffer_RightDirty(true);

    CEEntry d(e());
    // A length of 220 and a top notch of 44 by 120 differ from the defaults 150, 30 and 100, and
    // the zero bottom notch differs from 32 by 102. A fill that applied the forming defaults on
    // the way would therefore fail here.
    EXPECT_EQ(endOf(d, true), (EndValues{1, true, 220, 2, 44, 120, 0, 0}));
    EXPECT_EQ(endOf(d, false), bufferEnd(e(), false));
    // The right depth of 31 was never set above: it is the standard depth of corner 2, which comes
    // with type 1 and a length of 60. The line before ties the dialog to the buffer, and this one
    // ties both to numbers.
    EXPECT_EQ(endOf(d, false), (EndValues{0, false, 0, 1, 31, 60, 0, 0}));
    EXPECT_FALSE(d.Dirty(true));
    EXPECT_FALSE(d.Dirty(false));
    // The formed end: its length box shown at the In place and enabled by the
    // flag, its notch list disabled; the unformed end's list enabled.
    EXPECT_TRUE(d.BoxVisible(CEEntry::txtLeftLength));
    EXPECT_TRUE(d.BoxEnabled(CEEntry::txtLeftLength));
    EXPECT_EQ(d.LengthBoxLeft(true), 1110);
    EXPECT_FALSE(d.NotchTypeEnabled(true));
    EXPECT_TRUE(d.NotchTypeEnabled(false));
    EXPECT_FALSE(d.BoxVisible(CEEntry::txtRightLength));
    EXPECT_FALSE(d.NSEnabled(false));
    EXPECT_EQ(d.ButtonLook(true, 1), CEEntry::Look::Selected);
    EXPECT_EQ(d.ButtonLook(false, 0), CEEntry::Look::Selected);
    // Loading reads the buffer; it writes nothing back.
    EXPECT_TRUE(e().Buffer_LeftDirty());
}

TEST_F(CEEntryCore, PictureKeysAndOffersFollowTheSection) {
    // The three flags are the expected visibility of forming buttons 0, 1 and 2, that is unformed,
    // In and Out. The section decides them, as it decides the pictures and whether "None" is
    // offered as a notch type.
    struct Case {
        const char* ref;
        const char* button0;
        const char* leftProfile;
        const char* web;
        bool none, in, out;
        QStringList notchItems;
    };
    const QStringList all{"None", "Standard", "Non-standard"};
    // Each reference exercises a different offer: S100x2 loses Out, FORMED loses the unformed
    // button, NOTCHED keeps nothing but the unformed one and NONE shows no button at all. The last
    // two also drop "None" from the notch list.
    const Case cases[] = {
        {"S100", "LBN_3D", "SLBLN_Profile", "L_Web", true, true, true, all},
        {"S100x2", "LBN_3D", "CLBBN_Profile", "L_Web", true, true, false, all},
        {"FORMED", "UEN_3D", "SUELN_Profile", "U_Web", false, true, true, all},
        {"NOTCHED", "UEN_3D", "SUELN_Profile", "U_Web", true, false, false, {"Standard", "Non-standard"}},
        {"NONE", "UEN_3D", "SUELN_Profile", "U_Web", false, false, false, {"Standard", "Non-standard"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        onSection(c.ref);
        // Puts the left end at unformed after the reload, so that the cases start from the same
        // forming whatever the section is.
        e().setBuffer_CrimpendLeft(0);
        CEEntry d(e());
        EXPECT_EQ(d.CrimpendPictureKey(0), QString::fromLatin1(c.button0));
        EXPECT_EQ(d.ProfilePictureKey(true, 0), QString::fromLatin1(c.leftProfile));
        EXPECT_EQ(d.WebPictureKey(), QString::fromLatin1(c.web));
        EXPECT_EQ(d.ButtonVisible(0), c.none);
        EXPECT_EQ(d.ButtonVisible(1), c.in);
        EXPECT_EQ(d.ButtonVisible(2), c.out);
        EXPECT_EQ(d.NotchTypeItems(), c.notchItems);
    }
}

TEST_F(CEEntryCore, EveryPictureKeyResolvesToAShippedPictureWhateverItsCase) {
    EXPECT_EQ(CEPictures::Keys().size(), 68);
    for (const QString& key : CEPictures::Keys()) {
        SCOPED_TRACE(key.toStdString());
        // The key is lowered before the lookup, so a lookup that minded case would return a null
        // image for any key holding a capital.
        const QImage image = CEPictures::Picture(key.toLower());
        // This has to stop the test, because the size and pixel checks below need a real image.
        ASSERT_FALSE(image.isNull());
        // The kind of picture is told by its suffix, compared with case. A key in Keys() that
        // ended in "_Web" rather than "_WEB" would be expected at 135 by 181 and fail.
        const QSize expected = key.endsWith("_3D")    ? QSize(75, 75)
                               : key.endsWith("_WEB") ? QSize(332, 181)
                                                      : QSize(135, 181);
        EXPECT_EQ(image.size(), expected);
        // The red ground is clear; the drawing itself is not.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        // Counts the fully opaque pixels, to catch a picture whose drawing was cleared along with
        // its ground. For a 75 by 75 button picture the bound is 5625 / 10 = 562, so at least 563
        // pixels must be opaque.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255;
        EXPECT_GT(opaque, image.width() * image.height() / 10);
    }
    EXPECT_TRUE(CEPictures::Picture("SLBLO_Profile").size() == QSize(135, 181));
    EXPECT_TRUE(CEPictures::Picture("CLBBO_Profile").isNull()); // no Out for a compound section
    // Every key the dialog asks for on every section of the catalogue.
    for (const char* ref : {"S100", "S100x2", "FORMED", "NONE", "NOTCHED", "PLAIN", "T350"}) {
        onSection(ref);
        CEEntry d(e());
        EXPECT_FALSE(CEPictures::Picture(d.WebPictureKey()).isNull()) << ref;
        for (int f = 0; f < 3; ++f) {
            // A hidden button may have no picture, as with Out on a compound section, so keys are
            // asked for just where the user could choose the forming.
            if (!d.ButtonVisible(f)) continue;
            EXPECT_FALSE(CEPictures::Picture(d.CrimpendPictureKey(f)).isNull()) << ref << f;
            for (bool left : {true, false})
                EXPECT_FALSE(CEPictures::Picture(d.ProfilePictureKey(left, f)).isNull()) << ref << f;
        }
    }
}

TEST_F(CEEntryCore, FormingAnEndAppliesItsDefaultsAndControlStates) {
    CEEntry d(e());
    d.clickForming(true, 1);
    // Forming the left end In fills all its values: the standard left length 150, notch type 1
    // (Standard), and depth and length from corners 1 and 3, which gives 30 by 100 at the top and
    // 32 by 102 at the bottom.
    EXPECT_EQ(endOf(d, true), (EndValues{1, false, 150, 1, 30, 100, 32, 102}));
    EXPECT_TRUE(d.Dirty(true));
    EXPECT_FALSE(d.Dirty(false));
    EXPECT_FALSE(d.BoxEnabled(CEEntry::txtLeftLength)); // standard length
    EXPECT_FALSE(d.NotchTypeEnabled(true));
    EXPECT_EQ(d.ProfilePictureKey(true), "SLBLI_Profile");

    // Non-standard at the left: the right end formed Out takes over the
    // non-standard notches, so its own flag and length box follow; its depths
    // of 0 take the left end's, whose notches have lengths.
    d.setNS(true, true);
    EXPECT_EQ(d.NotchType(true), 2);
    // The depth is moved off the standard 30 so that the next step can tell a depth copied from
    // the left end from one taken out of the section.
    d.setNumber(CEEntry::txtDepth1, 45);
    d.clickForming(false, 2);
    // The top depth is the left end's 45 and not the standard 31, and the bottom depth is the left
    // end's 32 and not 33. The lengths 101 and 103 are still the right corners' own formed-end
    // lengths, and 160 is the right end's standard length.
    EXPECT_EQ(endOf(d, false), (EndValues{2, true, 160, 2, 45, 101, 32, 103}));
    EXPECT_TRUE(d.BoxEnabled(CEEntry::txtRightLength));
    // The right box sits at 1110 for Out, the position the left box has for In; the left box for
    // Out is at 450. The places are mirrored between the two ends.
    EXPECT_EQ(d.LengthBoxLeft(false), 1110);
    EXPECT_EQ(d.ProfilePictureKey(false), "SLBRO_Profile");

    // Unforming clears the end, enables its list again (notches allowed).
    d.clickForming(false, 0);
    EXPECT_EQ(endOf(d, false), (EndValues{0, false, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(d.NSEnabled(false));
    EXPECT_FALSE(d.BoxVisible(CEEntry::txtRightLength));
    EXPECT_TRUE(d.NotchTypeEnabled(false));
    // With the notch type back at None, neither depth nor length can be typed for the top or the
    // bottom corner of the right end.
    for (int box : {CEEntry::txtDepth2, CEEntry::txtLength2, CEEntry::txtDepth4, CEEntry::txtLength4})
        EXPECT_FALSE(d.BoxEnabled(box)) << box;
}

TEST_F(CEEntryCore, NonStandardLengthKeptOnlyWithTheFlag) {
    e().setBuffer_CrimpendLeft(1);
    e().setBuffer_CrimpendLeft_NS(true);
    e().setBuffer_CrimpendLeft_Depth(220);
    CEEntry d(e());
    // Going from In to Out applies the defaults again, but with the non-standard flag up the typed
    // 220 is kept. Without the flag the length would go back to 150, as the last check shows.
    d.clickForming(true, 2);
    EXPECT_EQ(d.CrimpendLength(true), 220);
    EXPECT_EQ(d.LengthBoxLeft(true), 450);
    d.setNS(true, false); // the standard length and notches come back
    EXPECT_EQ(endOf(d, true), (EndValues{2, false, 150, 1, 30, 100, 32, 102}));
}

TEST_F(CEEntryCore, ChosenButtonAndSpaceLeaveTheChangedFlag) {
    CEEntry d(e());
    d.clickForming(true, 0); // already chosen
    EXPECT_FALSE(d.Dirty(true));
    // Choosing a forming with the space key changes the end exactly as far as the values go, but
    // does not raise the changed flag as a click on a new button does.
    d.spaceForming(true, 1);
    EXPECT_EQ(d.Crimpend(true), 1);
    EXPECT_FALSE(d.Dirty(true));
    // The end is already formed In by now, so the click that follows is on the chosen button. It
    // must neither raise the flag nor apply the defaults again, hence the comparison with this
    // snapshot.
    const EndValues before = endOf(d, true);
    d.clickForming(true, 1);
    EXPECT_FALSE(d.Dirty(true));
    EXPECT_EQ(endOf(d, true), before);
}

TEST_F(CEEntryCore, HoverLookNeverHidesTheChosenButton) {
    CEEntry d(e());
    d.setHover(true, 2);
    EXPECT_EQ(d.ButtonLook(true, 2), CEEntry::Look::Hover);
    EXPECT_EQ(d.ButtonLook(true, 0), CEEntry::Look::Selected);
    // Hovering over the chosen button leaves it Selected, and moving there also returns button 2
    // from Hover to Plain: one hover position is kept for the end, and the chosen look wins over
    // it.
    d.setHover(true, 0);
    EXPECT_EQ(d.ButtonLook(true, 0), CEEntry::Look::Selected);
    EXPECT_EQ(d.ButtonLook(true, 2), CEEntry::Look::Plain);
}

TEST_F(CEEntryCore, NotchTypesSetTheirBoxes) {
    CEEntry d(e());
    d.setNotchTypeText(true, "Standard");
    EXPECT_FALSE(d.BoxEnabled(CEEntry::txtDepth1));
    EXPECT_TRUE(d.BoxEnabled(CEEntry::txtLength1));
    // For a Standard notch the depth follows the length. A length of 80 brings in the standard
    // depth 30, and a length of 0 takes the depth back to 0, so that no depth is left without a
    // length.
    d.setNumber(CEEntry::txtLength1, 80);
    EXPECT_EQ(d.Notch_Depth(1), 30);
    d.setNumber(CEEntry::txtLength1, 0);
    EXPECT_EQ(d.Notch_Depth(1), 0);

    d.setNotchTypeText(true, "Non-standard");
    EXPECT_TRUE(d.BoxEnabled(CEEntry::txtDepth1));
    // The depth is typed before the length, so that the length change which follows would
    // overwrite 40 with 30 if the Standard rule still applied.
    d.setNumber(CEEntry::txtDepth1, 40);
    d.setNumber(CEEntry::txtLength1, 90);
    EXPECT_EQ(d.Notch_Depth(1), 40);

    // The type is read back from the text exactly; anything else is blank (-1)
    // and touches nothing.
    d.setNotchTypeText(true, "standard");
    EXPECT_EQ(d.NotchType(true), -1);
    EXPECT_EQ(d.Notch_Depth(1), 40);

    d.setNotchTypeText(true, "None");
    EXPECT_EQ(endOf(d, true), (EndValues{0, false, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(d.BoxEnabled(CEEntry::txtLength1));
}

TEST_F(CEEntryCore, ValidEntryListsEveryFailureAndFocusesTheFirstField) {
    struct Case {
        const char* name;
        const char* section;
        // Brings a fresh dialog to the state to be checked, through the same setters the controls
        // use. An empty expected text means that the entry must pass.
        std::function<void(CEEntry&)> edit;
        QString text;
        int focus;
    };
    const Case cases[] = {
        {"passes", "S100", [](CEEntry& d) { d.clickForming(true, 1); }, QString(), CEEntry::NoBox},
        {"lengths then depths", "S100",
         [](CEEntry& d) {
             // The right end is filled before the left, yet the expected messages name the left
             // first and put lengths before depths: the order belongs to the check, not to the
             // typing. Length 300 is over 200, length 10 is under 21, depth 60 is over 51, and 40
             // does not equal 60.
             d.setNotchTypeText(false, "Non-standard");
             d.setNumber(CEEntry::txtLength2, 10);
             d.setNumber(CEEntry::txtDepth2, 60);
             d.setNotchTypeText(true, "Non-standard");
             d.setNumber(CEEntry::txtLength1, 300);
             d.setNumber(CEEntry::txtDepth1, 40);
         },
         line("The top left notch length must be between 20 mm and 200 mm") +
             line("The top right notch length must be between 21 mm and 201 mm") +
             line("The top right notch depth must be between 26 mm and 51 mm") +
             line("The depth of the top notches must match"),
         CEEntry::txtLength1},
        {"a depth only", "S100",
         [](CEEntry& d) {
             // The length of 100 passes and the depth of 99 is over 52, so the focus has to skip
             // the length box and land on the depth.
             d.setNotchTypeText(true, "Non-standard");
             d.setNumber(CEEntry::txtLength3, 100);
             d.setNumber(CEEntry::txtDepth3, 99);
         },
         line("The bottom left notch depth must be between 27 mm and 52 mm"), CEEntry::txtDepth3},
        {"non-standard right length", "S100",
         [](CEEntry& d) {
             d.clickForming(false, 1);
             // The flag goes up before the length is typed, so that 400 stands as a non-standard
             // length and is measured against the upper limit of 300.
             d.setNS(false, true);
             d.setNumber(CEEntry::txtRightLength, 400);
         },
         line("The length of the right crimpend is invalid"), CEEntry::txtRightLength},
        // A configuration failure chooses no field, even with a field failing after it.
        {"configuration first", "PLAIN",
         [](CEEntry& d) {
             d.setNotchTypeText(true, "Non-standard");
             d.setNumber(CEEntry::txtLength1, 5);
             d.setNumber(CEEntry::txtDepth1, 30);
         },
         line("Please select a different notch configuration") +
             line("The top left notch length must be between 20 mm and 200 mm"),
         CEEntry::NoBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onSection(c.section);
        prompts.clear();
        CEEntry d(e());
        c.edit(d);
        // A value that stands for "the callback was not called". It lets the test tell a missing
        // call from a call made with NoBox.
        int focused = -2;
        const bool ok = d.Valid_Entry([&](int box) { focused = box; });
        EXPECT_EQ(ok, c.text.isEmpty());
        EXPECT_EQ(d.FocusTarget(), c.focus);
        EXPECT_EQ(focused, c.focus == CEEntry::NoBox ? -2 : c.focus);
        const auto boxes = prompts.messages();
        if (c.text.isEmpty()) {
            EXPECT_TRUE(boxes.isEmpty());
            continue;
        }
        // However many faults there are, they arrive in one message box: a fixed first line
        // followed by a line for each failure.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].title, "Cannot Proceed");
        EXPECT_EQ(boxes[0].text, QStringLiteral("Invalid Entry!\r") + c.text);
    }
}

TEST_F(CEEntryCore, LengthQuestionLeavesTheEditedMarkUntouched) {
    // The question is asked of the bar as the dialog forms it; the mark in the
    // entry core stays exactly as it was, passed or failed.
    e().setBuffer_CrimpendRight(2);
    e().setBuffer_Notch_Length(2, 90);
    // The changed mark is lowered after the set-up, so that any write the question made to the
    // buffer would show.
    e().setBuffer_Dirty(false);
    const EndValues left = bufferEnd(e(), true), right = bufferEnd(e(), false);
    // 250 lies within the limits of 100 to 300 and 999 does not, so both the passing and the
    // failing way out of the check are tried for side effects.
    for (qint16 length : {qint16(250), qint16(999)}) {
        CEEntry d(e());
        d.clickForming(true, 1);
        d.setNS(true, true);
        d.setNumber(CEEntry::txtLeftLength, length);
        d.setNotchTypeText(true, "Non-standard");
        QString message;
        EXPECT_EQ(d.ValOK_CrimpendLeft_Length(message), length == 250) << length;
        EXPECT_EQ(bufferEnd(e(), true), left);
        EXPECT_EQ(bufferEnd(e(), false), right);
        EXPECT_FALSE(e().Buffer_LeftDirty());
        EXPECT_FALSE(e().Buffer_Dirty());
    }
}

TEST_F(CEEntryCore, ApplyWritesEveryValueOverTheDerivedDefaults) {
    CEEntry d(e());
    d.clickForming(true, 1);
    d.setNS(true, true);
    d.setNumber(CEEntry::txtLeftLength, 240);
    d.setNumber(CEEntry::txtDepth1, 41);
    // Forming the end gave corner 3 a length of 102. Setting 0 here checks that Apply writes the
    // zero too, and does not leave the default that forming the buffer would bring back.
    d.setNumber(CEEntry::txtLength3, 0);
    d.setNotchTypeText(false, "Standard");
    d.setNumber(CEEntry::txtLength4, 70);
    const CEEntry::Values v = d.values();
    CEEntry::Apply(e(), v);
    EXPECT_EQ(bufferEnd(e(), true), endOf(d, true));
    EXPECT_EQ(bufferEnd(e(), false), endOf(d, false));
    // Just the bottom right length was typed, so its standard depth 33 comes with it while the top
    // corner stays at 0 by 0.
    EXPECT_EQ(bufferEnd(e(), false), (EndValues{0, false, 0, 1, 0, 0, 33, 70}));
    EXPECT_TRUE(e().Buffer_LeftDirty());
    // The right end had its notches changed but not its forming, and its own flag stays down; the
    // buffer as a whole is still marked changed.
    EXPECT_FALSE(e().Buffer_RightDirty());
    EXPECT_TRUE(e().Buffer_Dirty());

    // OK without a change still marks the buffer changed.
    e().setBuffer_Dirty(false);
    CEEntry::Apply(e(), CEEntry(e()).values());
    EXPECT_TRUE(e().Buffer_Dirty());
}
