/*
 * Tells the type registry the base class of each replay component, and for some an extra
 * interface. Each entry names one base, and the popup, the replay's pause and the replay's control
 * also name IBackButtonListener. The entries do not refer to one another, so a new component needs
 * only a line of its own.
 */
#include "game/contest/replay/RegisterReplay.h"

#include "engine/EngineJson.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "game/contest/replay/ContestReplayControl.h"
#include "game/contest/replay/ContestReplayPause.h"
#include "game/contest/replay/GameRankTypeButton.h"
#include "game/contest/replay/GameReplayItemView.h"
#include "game/contest/replay/GameReplayView.h"
#include "game/contest/replay/RankTalkControl.h"
#include "game/contest/replay/RankVideoCategoryControl.h"
#include "game/contest/replay/RankVideoPopup.h"
#include "game/contest/replay/ReplayTalkItem.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterReplay(meta::Registry& registry) {
    registry.Type<GameRankTypeButton>().Base<kit::QuibUINormalButton>();
    registry.Type<RankVideoCategoryControl>().Base<eng::Behaviour>();
    registry.Type<RankVideoPopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ReplayTalkItem>().Base<eng::Behaviour>();
    registry.Type<RankTalkControl>().Base<eng::Behaviour>();
    registry.Type<GameReplayItemView>().Base<presentation::GameView>();
    registry.Type<GameReplayView>().Base<presentation::GameView>();
    // This view and the control below share the base GameBackView, and each names the listener
    // interface in its own entry.
    registry.Type<ContestReplayPause>()
        .Base<GameBackView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ContestReplayControl>()
        .Base<GameBackView>()
        .Implements<kernel::IBackButtonListener>();
}

}  // namespace game
