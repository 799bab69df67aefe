/*
 * Enters the developer tools' types in the meta registry, with their base types and, for some,
 * methods under text names. RegisterDevtools is the way in: on the first registration it registers
 * the game, installs the debug log and then runs one helper for each group of types. The helpers
 * share nothing but the registry passed to them. Entries are made by hand, so a new tool type has
 * to be added to one of the groups.
 */
#include "devtools/RegisterDevtools.h"

#include "devtools/buttons/GameDebugObject.h"
#include "devtools/buttons/GameShowInterstitialButton.h"
#include "devtools/buttons/GameSkipFirstFlowButton.h"
#include "devtools/buttons/GreyTest.h"
#include "devtools/buttons/LevelTestControl.h"
#include "devtools/buttons/NativeCampaignDemoScene.h"
#include "devtools/buttons/SimpleSceneSwitcher.h"
#include "devtools/buttons/TestFillContestStarButton.h"
#include "devtools/buttons/TestMapContestButton.h"
#include "devtools/buttons/TestStage.h"
#include "devtools/buttons/ZarnDemo.h"
#include "devtools/console/DebugInfoItem.h"
#include "devtools/console/DebugLoadingView.h"
#include "devtools/console/QBDebug.h"
#include "devtools/console/QBDebugLog.h"
#include "devtools/display/FpsCounterTxt.h"
#include "devtools/display/FrameTest.h"
#include "devtools/display/QuibHudFPS.h"
#include "devtools/display/QuibVCSInfo.h"
#include "devtools/display/QuibVCSInfoDisplayer.h"
#include "devtools/panel/DebugButton.h"
#include "devtools/panel/DebugCanvas.h"
#include "devtools/panel/DebugPanel.h"
#include "devtools/suites/EnergyTestSuite.h"
#include "devtools/suites/EventsTestSuite.h"
#include "devtools/suites/PublishingTestSuite.h"
#include "devtools/suites/RequestsTestSuite.h"
#include "devtools/suites/SocialTestSuite.h"
#include "devtools/suites/StoreTestSuite.h"
#include "devtools/suites/TeamsTestSuite.h"
#include "devtools/suites/TestCaseView.h"
#include "devtools/suites/TestSuiteView.h"
#include "engine/EngineJson.h"
#include "game/RegisterGame.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace devtools {

