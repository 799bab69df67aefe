#pragma once
// Test helpers for the logger.
//   LogCapture     a provider that records every line that reaches it, installed while it lives
//                  (the previous provider comes back afterwards);
//   LoggerSandbox  puts the logger's modules, thresholds, switch and provider back as they were
//                  when it was made, so a test may register modules or retune thresholds freely.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/log/CoreLogger.h"

namespace foundation::test {

class LogCapture : public CoreLogger::ILoggerProvider {
public:
    struct Line {
        int severity;
        std::string module;
        std::string message;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // Lines whose message contains `fragment`.
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear() { lines_.clear(); }

    CoreLogger::Sink LogTrace() override { return SinkFor(CoreLogger::Severity::Trace); }
    CoreLogger::Sink LogInfo() override { return SinkFor(CoreLogger::Severity::Info); }
    CoreLogger::Sink LogDebug() override { return SinkFor(CoreLogger::Severity::Debug); }
    CoreLogger::Sink LogNotice() override { return SinkFor(CoreLogger::Severity::Notice); }
    CoreLogger::Sink LogWarning() override { return SinkFor(CoreLogger::Severity::Warning); }
    CoreLogger::Sink LogError() override { return SinkFor(CoreLogger::Severity::Error); }
    CoreLogger::Sink LogCritical() override { return SinkFor(CoreLogger::Severity::Critical); }

private:
    CoreLogger::Sink SinkFor(int severity);

    std::vector<Line> lines_;
    CoreLogger::ILoggerProvider* previous_;
};

class LoggerSandbox {
public:
    LoggerSandbox();
    ~LoggerSandbox();
    LoggerSandbox(const LoggerSandbox&) = delete;
    LoggerSandbox& operator=(const LoggerSandbox&) = delete;

private:
    std::vector<CoreLogger::Module> modules_;
    bool enabled_;
    CoreLogger::ILoggerProvider* provider_;
};

}  // namespace foundation::test
