#pragma once
// The publishing SDK's native-campaign service over the plug-in layer's native campaign. Nothing
// in the game calls it. The facade knows one campaign, so the location is not passed on by hide,
// readiness and properties; the placement forms of ShowLocation show as Show does.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/Ref.h"
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class YoxaNativeCampaignVideoPlayer;

class IYoxaNativeCampaign : public IYoxaService {
public:
    virtual bool ShowLocation(const std::string& location, float x, float y, float width,
                              float height, float angle) = 0;
    virtual bool Show(const std::string& location) = 0;
    virtual bool HideLocation(const std::string& location) = 0;
    virtual bool Hide(const std::string& location) = 0;
    virtual bool IsReady(const std::string& location) = 0;
};

class YoxaNativeCampaign : public IYoxaNativeCampaign {
public:
    explicit YoxaNativeCampaign(IYoxaServiceManager& /*manager*/) {}

    bool ShowLocation(const std::string& location, float x, float y, float width, float height,
                      float angle) override;
    bool Show(const std::string& location) override;
    // Hides the campaign: the counterpart of ShowLocation.
    bool HideLocation(const std::string& location) override { return Hide(location); }
    bool Hide(const std::string& location) override;
    bool IsReady(const std::string& location) override;
    std::map<std::string, nlohmann::json> GetVideoProperties(const std::string& location);

    // The in-game players by location; not owned.
    void AddVideoPlayer(const std::string& location, YoxaNativeCampaignVideoPlayer& player);
    void RemoveVideoPlayer(const std::string& location);
    [[nodiscard]] YoxaNativeCampaignVideoPlayer* VideoPlayer(const std::string& location) const;

    // The native side's campaign events; the game does nothing with them.
    void OnShown(const std::string& /*videoId*/, const std::string& /*location*/) {}
    void OnHide(const std::string& /*videoId*/) {}
    void OnClick(const std::string& /*videoId*/) {}

private:
    std::map<std::string, eng::Ref<YoxaNativeCampaignVideoPlayer>> players_;
};

}  // namespace publishing
