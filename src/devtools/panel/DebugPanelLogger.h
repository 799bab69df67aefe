#pragma once
// The debug panel's capture of the engine log. Once made it listens to the console for the rest
// of its life; listeners that came before it (the log files, stderr) get each line first. Every
// kept line except exceptions is passed on through OnLogEvent; exceptions stay with the earlier
// listeners.
#include <string_view>

#include "engine/Console.h"
#include "platform/ioc/Signal.h"

namespace devtools {

class DebugPanelLogger {
public:
    class LogDelegate : public ioc::Signal<eng::LogKind, std::string_view> {};

    DebugPanelLogger();
    ~DebugPanelLogger();
    DebugPanelLogger(const DebugPanelLogger&) = delete;
    DebugPanelLogger& operator=(const DebugPanelLogger&) = delete;

    LogDelegate OnLogEvent;

    // One line from the console.
    void LogFormat(eng::LogKind logType, std::string_view message);

private:
    eng::Console::ListenerId listener_;
};

}  // namespace devtools
