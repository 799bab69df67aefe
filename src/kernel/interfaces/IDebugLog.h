#pragma once
// The on-screen debug log, for the layers below devtools that want a line shown in the debug
// console as well as the engine console. The developer tools install theirs while they exist;
// until then, and after, Current() is the null form, which drops every line.
#include <string_view>

namespace kernel {

class IDebugLog {
public:
    virtual ~IDebugLog() = default;
    virtual void Log(std::string_view text) = 0;

    static IDebugLog& Current();
    // The installed log, or null to return to the null form.
    static void Install(IDebugLog* log) { installed_ = log; }

private:
    static inline IDebugLog* installed_ = nullptr;
};

class NullDebugLog final : public IDebugLog {
public:
    void Log(std::string_view) override {}
};

inline IDebugLog& IDebugLog::Current() {
    static NullDebugLog null;
    return installed_ ? *installed_ : null;
}

}  // namespace kernel
