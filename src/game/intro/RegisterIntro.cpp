/*
 * Enters three intro types in the meta registry, each with its base, and the control also with the
 * back-button interface it implements.
 */
#include "game/intro/RegisterIntro.h"

#include "engine/EngineJson.h"
#include "game/intro/IntroControl.h"
#include "game/intro/IntroDanceControl.h"
#include "game/intro/IntroGuide.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterIntro(meta::Registry& registry) {
    registry.Type<IntroDanceControl>().Base<presentation::GameView>();
    registry.Type<IntroGuide>().Base<eng::Behaviour>();
    registry.Type<IntroControl>().Base<GameBackView>().Implements<kernel::IBackButtonListener>();
}

}  // namespace game
