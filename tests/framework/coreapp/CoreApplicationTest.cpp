// Under a plain QCoreApplication the helpers that look for a GUI application find
// none and do without: no cast of the core application to a GUI one, no crash.
#include "framework/clsCommon.h"
#include "framework/clsMousePointer.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

TEST(CoreApplication, NoGuiApplicationIsFound) {
    EXPECT_NE(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(guiApplication(), nullptr);
}

TEST(CoreApplication, MessageBoxGoesThroughThePromptsWithoutAFocusToRestore) {
    ScriptedPrompts prompts;
    prompts.answer(vb::vbYes);
    EXPECT_EQ(Common().MsgBox("Proceed?", vb::vbYesNo, "Title"), vb::vbYes);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "Proceed?");
}

TEST(CoreApplication, KeysReadAsUpAndThePointerIsLeftAlone) {
    for (qint32 key : {clsCommon::vbKeyShift, clsCommon::vbKeyControl, clsCommon::vbKeyMenu,
                       clsCommon::vbKeyLButton, qint32('A')})
        EXPECT_FALSE(Common().IsKeyDown(key)) << key;
    clsMousePointer pointer;
    pointer.setPointerType(clsMousePointer::vbHourglass);
    EXPECT_EQ(pointer.PointerType(), clsMousePointer::vbHourglass);
    EXPECT_EQ(clsMousePointer::screenPointer(), clsMousePointer::vbDefault);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
