#pragma once
// The SDK's audience service: the player's age, given as a birth year, and the privacy mode the
// native side applies for it.
#include "kernel/interfaces/IAudience.h"
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class IYoxaAudience : public IYoxaService {
public:
    virtual void* GetImplementation() { return nullptr; }
    virtual bool Setup() { return true; }
    virtual void SetBirthYear(int birthYear) = 0;
    // -1 while the native side still wants the age gate.
    [[nodiscard]] virtual int GetAge() = 0;
    [[nodiscard]] virtual kernel::YOXAAudienceMode GetAudienceMode() = 0;
};

}  // namespace publishing
