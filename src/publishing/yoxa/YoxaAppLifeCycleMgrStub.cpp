/*
 * Holds the ready event until the delay after a resume has run out and consent is done, in either
 * order; the later of the two raises it on the hub. Init must run before consent ends, since
 * nothing here asks the manager whether it is already done.
 */
#include "publishing/yoxa/YoxaAppLifeCycleMgrStub.h"

#include "publishing/yoxa/YOXAMgr.h"
#include "publishing/yoxa/YoxaEventSystem.h"

namespace publishing {

void YoxaAppLifeCycleMgrStub::Init() {
    if (subscribed_) return;
    subscribed_ = true;
    YOXAMgr::Instance().ConsentProcessDoneEvent.Subscribe([this] { OnConsentDone(); });
}

AppLifeCycleResumeState YoxaAppLifeCycleMgrStub::OnResume() {
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance()) {
        // The stub goes in as a parameter because parameters are copied into the coroutine frame,
        // while captures would die with the temporary lambda.
        hub->ExecCoroutine([](YoxaAppLifeCycleMgrStub* stub) -> eng::Routine {
            co_yield eng::Seconds{kReadyDelay};
            stub->OnReadyDelayPassed();
        }(this));
    }
    return AppLifeCycleResumeState::ALCRS_RESUME;
}

bool YoxaAppLifeCycleMgrStub::OnBackPressed() { return YOXAMgr::Instance().OnBackPressed(); }

void YoxaAppLifeCycleMgrStub::OnReadyDelayPassed() {
    if (!consentProcessDone) {
        onYoxaReadyPending = true;
        return;
    }
    onYoxaReadyPending = false;
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance()) hub->OnYOXAReady();
}

void YoxaAppLifeCycleMgrStub::OnConsentDone() {
    consentProcessDone = true;
    if (!onYoxaReadyPending) return;
    onYoxaReadyPending = false;
    if (YoxaEventSystem* hub = YoxaEventSystem::Instance()) hub->OnYOXAReady();
}

}  // namespace publishing
