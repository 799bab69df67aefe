#pragma once
// The kit's front to device services, one for the run in the main controller's template: web
// pages, Android runtime permissions (an explanatory alert first, the settings page once the
// player has refused, and a saved mask of refused permissions), an in-game alert with one or
// two buttons, the application's settings page, camera mirroring per device model, and the
// local-notification request when the application pauses or quits.
//
// One alert or request at a time: they share the alert's state.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/services/ServiceRef.h"
#include "kit/core/KitSignals.h"
#include "kit/touch/GestureSignals.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibPluginManager : public presentation::GameView {
public:
    inline static std::string m_PrivacyPolicyURL;
    inline static std::string m_TermsOfUseURL;
    inline static const std::string PermissionRequestFlag = "PermissionRequestFlag";
    static constexpr const char* PERMISSION_READ_EXTERNAL_STORAGE =
        "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_WRITE_EXTERNAL_STORAGE =
        "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* PERMISSION_CAMERA = "android.permission.CAMERA";
    static constexpr const char* ALERT_TEMPLATE = "ShowAlertViewUIPrefab";
    // A request the native side never answers ends as not granted after this much real time.
    static constexpr double kAnswerTimeoutSeconds = 10;
    // The device's model text; the engine reports none, so the deployment sets it.
    inline static std::string DeviceModel;

    std::vector<std::string> listFrontCamScaleXReverseDevices;
    std::vector<std::string> listFrontCamScaleYReverseDevices;
    std::vector<std::string> listBackCamScaleXReverseDevices;
    std::vector<std::string> listBackCamScaleYReverseDevices;
    std::shared_ptr<RequestGeneralLocalNotificationSignal> requestGeneralLocalNotificationSignal;
    kernel::ServiceRef<kernel::IModalityManager> modalityManager;

    template <class V>
    void Fields(V& v) {
        v("m_PrivacyPolicyURL", m_PrivacyPolicyURL);
        v("m_TermsOfUseURL", m_TermsOfUseURL);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(requestGeneralLocalNotificationSignal);
        in(modalityManager);
    }

    // On Android the native plug-in's web view shows the address; elsewhere the platform opens it.
    void ShowURL(const std::string& url);
    void showPrivacyPolicy() { ShowURL(m_PrivacyPolicyURL); }
    void showTermsOfUse() { ShowURL(m_TermsOfUseURL); }

    float FrontCamScaleXReverse() const;
    float FrontCamScaleYReverse() const;
    float BackCamScaleXReverse() const;
    float BackCamScaleYReverse() const;

    // Start it on the manager; `pEndAction(granted)` runs at its end.
    eng::Routine RequestPermission(std::string pPermission, std::string pRequestRationale,
                                   std::function<void(bool)> pEndAction);
    // `pEndAction(firstButtonClicked)` runs at its end; an empty `pButtonTwo` shows one button.
    eng::Routine ShowAlert(std::string pTitle, std::string pMessage, std::string pButtonOne,
                           std::string pButtonTwo, std::function<void(bool)> pEndAction);
    // The application's page of the Android system settings; nothing elsewhere.
    void OpenAppSettings();
    void RegisterNotifications() {}
    void ClearLocalNotifications() {}
    // The kit's click signal, bound by its UI module after the manager registered.
    // Owned by the game context; null without one.
    static QuibUIButtonClickSignal* uiButtonClickSignal();

    void OnAppPaused(bool paused) override;
    void OnAppQuit() override;

protected:
    void OnRegister() override;

private:
    struct Request;
    void clickEvent(QuibUINormalButton* const& pButton);
    eng::Routine waitForTimeClickEvent(std::string pButtonName);
    static bool Listed(const std::vector<std::string>& models);
    // The text of a key in the game's string tables.
    static std::string Text(const std::string& key);

    std::map<std::string, int> mPermissionFlagsMapping;
    bool clickOne = false;
    bool processing = true;
    // One of the alert's buttons was clicked and its answer is on its way.
    bool clickPending_ = false;
};

// Paths that differ between Android and the other players.
class QuibPlatform {
public:
    [[nodiscard]] static std::string LocalPathProtocalHeader();
    [[nodiscard]] static std::string StreamingAssetRootPath();
};

}  // namespace kit
