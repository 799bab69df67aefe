/*
 * Passes an entrance's request on to the scene switch and keeps the provider as a mark that one is
 * under way.
 */
#include "game/core/map/MapStylingControl.h"

#include <string>

#include "engine/Console.h"
#include "game/core/map/MapEntranceBase.h"
#include "kit/core/QuibMainHolder.h"

namespace game {

void MapStylingControl::AddListeners() {
    GameView::AddListeners();
    StylingStartupModuleSignal->AddListener(this, &MapStylingControl::OnStartupModule);
}

void MapStylingControl::RemoveListeners() {
    StylingStartupModuleSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void MapStylingControl::LoadCurrModule(IMapStylingInfoProvider* provider) {
    // After a successful switch the mark is not cleared here, so further requests are ignored.
    if (!provider || _currInfoProvider) return;
    _currInfoProvider = provider;
    if (kit::QuibMainHolder::EnterScene(provider->StylingSceneId())) return;
    eng::Console::LogWarning("MapStylingControl->LoadCurrModule: the scene [" +
                             std::string(kit::QuibSceneIDName(provider->StylingSceneId())) +
                             "] cannot be entered, the entrance is left.");
    // Cleared before OnExited, so that a new request made during that call is not refused.
    _currInfoProvider = nullptr;
    if (auto* entrance = dynamic_cast<MapEntranceBase*>(provider)) entrance->OnExited();
}

}  // namespace game
