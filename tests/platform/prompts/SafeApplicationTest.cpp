// An exception a window's handler lets out is told to the user and the program goes on.
#include "platform/prompts/SafeApplication.h"

#include "platform/prompts/ScriptedPrompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"

#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

namespace {

// A window whose handler fails, reached as the event loop reaches it.
struct FailingHandler : QObject {
    std::function<void()> fail;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) fail();
        return QObject::event(e);
    }
};

} // namespace

TEST(SafeApplication, AFailingHandlerIsToldAndTheProgramGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString told;
    };
    const Case cases[] = {
        {"program error", [] { throw vb::Error(9, QStringLiteral("Subscript out of range")); },
         "Subscript out of range"},
        {"out of range", [] { throw std::out_of_range("vector::_M_range_check"); }, "vector::_M_range_check"},
        {"no memory", [] { throw std::bad_alloc(); }, "Out of memory"},
        {"not an exception", [] { throw 42; }, "An unexpected error occurred."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts prompts;
        FailingHandler handler;
        handler.fail = c.fail;
        QEvent event(QEvent::User);
        const bool delivered = SafeApplication::deliverSafely(
            [&] { return QCoreApplication::sendEvent(&handler, &event); }, QStringLiteral("Detailing"));
        EXPECT_FALSE(delivered);
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_EQ(prompts.messages()[0].text, "The command could not be completed.\r\r" + c.told);
        EXPECT_EQ(prompts.messages()[0].title, "Detailing");
        EXPECT_EQ(prompts.messages()[0].buttons, vb::vbExclamation | vb::vbOKOnly);
    }
}

TEST(SafeApplication, AHandlerThatSucceedsIsLeftAlone) {
    ScriptedPrompts prompts;
    EXPECT_TRUE(SafeApplication::deliverSafely([] { return true; }, QStringLiteral("Detailing")));
    EXPECT_FALSE(SafeApplication::deliverSafely([] { return false; }, QStringLiteral("Detailing")));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Failing again while its message is up (a paint or a timer behind the box), a
// handler would stack a box on a box without end: the second failure is only logged.
TEST(SafeApplication, AFailureWhileOneIsToldIsNotToldAgain) {
    struct Failing : ScriptedPrompts {
        int msgBox(const QString& prompt, int buttons, const QString& title) override {
            SafeApplication::deliverSafely([]() -> bool { throw std::runtime_error("again"); }, title);
            return ScriptedPrompts::msgBox(prompt, buttons, title);
        }
    } prompts;
    SafeApplication::deliverSafely([]() -> bool { throw std::runtime_error("first"); },
                                   QStringLiteral("SVDesign"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0].text, "The command could not be completed.\r\rfirst");
    // Once told, the next failure is told again.
    SafeApplication::deliverSafely([]() -> bool { throw std::runtime_error("later"); },
                                   QStringLiteral("SVDesign"));
    EXPECT_EQ(prompts.messages().size(), 2);
}

// A paint or a timer that fails comes again by itself: told after every OK, its
// box came straight back and the program could only be killed. It is told once;
// a command the user gives is told each time it fails, and another window's
// paint is told too.
TEST(SafeApplication, AFailureThatComesAgainByItselfIsToldOnce) {
    ScriptedPrompts prompts;
    QObject window, otherWindow;
    const auto fail = [](QObject* receiver, int type) {
        return SafeApplication::deliverSafely([]() -> bool { throw std::runtime_error("no picture"); },
                                              QStringLiteral("SVDesign"), receiver, type);
    };
    for (int i = 0; i < 3; ++i) {
        fail(&window, QEvent::Paint);
        fail(&window, QEvent::Timer);
    }
    EXPECT_EQ(prompts.messages().size(), 2);
    fail(&otherWindow, QEvent::Paint);
    EXPECT_EQ(prompts.messages().size(), 3);
    for (int i = 0; i < 2; ++i)
        fail(nullptr, QEvent::MouseButtonRelease);
    EXPECT_EQ(prompts.messages().size(), 5);
    // A window made anew is another window, whatever memory it takes.
    auto gone = std::make_unique<QObject>();
    fail(gone.get(), QEvent::Paint);
    gone.reset();
    auto made = std::make_unique<QObject>();
    fail(made.get(), QEvent::Paint);
    EXPECT_EQ(prompts.messages().size(), 7);
    for (const auto& m : prompts.messages())
        EXPECT_EQ(m.text, "The command could not be completed.\r\rno picture");
}
