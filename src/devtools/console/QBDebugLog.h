#pragma once
// The on-screen debug log that the layers below reach through kernel::IDebugLog: every line goes
// to QBDebug's list (which drops it while the debug-log switch is off).
#include "kernel/interfaces/IDebugLog.h"

namespace devtools {

class QBDebugLog final : public kernel::IDebugLog {
public:
    void Log(std::string_view text) override;
    // Installs the one of the run; done with the developer tools' registration.
    static void Install();
};

}  // namespace devtools
