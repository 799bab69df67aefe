#pragma once
// Download signals, each carrying one text (what is downloaded). Nothing in the framework sends
// or binds them; a game that shows download progress may.
#include <string>

#include "platform/ioc/Signal.h"

namespace presentation {

class DownloadStartedSignal : public ioc::Signal<std::string> {};
class DownloadFinishedSignal : public ioc::Signal<std::string> {};
class DownloadAbortedSignal : public ioc::Signal<std::string> {};

}  // namespace presentation
