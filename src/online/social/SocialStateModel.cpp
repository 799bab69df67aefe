/*
 * Holds the parts of the social state that need a check before saving, the login-waiting
 * preference and the picture announcement after a sync.
 */
#include "online/social/SocialStateModel.h"

#include "data/prefs/QxPlayerPrefs.h"
#include "engine/Console.h"

namespace online {

bool SocialStateModel::SetNetworkUserId(SocialNetwork network, const std::string& userId) {
    std::string* field = _data.NetworkUserIdField(network);
    // A null field stops the expression before Set, so nothing is saved.
    return field && Set(*field, userId);
}

bool SocialStateModel::SetProfileImage(const kernel::AssetData& image) {
    if (image.assetType != kernel::AssetType::Image) {
        eng::Console::LogError("ProfileImage needs to be of type Image.");
        return false;
    }
    _data.profileImage = image.Clone();
    return Save();
}

bool SocialStateModel::WaitingForSocialLogin() {
    // A missing preference reads as 0, meaning no login is under way.
    return data::QxPlayerPrefs::GetValue(kWaitingForSocialLogin, 0) == 1;
}

void SocialStateModel::SetWaitingForSocialLogin(bool waiting) {
    data::QxPlayerPrefs::SetValue(kWaitingForSocialLogin, waiting ? 1 : 0);
}

std::function<std::string()> SocialStateModel::PlayerNameReader() const {
    // The weak pointer expires with life_, so the reader tests it before touching this model.
    std::weak_ptr<int> alive = life_;
    return [this, alive] { return alive.expired() ? std::string() : _data.playerName; };
}

void SocialStateModel::PerformAfterSync() {
    // The signal is optional; without it the picture is still stored but not announced.
    if (HasProfileImage() && socialImageReadySignal) {
        socialImageReadySignal->Dispatch(_data.profileImage.value);
    }
}

}  // namespace online
