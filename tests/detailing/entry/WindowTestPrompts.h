#pragma once
// The scripted prompts of the window tests, held for the fixtures through a
// reference so that only the tests that answer or read them include
// ScriptedPrompts.h (made in EntryFixtures.cpp).
#include <gtest/gtest.h>
#include <memory>
#include <QString>

class ScriptedPrompts;

namespace entrywindow {

class PromptedTest : public ::testing::Test {
protected:
    PromptedTest();
    ~PromptedTest() override;

    // Every message the prompts showed, reported as a failure.
    void failOnMessages() const;
    // The next message box answered with the button.
    void answerNext(int button);
    // The messages shown so far and the answers not yet given, dropped.
    void clearPrompts();
    // The message boxes shown: how many, and one's title and text.
    qsizetype messageCount() const;
    QString messageTitle(int i) const;
    QString messageText(int i) const;

private:
    std::unique_ptr<ScriptedPrompts> m_scripted;

protected:
    ScriptedPrompts& m_prompts;
};

} // namespace entrywindow
