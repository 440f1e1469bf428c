#pragma once
// The local time zone of the test process, set for one scope: the C library
// reads TZ again on tzset(), and Qt's local time goes through it.
#include <ctime>
#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

class LocalZone {
public:
    explicit LocalZone(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")) {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~LocalZone() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        ::tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace testsupport
