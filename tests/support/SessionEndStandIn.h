#pragma once
// A desktop session manager's stand-in for the tests of the programs' answer
// to the session's end: it grants or refuses leave to ask, and records what
// the program did with the session.
#include "framework/SessionEnd.h"

#include <QStringList>

namespace testsupport {

class SessionEndStandIn final : public SessionEnd {
public:
    explicit SessionEndStandIn(bool interaction) : m_interaction(interaction) {}
    bool allowsInteraction() override {
        calls << QStringLiteral("allowsInteraction");
        return m_interaction;
    }
    void cancel() override { calls << QStringLiteral("cancel"); }
    void release() override { calls << QStringLiteral("release"); }

    QStringList calls;

private:
    bool m_interaction;
};

} // namespace testsupport
