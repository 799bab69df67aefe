#pragma once
// The framework's audience (kernel::IAudience) over the SDK's audience service. The service is
// asked for after injection and again at each call while the SDK has none yet (the provider may
// be made before the SDK is set up); without one a birth year goes nowhere, the age reads -1 and
// the audience mixed and unknown. The SDK's year is the game clock's when one is bound, so it
// agrees with the age popup's.
#include <memory>

#include "kernel/interfaces/IAudience.h"
#include "kernel/interfaces/IGameClock.h"
#include "publishing/yoxa/IYoxaAudience.h"

namespace publishing {

class YoxaAudienceProvider : public kernel::IAudience {
public:
    kernel::IGameClock* gameClock = nullptr;

    template <class I>
    void Inject(I& in) {
        in.Optional(gameClock);
    }
    YoxaAudienceProvider() = default;
    YoxaAudienceProvider(const YoxaAudienceProvider&) = delete;
    YoxaAudienceProvider& operator=(const YoxaAudienceProvider&) = delete;
    // The SDK's service outlives the provider: it goes back to the device clock.
    ~YoxaAudienceProvider() override;
    void PostConstruct() { (void)Audience(); }

    void SetBirthYear(int birthYear) override;
    int GetAge() override;
    kernel::YOXAAudienceMode GetAudienceMode() override;

private:
    IYoxaAudience* Audience();

    std::shared_ptr<IYoxaAudience> audience_;
};

}  // namespace publishing
