/*
 * Enters the components of the type choice and of the moves into the type registry, each together
 * with its base class.
 */
#include "game/contest/moves/RegisterMoves.h"

#include "engine/EngineJson.h"
#include "game/contest/moves/ContestStepControl.h"
#include "game/contest/moves/ContestStepGoButton.h"
#include "game/contest/moves/ContestStepItem.h"
#include "game/contest/moves/ContestStepSelectItem.h"
#include "game/contest/moves/ContestTypeControl.h"
#include "game/contest/moves/ContestTypeSelectItem.h"
#include "game/contest/moves/ContestTypeSelectState.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterMoves(meta::Registry& registry) {
    // The base given here repeats the C++ one, as with ContestTypeSelectState and
    // ButtonStateControl; when a class moves to another base, its line must follow.
    registry.Type<ContestTypeSelectState>().Base<ButtonStateControl>();
    registry.Type<ContestTypeSelectItem>().Base<kit::QuibUINormalButton>();
    registry.Type<ContestTypeControl>().Base<presentation::GameView>();
    registry.Type<ContestStepGoButton>().Base<kit::QuibUINormalButton>();
    registry.Type<ContestStepSelectItem>().Base<kit::QuibUIDragButton>();
    registry.Type<ContestStepItem>().Base<kit::QuibUIDragButton>();
    registry.Type<ContestStepControl>().Base<presentation::GameView>();
}

}  // namespace game
