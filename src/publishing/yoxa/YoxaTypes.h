#pragma once
// Values and signals of the publishing SDK bridge.
#include "platform/ioc/Signal.h"

namespace publishing {

enum class AppLifeCycleResumeState {
    ALCRS_NONE = 0,
    ALCRS_RESUME = 1,
    ALCRS_NEW_SESSION = 2,
    ALCRS_RESTART_APP = 3
};
const char* ResumeStateName(AppLifeCycleResumeState state);

// The SDK is ready after a resume (and the consent process is done): the session may start.
class YoxaSessionStartSignal : public ioc::Signal<> {};
class YoxaRestartAppSignal : public ioc::Signal<> {};
class ParentalGateClosedSignal : public ioc::Signal<> {};

}  // namespace publishing
