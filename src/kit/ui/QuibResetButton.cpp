/*
 * Asks for god mode twice, at registration to hide the object and again on a click before anything
 * is deleted. After the wipe it relabels itself and turns off the current event system.
 */
#include "kit/ui/QuibResetButton.h"

#include <filesystem>
#include <system_error>

#include "engine/App.h"
#include "engine/BundleCache.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiEventSystem.h"
#include "kit/records/QuibDebugSettingsData.h"

namespace kit {

namespace {
bool GodMode() { return QuibDebugSettingsData::Instance().IsGodModeEnabled(); }
}  // namespace

void QuibResetButton::OnRegister() {
    QuibUINormalButton::OnRegister();
    nameText = Owner()->GetComponentInChildren<eng::Text>();
    if (!GodMode()) Owner()->SetActive(false);
}

void QuibResetButton::OnClick() {
    QuibUINormalButton::OnClick();
    if (!GodMode()) return;
    eng::Prefs::DeleteAll();
    eng::Prefs::Save();
    (void)eng::BundleCache::ClearCache();
    // With an error_code, remove_all reports filesystem errors there instead of throwing; a folder
    // that does not exist counts as nothing removed.
    std::error_code error;
    std::filesystem::remove_all(eng::App::PersistentDataPath() / "DB", error);
    if (nameText) nameText->text = "Restart";
    if (eng::UiEventSystem* events = eng::UiEventSystem::Current()) events->SetEnabled(false);
}

}  // namespace kit
