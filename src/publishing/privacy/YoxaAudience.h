#pragma once
// The SDK's audience service over the plug-in layer's privacy settings. A birth year reaches the
// native side as an age (this year minus the birth year); until the native side knows an age the
// player's age reads -1 and the audience is mixed and unknown, afterwards the audience is
// children. The year comes from the year source, the device clock until one is given.
#include <functional>

#include "publishing/yoxa/IYoxaAudience.h"

namespace publishing {

class YoxaAudience : public IYoxaAudience {
public:
    using YearSource = std::function<int()>;

    explicit YoxaAudience(IYoxaServiceManager&);

    void SetBirthYear(int birthYear) override;
    int GetAge() override;
    kernel::YOXAAudienceMode GetAudienceMode() override;

    void SetYearSource(YearSource source);

private:
    YearSource year_;
};

}  // namespace publishing
