#include "devtools/RegisterDevtools.h"

#include "devtools/console/DebugInfoItem.h"
#include "devtools/console/DebugLoadingView.h"
#include "devtools/console/QBDebug.h"
#include "devtools/display/FpsCounterTxt.h"
#include "devtools/display/FrameTest.h"
#include "devtools/display/QuibHudFPS.h"
#include "devtools/display/QuibVCSInfo.h"
#include "devtools/display/QuibVCSInfoDisplayer.h"
#include "devtools/panel/DebugButton.h"
#include "devtools/panel/DebugCanvas.h"
#include "devtools/panel/DebugPanel.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace devtools {

namespace {
void RegisterPanel(meta::Registry& registry) {
    registry.Type<DebugCanvas>()
        .Base<eng::Behaviour>()
        .Method("ToggleDebugPanel", &DebugCanvas::ToggleDebugPanel)
        .Method("SelectPlayerId", &DebugCanvas::SelectPlayerId);
    registry.Type<DebugButton>().Base<presentation::GameView>().Method("ToggleOnClick",
                                                                       &DebugButton::ToggleOnClick);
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
        .Method("RestartApp", &DebugPanel::RestartApp);
}
void RegisterConsoles(meta::Registry& registry) {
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
    registry.Type<QuibVCSInfo>();
    registry.Type<QuibVCSInfoDisplayer>().Base<eng::Behaviour>();
}
}  // namespace

void RegisterDevtools(meta::Registry& registry) {
    RegisterPanel(registry);
    RegisterConsoles(registry);
    RegisterDisplays(registry);
}

}  // namespace devtools
