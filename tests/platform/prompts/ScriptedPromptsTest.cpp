#include "platform/prompts/ScriptedPrompts.h"

#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <gtest/gtest.h>

TEST(ScriptedPrompts, AnswersFromQueueAndRecordsWords) {
    ScriptedPrompts prompts;
    prompts.answer(vb::vbNo).answer(QStringLiteral("/tmp/a.HQN")).cancel();
    EXPECT_EQ(Prompts::current().msgBox("Save changes?", vb::vbYesNoCancel | vb::vbQuestion, "Exit"),
              vb::vbNo);
    FileDialogRequest r;
    r.title = "Open";
    EXPECT_EQ(Prompts::current().openFile(r).value_or(QString()), "/tmp/a.HQN");
    EXPECT_FALSE(Prompts::current().saveFile(r).has_value());
    ASSERT_EQ(prompts.records().size(), 3);
    EXPECT_EQ(prompts.messages().first().text, "Save changes?");
    EXPECT_EQ(prompts.messages().first().title, "Exit");
}

TEST(ScriptedPrompts, EmptyQueueGivesDefaultButton) {
    ScriptedPrompts prompts;
    const struct {
        int buttons;
        int expected;
    } cases[] = {
        {vb::vbOKOnly, vb::vbOK},
        {vb::vbYesNo, vb::vbYes},
        {vb::vbYesNo | vb::vbDefaultButton2, vb::vbNo},
        {vb::vbYesNoCancel | vb::vbDefaultButton3, vb::vbCancel},
        {vb::vbAbortRetryIgnore, vb::vbAbort},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prompts.msgBox("x", c.buttons, "t"), c.expected) << c.buttons;
}

TEST(ScriptedPrompts, RestoresPreviousOnDestruction) {
    ScriptedPrompts outer;
    {
        ScriptedPrompts inner;
        EXPECT_EQ(&Prompts::current(), &inner.seam());
    }
    EXPECT_EQ(&Prompts::current(), &outer.seam());
}

TEST(Prompts, FilterTextBecomesQtFilters) {
    EXPECT_EQ(qtFilters("Project Files (*.HQN)|*.HQN|All Files (*.*)|*.*"),
              (QStringList{"Project Files (*.HQN *.hqn)", "All Files (*.*)"}));
    EXPECT_EQ(qtFilters("Transfer|*.HQF;*.hqb"), (QStringList{"Transfer (*.HQF *.hqf *.hqb *.HQB)"}));
}
