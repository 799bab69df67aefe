#include "devtools/RegisterDevtools.h"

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
}  // namespace

void RegisterDevtools(meta::Registry& registry) { RegisterPanel(registry); }

}  // namespace devtools
