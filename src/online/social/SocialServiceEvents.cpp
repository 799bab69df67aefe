/*
 * Waits for one sign-in result and dispatches it with the social id, dropping its own subscription
 * first.
 */
#include "online/social/SocialServiceEvents.h"

#include "foundation/log/CoreLogger.h"

namespace online {

SocialServiceEvents::~SocialServiceEvents() {
    // The subscription is empty when Init found the service signed in or a result has arrived, so
    // nothing is removed twice.
    if (subscription_ && socialService) socialService->RemoveAuthenticateHandler(*subscription_);
}

void SocialServiceEvents::Init() {
    if (socialService->IsAuthenticated()) {
        OnAuthenticate(true);
        return;
    }
    subscription_ =
        socialService->AddAuthenticateHandler([this](bool result) { OnAuthenticate(result); });
}

void SocialServiceEvents::OnAuthenticate(bool result) {
    foundation::CoreLogger::LogDebug("SocialServiceEvents",
                                     std::string("OnAuthenticate ") + (result ? "True" : "False"));
    // Unsubscribing before the dispatch keeps a later sign-in event from being relayed again.
    if (subscription_) {
        socialService->RemoveAuthenticateHandler(*subscription_);
        subscription_.reset();
    }
    authenticateSignal->Dispatch(result, socialService->SocialId());
}

}  // namespace online
