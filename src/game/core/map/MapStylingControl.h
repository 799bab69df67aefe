#pragma once
// Opens the activity an entrance asks for by entering its scene, once per map scene. A refused
// switch clears the request and exits the entrance, so that the map does not stay blocked.
#include <memory>

#include "game/core/map/IMapStylingInfoProvider.h"
#include "game/core/map/MapEntranceSignals.h"
#include "game/core/map/MapSignals.h"
#include "presentation/views/GameView.h"

namespace game {

class MapStylingControl : public presentation::GameView {
public:
    std::shared_ptr<MapStylingStartupModuleSignal> StylingStartupModuleSignal;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(StylingStartupModuleSignal);
    }

    // Owned by the world, as an entrance of this scene; not watched, so only while the map lives.
    IMapStylingInfoProvider* CurrInfoProvider() const { return _currInfoProvider; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnStartupModule(IMapStylingInfoProvider* provider) { LoadCurrModule(provider); }
    void LoadCurrModule(IMapStylingInfoProvider* provider);

    // An entrance of this scene, owned by the world and not watched; see CurrInfoProvider.
    IMapStylingInfoProvider* _currInfoProvider = nullptr;
};

}  // namespace game
