#include "publishing/ads/YoxaNativeCampaign.h"

#include <nlohmann/json.hpp>

#include "publishing/ads/YoxaNativeCampaignVideoPlayer.h"
#include "publishing/qxp/QxPNativeCampaign.h"

namespace publishing {

bool YoxaNativeCampaign::ShowLocation(const std::string& location, float, float, float, float,
                                      float) {
    return Show(location);
}

bool YoxaNativeCampaign::Show(const std::string& location) {
    return QxPNativeCampaign::Show(location);
}

bool YoxaNativeCampaign::Hide(const std::string& /*location*/) { return QxPNativeCampaign::Hide(); }

bool YoxaNativeCampaign::IsReady(const std::string& /*location*/) {
    return QxPNativeCampaign::IsReady();
}

std::map<std::string, nlohmann::json> YoxaNativeCampaign::GetVideoProperties(
    const std::string& /*location*/) {
    return QxPNativeCampaign::GetVideoProperties();
}

void YoxaNativeCampaign::AddVideoPlayer(const std::string& location,
                                        YoxaNativeCampaignVideoPlayer& player) {
    players_[location] = eng::Ref<YoxaNativeCampaignVideoPlayer>(&player);
}

void YoxaNativeCampaign::RemoveVideoPlayer(const std::string& location) {
    players_.erase(location);
}

YoxaNativeCampaignVideoPlayer* YoxaNativeCampaign::VideoPlayer(const std::string& location) const {
    const auto found = players_.find(location);
    return found == players_.end() ? nullptr : found->second.Get();
}

}  // namespace publishing