namespace {
void RegisterPanel(meta::Registry& registry) {
    // Method pairs a text name with a member function. The compiler checks the function but not
    // the text, so after renaming a function the string still compiles unchanged, and whatever
    // looks the method up by name depends on that string.
    registry.Type<DebugCanvas>()
        .Base<eng::Behaviour>()
        .Method("ToggleDebugPanel", &DebugCanvas::ToggleDebugPanel)
        .Method("SelectPlayerId", &DebugCanvas::SelectPlayerId);
    registry.Type<DebugButton>().Base<presentation::GameView>().Method("ToggleOnClick",
                                                                       &DebugButton::ToggleOnClick);
    // The names from OnTestRequests to OnTestStore match, one for one, the seven suites entered in
    // RegisterSuites; OnTestLogging has no suite there. A new suite that follows this pattern
    // needs an entry in both places.
    registry.Type<DebugPanel>()
        .Base<presentation::MainView>()
        .Method("RefreshUI", &DebugPanel::RefreshUI)
        .Method("ToggleFakeNoConnection", &DebugPanel::ToggleFakeNoConnection)
        .Method("OnSkipTime", &DebugPanel::OnSkipTime)
        .Method("OnSubmitNewPlayerId", &DebugPanel::OnSubmitNewPlayerId)
        .Method("OnTestLogging", &DebugPanel::OnTestLogging)
        .Method("ClearLog", &DebugPanel::ClearLog)
        .Method("ReportLog", &DebugPanel::ReportLog)
        .Method("TransparencyToggle", &DebugPanel::TransparencyToggle)
        .Method("ToggleAdditionalDebugPanel", &DebugPanel::ToggleAdditionalDebugPanel)
        .Method("ResetAchievements", &DebugPanel::ResetAchievements)
        .Method("RestartApp", &DebugPanel::RestartApp)
        .Method("OnTestRequests", &DebugPanel::OnTestRequests)
        .Method("OnTestEvents", &DebugPanel::OnTestEvents)
        .Method("OnTestEnergy", &DebugPanel::OnTestEnergy)
        .Method("OnTestTeams", &DebugPanel::OnTestTeams)
        .Method("OnTestPublishing", &DebugPanel::OnTestPublishing)
        .Method("OnTestSocial", &DebugPanel::OnTestSocial)
        .Method("OnTestStore", &DebugPanel::OnTestStore);
}
void RegisterSuites(meta::Registry& registry) {
    // TestCase and TestSuite are entered without a base. TestSuite stands ahead of the seven
    // suites that name it as their parent; keep that order when adding one.
    registry.Type<TestCase>();
    registry.Type<TestSuite>();
    registry.Type<SocialTestSuite>().Base<TestSuite>();
    registry.Type<StoreTestSuite>().Base<TestSuite>();
    registry.Type<TeamsTestSuite>().Base<TestSuite>();
    registry.Type<PublishingTestSuite>().Base<TestSuite>();
    registry.Type<RequestsTestSuite>().Base<TestSuite>();
    registry.Type<EnergyTestSuite>().Base<TestSuite>();
    registry.Type<EventsTestSuite>().Base<TestSuite>();
    // The two views have different parents: the suite view is a modal view, while the case view is
    // a MainView like DebugPanel.
    registry.Type<TestSuiteView>().Base<presentation::BaseModalView>();
    registry.Type<TestCaseView>().Base<presentation::MainView>();
}
void RegisterConsoles(meta::Registry& registry) {
    // The loading view is the one console type with named methods; the two types after it are
    // entered with their base only.
    registry.Type<DebugLoadingView>()
        .Base<eng::Behaviour>()
        .Method("PageLeft", &DebugLoadingView::PageLeft)
        .Method("PageRight", &DebugLoadingView::PageRight)
        .Method("ToggleLogPanel", &DebugLoadingView::ToggleLogPanel)
        .Method("UpdateFilter", &DebugLoadingView::UpdateFilter)
        .Method("SetScrollLockActive", &DebugLoadingView::SetScrollLockActive)
        .Method("SetColorFilter", &DebugLoadingView::SetColorFilter)
        .Method("LoadInitScene", &DebugLoadingView::LoadInitScene)
        .Method("LoadSplashScene", &DebugLoadingView::LoadSplashScene)
        .Method("SetLoading", &DebugLoadingView::SetLoading);
    registry.Type<QBDebug>().Base<eng::Behaviour>();
    registry.Type<DebugInfoItem>().Base<eng::Behaviour>();
}
void RegisterDisplays(meta::Registry& registry) {
    registry.Type<QuibHudFPS>().Base<eng::Behaviour>();
    registry.Type<FpsCounterTxt>().Base<eng::Behaviour>();
    registry.Type<FrameTest>().Base<eng::Behaviour>().Method("HideOrShow", &FrameTest::HideOrShow);
    // Entered without a base, unlike the displayer that follows, so the registry is told of no
    // Behaviour parent for it.
    registry.Type<QuibVCSInfo>();
    registry.Type<QuibVCSInfoDisplayer>().Base<eng::Behaviour>();
}
void RegisterButtons(meta::Registry& registry) {
    registry.Type<SimpleSceneSwitcher>().Base<eng::Behaviour>();
    registry.Type<GameDebugObject>().Base<eng::Behaviour>();
    // The interstitial and first-flow buttons react to clicks by overriding OnClick, so they need
    // no named method here.
    registry.Type<GameShowInterstitialButton>().Base<kit::QuibUINormalButton>();
    registry.Type<GameSkipFirstFlowButton>().Base<kit::QuibUINormalButton>();
    registry.Type<TestFillContestStarButton>().Base<kit::QuibUINormalButton>();
    registry.Type<TestMapContestButton>().Base<kit::QuibUINormalButton>();
    // This control adds its click handler in code when it starts, which is why no method name is
    // bound for it.
    registry.Type<LevelTestControl>().Base<presentation::GameView>();
    registry.Type<GreyTest>().Base<eng::Behaviour>();
    registry.Type<NativeCampaignDemoScene>().Base<eng::Behaviour>();
    // The demo scene's header holds two behaviours, and each needs its own entry; registering one
    // does not bring in the other.
    registry.Type<NativeCampaignDemoSceneCubeRotator>().Base<eng::Behaviour>();
    registry.Type<ZarnDemo>()
        .Base<presentation::GameView>()
        .Method("ShowBanners", &ZarnDemo::ShowBanners)
        .Method("HideBanners", &ZarnDemo::HideBanners)
        .Method("ShowInterstitial", &ZarnDemo::ShowInterstitial);
    registry.Type<TestStageModel>().Base<eng::Behaviour>();
    registry.Type<TestStageUI>().Base<eng::Behaviour>();
    registry.Type<TestStageButton>().Base<kit::QuibUINormalButton>();
}
}  // namespace

void RegisterDevtools(meta::Registry& registry) {
    // The key "devtools" marks this module. When the registry has seen it already, the function
    // leaves before doing anything, so a repeated call neither enters the types again nor installs
    // the log again.
    if (!registry.FirstRegistration("devtools")) return;
    // The helpers name bases such as eng::Behaviour, presentation::GameView and
    // kit::QuibUINormalButton without entering them, so the layer below is registered first.
    game::RegisterGame(registry);
    // Stands behind the first-registration check, so repeated calls do not install the log again.
    QBDebugLog::Install();
    // No group names a base that another group enters: the one devtools base, TestSuite, is
    // entered in RegisterSuites itself. Keep it so, or put the parent's group first.
    RegisterPanel(registry);
    RegisterSuites(registry);
    RegisterConsoles(registry);
    RegisterDisplays(registry);
    RegisterButtons(registry);
}

}  // namespace devtools
