#pragma once
// The resource manager's log: written to the engine's error log only while the kit's resource-log
// debug switch is on (it reads as off in every build, so the lines stay silent) or while a
// developer tool or test has turned it on here.
#include <string_view>

#include "foundation/text/Format.h"

namespace kit {

class ResourceDebug {
public:
    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        if (Enabled()) Write(foundation::Format(format, args...));
    }

    // Writes the lines whatever the debug settings say (false: back to the settings).
    static void SetForcedOn(bool on);

private:
    static bool Enabled();
    static void Write(const std::string& line);
};

}  // namespace kit
