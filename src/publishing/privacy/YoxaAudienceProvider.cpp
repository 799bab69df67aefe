/*
 * Fetches the SDK's audience service when first available, keeps it and forwards calls to it, with
 * fixed answers until then. It also lends the service the game clock and takes it back on
 * destruction.
 */
#include "publishing/privacy/YoxaAudienceProvider.h"

#include "kit/agegate/CalendarYear.h"
#include "publishing/privacy/YoxaAudience.h"
#include "publishing/yoxa/YOXAMgr.h"

namespace publishing {

YoxaAudienceProvider::~YoxaAudienceProvider() {
    // The year source holds a raw clock pointer, so it is replaced here before that pointer can go
    // stale. If no service was fetched, the cast of null gives null and nothing happens.
    if (auto* sdk = dynamic_cast<YoxaAudience*>(audience_.get()); sdk && gameClock)
        sdk->SetYearSource({});
}

IYoxaAudience* YoxaAudienceProvider::Audience() {
    if (!audience_ && YOXAMgr::Instance().IsYoxaValid()) {
        audience_ = YOXAMgr::Instance().GetAudience();
        if (auto* sdk = dynamic_cast<YoxaAudience*>(audience_.get()); sdk && gameClock) {
            // Copying the pointer keeps the lambda from capturing this provider.
            kernel::IGameClock* clock = gameClock;
            sdk->SetYearSource([clock] { return kit::CalendarYear(clock); });
        }
    }
    return audience_.get();
}

void YoxaAudienceProvider::SetBirthYear(int birthYear) {
    if (IYoxaAudience* audience = Audience()) audience->SetBirthYear(birthYear);
}

int YoxaAudienceProvider::GetAge() {
    IYoxaAudience* audience = Audience();
    return audience ? audience->GetAge() : -1;
}

kernel::YOXAAudienceMode YoxaAudienceProvider::GetAudienceMode() {
    IYoxaAudience* audience = Audience();
    return audience ? audience->GetAudienceMode() : kernel::YOXAAudienceMode::MIXED_UNKNOWN;
}

}  // namespace publishing
