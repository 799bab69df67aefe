#pragma once
// The default log provider: writes each line to the engine console at once, as
// "<time>:<Level>:<18 blanks><module>:<message>". Trace to Notice lines are plain console
// messages, Warning a console warning, Error and Critical console errors; the console's own kind
// filter then decides what is shown. Stateless: every read of an accessor gives the same sink.
#include "foundation/log/CoreLogger.h"

namespace foundation {

class EngineLoggerProvider : public CoreLogger::ILoggerProvider {
public:
    EngineLoggerProvider() = default;
    CoreLogger::Sink LogTrace() override;
    CoreLogger::Sink LogInfo() override;
    CoreLogger::Sink LogDebug() override;
    CoreLogger::Sink LogNotice() override;
    CoreLogger::Sink LogWarning() override;
    CoreLogger::Sink LogError() override;
    CoreLogger::Sink LogCritical() override;
};

}  // namespace foundation
