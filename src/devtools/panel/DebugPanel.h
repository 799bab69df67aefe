#pragma once
// The framework's debug panel, on the debug canvas: the server address, the game clock and the
// server player, a fake lost connection, the clock moved on by a day, an hour or a minute, a
// switch to another server player, the achievements reset, a restart request, and a view of the
// engine log that can be made see-through, cleared and mailed. Its operations are bound by name
// to the controls of its template.
#include <memory>
#include <string>
#include <string_view>

#include "data/models/GeneralParameterConfigModel.h"
#include "devtools/panel/DebugPanelLogger.h"
#include "devtools/suites/TestSuite.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "kernel/interfaces/ISocialServices.h"
#include "online/connection/ConfigurationService.h"
#include "online/connection/PlayerInfoService.h"
#include "online/network/NetworkCheck.h"
#include "online/social/SocialSync.h"
#include "online/sync/ServerTime.h"
#include "platform/ioc/InjectionBinder.h"
#include "presentation/views/MainView.h"
#include "publishing/yoxa/YoxaTypes.h"

namespace devtools {

class DebugPanel : public presentation::MainView {
public:
    enum class SkipTimeType { Day = 0, Hour = 1, Minute = 2 };

    // A buffer longer than this is cut back to kLogKeep characters before the next line.
    static constexpr size_t kLogLimit = 15000;
    static constexpr size_t kLogKeep = 14000;
    static constexpr const char* kTestSuiteTemplate = "Debug/TestSuites/DebugTestSuite";

    std::shared_ptr<online::ServerTime> serverTime;
    std::shared_ptr<online::NetworkCheck> networkCheck;
    std::shared_ptr<online::PlayerInfoService> playerInfoService;
    std::shared_ptr<online::ConfigurationService> configurationService;
    std::shared_ptr<data::GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<kernel::ISocialService> socialService;
    std::shared_ptr<online::SocialSync> socialSync;
    std::shared_ptr<publishing::YoxaRestartAppSignal> restartAppSignal;
    ioc::InjectionBinder* injector = nullptr;

    eng::Ref<eng::Text> serverAddress;
    eng::Ref<eng::Text> localTime;
    eng::Ref<eng::Text> playerId;
    eng::Ref<eng::TextInput> playerIdToSwitch;
    eng::Ref<eng::Toggle> fakeNoNetworkToggle;
    eng::Ref<eng::SceneObject> detailsView;
    eng::Ref<eng::Text> log;  // the first text inside detailsView unless set
    eng::Ref<eng::ScrollView> scrollRect;
    eng::Ref<eng::Image> debugViewBackground;
    eng::Ref<eng::Button> ClearLogBttn;
    eng::Ref<eng::Button> SendEmailBttn;
    eng::Ref<eng::SceneObject> AdditionalDebugPanel;
    // Where the log is mailed when the general parameter "ZARNAdminEmail" is missing; empty by
    // default, and then nothing is mailed.
    std::string defaultAdminEmail;

    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(serverTime);
        in(networkCheck);
        in(playerInfoService);
        in(configurationService);
        in(generalParameterConfigModel);
        in(socialService);
        in(socialSync);
        in(restartAppSignal);
        in(injector);
    }
    template <class V>
    void Fields(V& v) {
        v("serverAddress", serverAddress);
        v("localTime", localTime);
        v("playerId", playerId);
        v("playerIdToSwitch", playerIdToSwitch);
        v("fakeNoNetworkToggle", fakeNoNetworkToggle);
        v("detailsView", detailsView);
        v("log", log);
        v("scrollRect", scrollRect);
        v("debugViewBackground", debugViewBackground);
        v("ClearLogBttn", ClearLogBttn);
        v("SendEmailBttn", SendEmailBttn);
        v("AdditionalDebugPanel", AdditionalDebugPanel);
        v("defaultAdminEmail", defaultAdminEmail);
    }

    void Tick() override;

    void RefreshUI();
    void ToggleFakeNoConnection();
    // "Day", "Hour" or "Minute"; any other name is warned and changes nothing.
    void OnSkipTime(const std::string& name);
    void OnSubmitNewPlayerId(const std::string& id);
    void OnTestLogging();
    void ClearLog();
    void ReportLog();
    void TransparencyToggle();
    void ToggleAdditionalDebugPanel();
    void ResetAchievements();
    void RestartApp();

    // Each opens a new suite of its kind in the list view, beside the panel.
    void OnTestRequests();
    void OnTestEvents();
    void OnTestEnergy();
    void OnTestTeams();
    void OnTestPublishing();
    void OnTestSocial();
    void OnTestStore();
    // The list view made from the template with the suite in it and its rows built; null (and a
    // warning) without the template or a list view in it.
    // Owned by the world.
    eng::SceneObject* LoadModal(std::shared_ptr<TestSuite> suite, const std::string& templatePath);

    // Form-style escaping with every space written "%20".
    [[nodiscard]] static std::string MyEscapeURL(std::string_view text);
    // The captured text the log view shows, and the one the mail sends.
    const std::string& LogData() const { return _logData; }
    const std::string& DebugData() const { return _debugData; }
    bool Transparency() const { return transparency; }

protected:
    void OnRegister() override;
    void RemoveListeners() override;

private:
    template <class T>
    void LoadModalWithTestSuite() {
        auto suite = std::make_shared<T>();
        injector->Inject(*suite);
        LoadModal(std::move(suite), kTestSuiteTemplate);
    }
    void UpdateLogView(eng::LogKind logType, std::string_view message);
    bool LogViewShown() const;

    std::string _logData;
    std::string _debugData;
    bool transparency = false;
    std::unique_ptr<DebugPanelLogger> _debugPanelLogger;
};

}  // namespace devtools
