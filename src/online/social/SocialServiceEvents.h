#pragma once
// Relays the platform games service's sign-in result, once per run, as
// SocialServiceAuthenticateSignal with the social id; a service signed in already is relayed at
// once.
#include <memory>
#include <optional>

#include "kernel/interfaces/ISocialServices.h"
#include "online/social/SocialSignals.h"

namespace online {

class SocialServiceEvents {
public:
    SocialServiceEvents() = default;
    ~SocialServiceEvents();
    SocialServiceEvents(const SocialServiceEvents&) = delete;
    SocialServiceEvents& operator=(const SocialServiceEvents&) = delete;

    template <class I>
    void Inject(I& in) {
        in(authenticateSignal);
        in(socialService);
    }
    void PostConstruct() { Init(); }
    void Init();
    void OnAuthenticate(bool result);

    std::shared_ptr<SocialServiceAuthenticateSignal> authenticateSignal;
    std::shared_ptr<kernel::ISocialService> socialService;

private:
    std::optional<int> subscription_;
};

}  // namespace online
