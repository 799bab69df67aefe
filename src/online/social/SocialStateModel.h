#pragma once
// The player's social state "socialState"; every setter saves the whole record and answers the
// save's result. After a reload caused by a server sync a picture address, when there is one,
// goes out as SocialImageReadySignal. The preference "WaitingForSocialLogin" (1 or 0) tells
// whether a social network login is under way.
#include <functional>
#include <memory>
#include <string>

#include "data/models/StateModel.h"
#include "kernel/interfaces/IPlayerIdentity.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateData.h"

namespace online {

class SocialStateModel : public data::StateModel<SocialStateData>, public kernel::IPlayerNameStore {
public:
    static constexpr const char* kWaitingForSocialLogin = "WaitingForSocialLogin";

    SocialStateModel() : StateModel("SocialStateModel") {}

    template <class I>
    void Inject(I& in) {
        StateModel::Inject(in);
        in(socialImageReadySignal);
    }

    const std::string& GetPlayerId() const { return _data.playerId; }
    bool SetPlayerId(const std::string& value) { return Set(_data.playerId, value); }
    const std::string& GetPlayerName() const { return _data.playerName; }
    bool SetPlayerName(const std::string& value) override { return Set(_data.playerName, value); }
    const std::string& GetFacebookId() const { return _data.facebookId; }
    bool SetFacebookId(const std::string& value) { return Set(_data.facebookId, value); }
    const std::string& GetFacebookName() const { return _data.facebookName; }
    bool SetFacebookName(const std::string& value) { return Set(_data.facebookName, value); }
    const std::string& GetGameCenterId() const { return _data.gameCenterId; }
    bool SetGameCenterId(const std::string& value) { return Set(_data.gameCenterId, value); }
    const std::string& GetGooglePlayId() const { return _data.googlePlayId; }
    bool SetGooglePlayId(const std::string& value) { return Set(_data.googlePlayId, value); }
    const std::string& GetEmail() const { return _data.email; }
    bool SetEmail(const std::string& value) { return Set(_data.email, value); }

    std::string GetNetworkUserId(SocialNetwork network) const {
        return _data.GetNetworkUserId(network);
    }
    // False, nothing stored, for NoNetwork.
    bool SetNetworkUserId(SocialNetwork network, const std::string& userId);

    bool HasProfileImage() const { return !_data.profileImage.value.empty(); }
    kernel::AssetData GetProfileImage() const { return _data.profileImage.Clone(); }
    // Only an Image entry is taken.
    bool SetProfileImage(const kernel::AssetData& image);

    static bool WaitingForSocialLogin();
    static void SetWaitingForSocialLogin(bool waiting);

    // The player's name as the game-server requests read it (ConnectionHandler::socialPlayerName);
    // the reader follows this model while it lives and gives the empty text after.
    std::function<std::string()> PlayerNameReader() const;

    std::shared_ptr<SocialImageReadySignal> socialImageReadySignal;

protected:
    void PerformAfterSync() override;

private:
    bool Set(std::string& field, const std::string& value) {
        field = value;
        return Save();
    }

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace online
