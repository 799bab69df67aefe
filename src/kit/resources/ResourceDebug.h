#pragma once
// The resource manager's log: written to the engine's error log only while the kit's resource-log
// debug switch is on (it reads as off in every build, so the lines stay silent).
#include <string_view>

#include "foundation/text/Format.h"

namespace kit {

class ResourceDebug {
public:
    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        if (Enabled()) Write(foundation::Format(format, args...));
    }

private:
    static bool Enabled();
    static void Write(const std::string& line);
};

}  // namespace kit
