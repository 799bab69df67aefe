/*
 * Forwards lines through a function-local static, so the installed pointer stays valid after
 * Install returns.
 */
#include "devtools/console/QBDebugLog.h"

#include "devtools/console/QBDebug.h"

namespace devtools {

void QBDebugLog::Log(std::string_view text) { QBDebug::Log(text); }

void QBDebugLog::Install() {
    static QBDebugLog log;
    kernel::IDebugLog::Install(&log);
}

}  // namespace devtools
