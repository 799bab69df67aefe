#pragma once
// The native campaign: the native side picks campaign videos, and the game plays them in the
// in-game video player registered for a location. Show and Hide report back to the native side;
// the native side may also ask for a show (of the location last asked for) or a hide through the
// receiver. Off Android the players still play; nothing is reported.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/Behaviour.h"
#include "kernel/tasks/Event.h"

namespace publishing {

class QxPNativeCampaign {
public:
    // False when the native side is not ready, no player is registered or the player refuses.
    static bool Show(const std::string& location);
    static bool IsReady();
    // False when no campaign video is showing.
    static bool Hide();
    // The native side's properties of the current location's video; empty when it has none or
    // answers something that is not a JSON object.
    static std::map<std::string, nlohmann::json> GetVideoProperties();
    // For the player: the showing video was tapped.
    static void ReportClicked();

    static kernel::Event<>& OnWillShow();
    static kernel::Event<>& OnWillHide();
};

class NativeCampaignDelegate : public eng::Behaviour {
public:
    void OnNativeCampaignIsReady(const std::string& message);
    void OnNativeCampaignRequestShow(const std::string& message);
    void OnNativeCampaignRequestHide(const std::string& message);
};

}  // namespace publishing
