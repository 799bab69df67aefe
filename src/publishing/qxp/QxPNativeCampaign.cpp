/*
 * Runs one campaign video at a time through the scene's players and tells the native side when it
 * is shown, tapped or hidden. Show records the location and, once the player has started, the
 * video's id; Hide and ReportClicked work from that record. The receiver's request messages go
 * through the same Show and Hide as the game's own calls, so events and reports come out alike.
 */
#include "publishing/qxp/QxPNativeCampaign.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/Console.h"
#include "publishing/qxp/QxPCampaignVideoPlayer.h"
#include "publishing/qxp/QxPMessage.h"
#include "publishing/qxp/QxPNativeService.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {

struct ShownVideo {
    std::string location;
    std::string videoId;
};

struct CampaignState {
    // The empty flag ties this service to no included-services setting, so Kind never picks Null
    // for it.
    QxPNativeService native{"getNativeCampaign", QxPNativeService::Flag{},
                            "QxPNativeCampaign::AndroidImpl: failed to get native instance."};
    std::string location;  // the location last asked for
    // Set only after a player has accepted Play; emptied by Hide before anything else happens.
    std::optional<ShownVideo> shown;
    kernel::Event<> willShow;
    kernel::Event<> willHide;
};
CampaignState& S() { return RunState<CampaignState>(); }

}  // namespace

bool QxPNativeCampaign::Show(const std::string& location) {
    CampaignState& s = S();
    // Stored before the readiness check because IsReady passes this location to the native side.
    // It stays stored when the show fails, so a later native request can try it again.
    s.location = location;
    if (!IsReady()) return false;
    IQxPCampaignVideoPlayer* player = QxPCampaignVideoPlayers::Find(location);
    if (!player) {
        eng::Console::LogWarning("QxPNativeCampaign::Show:" + location +
                                 " there is no video player for this location in the scene.");
        return false;
    }
    s.willShow.Raise();
    if (!player->Play(false)) {
        eng::Console::LogWarning("QxPNativeCampaign::Show:videoPlayer" + location +
                                 " returned false, so returning false.");
        return false;
    }
    s.shown = ShownVideo{location, player->VideoId()};
    s.native.Call("onShown", s.shown->videoId, location);
    return true;
}

bool QxPNativeCampaign::IsReady() {
    CampaignState& s = S();
    switch (s.native.Kind()) {
        case QxPImplKind::Null:
            return false;
        case QxPImplKind::Android:
            return s.native.Call<bool>("isReady", s.location);
        case QxPImplKind::Editor:
            return true;
    }
    return false;
}

bool QxPNativeCampaign::Hide() {
    CampaignState& s = S();
    if (!s.shown) return false;
    // Copied and cleared before listeners run: one that calls Hide again gets false, and a Show
    // made from the event keeps its own record. Example: A is hidden and B shown before A has
    // stopped; A's stop still reports A's id, while the record holds B.
    const ShownVideo shown = *s.shown;
    s.shown.reset();
    s.willHide.Raise();
    // The stop may finish after a later Show; the report names the video that stopped.
    auto reportHidden = [videoId = shown.videoId] { S().native.Call("onHidden", videoId); };
    IQxPCampaignVideoPlayer* player = QxPCampaignVideoPlayers::Find(shown.location);
    if (player) {
        player->Stop(std::move(reportHidden));
    } else {
        reportHidden();  // the player left the scene and took its video with it
    }
    return true;
}

std::map<std::string, nlohmann::json> QxPNativeCampaign::GetVideoProperties() {
    CampaignState& s = S();
    // Without this check the editor's default answer would be logged as unreadable properties.
    if (s.native.Kind() != QxPImplKind::Android) return {};
    const auto text = s.native.Call<std::string>("getProperties", s.location);
    const auto object = ParseMessageObject(text);
    if (!object) {
        eng::Console::LogError(
            "QxPNativeCampaign::GetVideoProperties: unreadable properties, none used");
        return {};
    }
    return object->get<std::map<std::string, nlohmann::json>>();
}

void QxPNativeCampaign::ReportClicked() {
    CampaignState& s = S();
    if (s.shown) s.native.Call("onClicked", s.shown->videoId);
}

kernel::Event<>& QxPNativeCampaign::OnWillShow() { return S().willShow; }
kernel::Event<>& QxPNativeCampaign::OnWillHide() { return S().willHide; }

void NativeCampaignDelegate::OnNativeCampaignIsReady(const std::string& message) {
    eng::Console::Log("NativeCampaignDelegate::OnNativeCampaignIsReady: " + message);
}

void NativeCampaignDelegate::OnNativeCampaignRequestShow(const std::string&) {
    // A copy, so that Show's argument is not a reference to the stored location it writes.
    const std::string location = S().location;
    if (location.empty()) {
        eng::Console::LogWarning(
            "NativeCampaignDelegate::OnNativeCampaignRequestShow: no location was asked for");
        return;
    }
    (void)QxPNativeCampaign::Show(location);
}

void NativeCampaignDelegate::OnNativeCampaignRequestHide(const std::string&) {
    (void)QxPNativeCampaign::Hide();
}

}  // namespace publishing
