/*
 * Ties one console subscription to this object's lifetime. The subscribed lambda captures this, so
 * the object must stay at one address until the destructor unsubscribes.
 */
#include "devtools/panel/DebugPanelLogger.h"

namespace devtools {

DebugPanelLogger::DebugPanelLogger()
    : listener_(eng::Console::Subscribe(
          [this](eng::LogKind kind, std::string_view message) { LogFormat(kind, message); })) {}

DebugPanelLogger::~DebugPanelLogger() { eng::Console::Unsubscribe(listener_); }

void DebugPanelLogger::LogFormat(eng::LogKind logType, std::string_view message) {
    if (logType == eng::LogKind::Exception) return;
    OnLogEvent.Dispatch(logType, message);
}

}  // namespace devtools
