/*
 * Enters the judging components of a show into the reflection registry, giving each its base class
 * and, for the board and the two popups, the back-button interface as well. Everything is written
 * to the registry passed in and nothing is kept here, so the function has no state to set up or
 * tear down. The entries carry type relations only; no field or method is named in them.
 */
#include "game/contest/judging/RegisterJudging.h"

#include "engine/EngineJson.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "game/contest/judging/CompetitorFans.h"
#include "game/contest/judging/CompetitorItem.h"
#include "game/contest/judging/CompetitorMove.h"
#include "game/contest/judging/CompetitorName.h"
#include "game/contest/judging/CompetitorStar.h"
#include "game/contest/judging/CompetitorStarItem.h"
#include "game/contest/judging/ContestCompetitor.h"
#include "game/contest/judging/ContestEliminationTip.h"
#include "game/contest/judging/ContestRaterControl.h"
#include "game/contest/judging/ContestRaterDialogControl.h"
#include "game/contest/judging/ContestRaterDialogItem.h"
#include "game/contest/judging/ContestRaterStar.h"
#include "game/contest/judging/ContestResultPopup.h"
#include "game/contest/judging/ContestTrophyPopup.h"
#include "game/contest/judging/JudgeButtonControl.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterJudging(meta::Registry& registry) {
    registry.Type<CompetitorStarItem>().Base<eng::Behaviour>();
    registry.Type<CompetitorStar>().Base<eng::Behaviour>();
    registry.Type<CompetitorName>().Base<eng::Behaviour>();
    registry.Type<CompetitorMove>().Base<eng::Behaviour>();
    registry.Type<CompetitorFans>().Base<eng::Behaviour>();
    registry.Type<CompetitorItem>().Base<eng::Behaviour>();
    // The base and the listener interface are separate relations, so both are spelled out. With
    // the Base call alone, this entry would say nothing of the back button.
    registry.Type<ContestCompetitor>()
        .Base<GameBackView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ContestEliminationTip>().Base<presentation::GameView>();
    registry.Type<ContestResultPopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ContestTrophyPopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ContestRaterStar>().Base<eng::Behaviour>();
    registry.Type<ContestRaterDialogItem>().Base<presentation::GameView>();
    registry.Type<ContestRaterDialogControl>().Base<presentation::GameView>();
    registry.Type<ContestRaterControl>().Base<presentation::GameView>();
    // The base is the kit's button, not a view or a plain behaviour. If the class changes its
    // parent, this entry has to change with it.
    registry.Type<JudgeButtonControl>().Base<kit::QuibUINormalButton>();
}

}  // namespace game
