#pragma once
// The signals of the social state, the social sync, the social network login and the friends;
// each bound once for the application.
#include <memory>
#include <set>
#include <string>

#include "engine/gfx/Texture2D.h"
#include "online/connection/OnlineTypes.h"
#include "platform/ioc/Signal.h"

namespace online {

// The platform games service's sign-in result and the social id it gave.
class SocialServiceAuthenticateSignal : public ioc::Signal<bool, std::string> {};
class SocialSyncStartedSignal : public ioc::Signal<> {};
class SocialSyncCompletedSignal : public ioc::Signal<> {};
// A connect the player started has found the account already known.
class SocialNetworkServerVerificationCompleteSignal : public ioc::Signal<SocialNetwork> {};
// The player's picture address, after a sync brought one.
class SocialImageReadySignal : public ioc::Signal<std::string> {};
class ServerResponseSignal : public ioc::Signal<std::string> {};

// The social network login.
class SocialNetworkInitSignal : public ioc::Signal<> {};
class SocialNetworkLoginCompletedSignal : public ioc::Signal<bool, std::string> {};
class SocialNetworkPhotoSignal : public ioc::Signal<std::string, std::shared_ptr<eng::Texture2D>> {
};
class SocialNetworkAppRequestSignal : public ioc::Signal<bool, std::string> {};
class SocialNetworkUserNameReadySignal : public ioc::Signal<std::string> {};
class SocialNetworkUserEmailReadySignal : public ioc::Signal<std::string> {};
class SocialProgressUpdatedSignal : public ioc::Signal<> {};
class ReportSocialProgressSignal : public ioc::Signal<> {};

// The friend records were reloaded after a sync.
class RelationshipsUpdateSignal : public ioc::Signal<> {};
// The level ids whose friends' scores arrived.
class RelationshipsScoresUpdateSignal : public ioc::Signal<std::set<std::string>> {};

}  // namespace online
