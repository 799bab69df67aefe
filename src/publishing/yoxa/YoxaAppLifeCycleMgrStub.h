#pragma once
// Turns a resume plus the end of the native consent process into the SDK-ready event: 0.2 s of
// game time after each resume, or at the moment of consent when that comes later.
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class YoxaAppLifeCycleMgrStub : public IYoxaAppLifeCycleManager {
public:
    static constexpr float kReadyDelay = 0.2f;

    // Listens for the manager's consent-done event.
    void Init();
    bool Setup() override { return true; }
    AppLifeCycleResumeState OnResume() override;
    bool OnBackPressed() override;

    bool consentProcessDone = false;
    bool onYoxaReadyPending = false;

private:
    void OnReadyDelayPassed();
    void OnConsentDone();
    bool subscribed_ = false;
};

}  // namespace publishing
