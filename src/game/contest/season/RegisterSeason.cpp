/*
 * Tells the registry the season's component types and the base of each. A base named here repeats
 * the one in the class declaration, so the two change together.
 */
#include "game/contest/season/RegisterSeason.h"

#include "engine/EngineJson.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "game/contest/season/GameSeasonText.h"
#include "game/contest/season/RankControl.h"
#include "game/contest/season/RankFansView.h"
#include "game/contest/season/RankItem.h"
#include "game/contest/season/TrophyControl.h"
#include "game/contest/season/TrophyItem.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterSeason(meta::Registry& registry) {
    registry.Type<RankFansView>().Base<eng::Behaviour>();
    // The button is the base here just as in RankItem's Fields, which visits the button's fields
    // before its own.
    registry.Type<RankItem>().Base<kit::QuibUINormalButton>();
    registry.Type<RankControl>().Base<presentation::GameView>();
    registry.Type<TrophyItem>().Base<eng::Behaviour>();
    registry.Type<TrophyControl>().Base<presentation::GameView>();
    registry.Type<GameSeasonText>().Base<eng::Behaviour>();
}

}  // namespace game
