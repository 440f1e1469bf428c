#pragma once
#include "design/engine/DesignTrace.h"

class clsErrorLog;

// The design object's calculation trace written to a log file ("Test.LIS").
class LogDesignTrace : public DesignTrace {
public:
    explicit LogDesignTrace(clsErrorLog& log) : m_log(log) {}
    void Output(const QString& line) override;

private:
    clsErrorLog& m_log;
};
