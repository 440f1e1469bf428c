/*
 * Passes each trace line to a log that must outlive it.
 */
#include "design/app/LogDesignTrace.h"

#include "framework/clsErrorLog.h"

void LogDesignTrace::Output(const QString& line) {
    m_log.Output(line);
}
