/*
 * Checks what may be typed into an entry field, first by the mask alone, then by a validator that
 * adds refused keys and a list of entries. The mask tests build a fresh mask for each check. The
 * validator test keeps one validator throughout, so its later steps rest on the settings made
 * before them.
 */
#include "platform/controls/RQInputMask.h"

#include "platform/controls/RQInputValidator.h"
#include "platform/controls/RQNumberText.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

TEST(RQInputMask, WhatEachMaskLetsThrough) {
    const struct {
        const char* mask;
        const char* text;
        // Passed to accepts() to allow a minus: "-12.5" needs it, yet "1-2" fails even with it, as
        // the minus must lead. "-" and "12." pass because a number is typed through them.
        bool sign;
        bool accepted;
    } cases[] = {
        {"##0.000", "", false, true},         {"##0.000", "123.456", false, true},
        {"##0.000", "1234", false, false},    {"##0.000", "12.3456", false, false},
        {"##0.000", "12.", false, true},      {"##0.000", "1.2.3", false, false},
        {"##0.000", "-12.5", false, false},   {"##0.000", "-12.5", true, true},
        {"##0.000", "-", true, true},         {"##0.000", "1-2", true, false},
        {"###0", "9999", false, true},        {"###0", "10000", false, false},
        {"###0", "1.5", false, false},        {"#0", "99", false, true},
        {"#0", "abc", false, false},          {">&&&&&&", "ABCDEF", false, true},
        {">&&&&&&", "ABCDEFG", false, false}, {">", "ANY LENGTH AT ALL", false, true},
        {"", "anything 123", false, true},    {"#####", "12345", false, true},
        {"#####", "１２", false, false}, // only plain digits
    };
    for (const auto& c : cases) {
        const RQInputMask mask(QString::fromUtf8(c.mask));
        EXPECT_EQ(mask.accepts(QString::fromUtf8(c.text), c.sign), c.accepted) << c.mask << " / " << c.text;
    }
}

TEST(RQInputMask, CaseAndKinds) {
    EXPECT_EQ(RQInputMask(">").applyCase("ab1c"), "AB1C");
    EXPECT_EQ(RQInputMask("<&&").applyCase("AB"), "ab");
    // One letter the files hold for each: "ß" has no capital there but "SS", "µ" only a Greek one.
    EXPECT_EQ(RQInputMask(">").applyCase(QString::fromUtf8("straße µm ÿ")), QString::fromUtf8("STRAßE µM Ÿ"));
    EXPECT_EQ(rqnumbertext::formatText(QString::fromUtf8("ß1"), ">"), QString::fromUtf8("ß1"));
    EXPECT_TRUE(RQInputMask("##0.00").isNumeric());
    EXPECT_EQ(RQInputMask("##0.00").integerDigits(), 3);
    EXPECT_EQ(RQInputMask("##0.00").decimalDigits(), 2);
    EXPECT_FALSE(RQInputMask(">&&&&&&").isNumeric());
    // The leading ">" sets the case and takes no room, so seven mask characters allow six.
    EXPECT_EQ(RQInputMask(">&&&&&&").maxChars(), 6);
}

TEST(RQInputValidator, RefusedKeysAndListPrefixes) {
    RQInputValidator v;
    v.setMask(RQInputMask(">"));
    v.setDisabledKeys(QString::fromUtf8("!£€é"));
    int pos = 0;
    // validate() may rewrite the text it is given, so each step assigns it afresh.
    QString text = "ab";
    EXPECT_EQ(v.validate(text, pos), QValidator::Acceptable);
    EXPECT_EQ(text, "AB");
    text = QString::fromUtf8("A£");
    EXPECT_EQ(v.validate(text, pos), QValidator::Invalid);

    // Cleared so that only the list and the ">" mask, still set, decide below.
    v.setDisabledKeys({});
    v.setList([] { return QStringList{"ALPHA", "BETA"}; });
    // "AL" begins ALPHA, so typing may go on; "GAMMA" begins no entry and is refused.
    text = "AL";
    EXPECT_EQ(v.validate(text, pos), QValidator::Intermediate);
    text = "beta";
    EXPECT_EQ(v.validate(text, pos), QValidator::Acceptable);
    text = "GAMMA";
    EXPECT_EQ(v.validate(text, pos), QValidator::Invalid);
}
