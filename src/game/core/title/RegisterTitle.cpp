/*
 * Enters the title scene's signals, modules, scene manager, buttons, views and popups in the meta
 * registry. Each entry names the type, and where one applies its base class and the interface it
 * is known by. The entries are chained builder calls that depend on no result of one another and
 * keep no state here.
 */
#include "game/core/title/RegisterTitle.h"

#include "engine/EngineJson.h"
#include "engine/gfx/Sprite.h"
#include "game/core/map/MapSceneManager.h"
#include "game/core/title/CoverPageSceneManager.h"
#include "game/core/title/CoverPageSceneModule.h"
#include "game/core/title/FTUECoverPageControl.h"
#include "game/core/title/FTUEDressupControl.h"
#include "game/core/title/FTUEDressupIntroductionPopup.h"
#include "game/core/title/FTUEMapControl.h"
#include "game/core/title/GameRateUsPopup.h"
#include "game/core/title/GameStartButton.h"
#include "game/core/title/GuideCircle.h"
#include "game/core/title/IntroEntranceButton.h"
#include "game/core/title/IntroModule.h"
#include "game/core/title/IntroSignals.h"
#include "game/core/title/NamePopup.h"
#include "game/core/title/ProfilePopup.h"
#include "game/core/title/RoleSelectItem.h"
#include "game/core/title/RoleSelectItemClickSignal.h"
#include "game/core/title/RoleSelectModule.h"
#include "game/core/title/RoleSelectPopupControl.h"
#include "game/core/title/SeasonItemView.h"
#include "game/core/title/SeasonPopup.h"
#include "game/core/title/SeasonTittleView.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterTitle(meta::Registry& registry) {
    // Signals are entered by type alone: the ioc::Signal<> base of these three, and of
    // RoleSelectItemClickSignal further down, is not recorded.
    registry.Type<IntroEndedSignal>();
    registry.Type<IntroCleanedSignal>();
    registry.Type<IntroInterruptedSignal>();
    // Base repeats the base from the C++ class declaration, so a class that is given another base
    // needs its entry changed with it.
    registry.Type<IntroModule>().Base<kit::QuibModuleBase>();
    registry.Type<CoverPageSceneModule>().Base<kit::QuibSceneModuleBase>();
    registry.Type<CoverPageSceneManager>()
        .Base<GameGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GameStartButton>().Base<kit::QuibUINormalButton>();
    registry.Type<IntroEntranceButton>().Base<kit::QuibUINormalButton>();
    registry.Type<FTUECoverPageControl>().Base<presentation::GameView>();
    registry.Type<RoleSelectItemClickSignal>();
    registry.Type<RoleSelectModule>().Base<kit::QuibModuleBase>();
    registry.Type<RoleSelectItem>().Base<kit::QuibUINormalButton>();
    // The back-button interface is listed beside the base, although the class declaration itself
    // names only QuibGenericPopupBase. The profile, name, season and rate-us popups are entered in
    // the same way.
    registry.Type<RoleSelectPopupControl>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ProfilePopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<NamePopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<SeasonItemView>().Base<eng::Behaviour>();
    registry.Type<SeasonTittleView>().Base<presentation::GameView>();
    registry.Type<SeasonPopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GameRateUsPopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GuideCircle>().Base<eng::Behaviour>();
    registry.Type<FTUEMapControl>().Base<presentation::GameView>();
    // Unlike the popups above, this one is entered as a plain GameView, without the generic popup
    // base or the back-button interface.
    registry.Type<FTUEDressupIntroductionPopup>().Base<presentation::GameView>();
    registry.Type<FTUEDressupControl>().Base<presentation::GameView>();
}

}  // namespace game
