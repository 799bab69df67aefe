/*
 * Enters the dance's component types in the registry together with their base classes, and binds
 * two of their methods to names.
 */
#include "game/contest/dance/RegisterDance.h"

#include "engine/EngineJson.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/dance/DrawAnimationEvent.h"
#include "game/contest/dance/DrawDemo.h"
#include "game/contest/dance/DrawEdit.h"
#include "game/contest/dance/DrawGesturesTip.h"
#include "game/contest/dance/DrawTest.h"
#include "game/contest/dance/DrawTip.h"
#include "game/contest/dance/DrawTipModelControl.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterDance(meta::Registry& registry) {
    registry.Type<DrawTipModelControl>().Base<eng::Behaviour>();
    registry.Type<DrawGesturesTip>().Base<eng::Behaviour>();
    // The name must stay equal to the EventMessageName that DrawTest::OnRegister gives the
    // recogniser; changing one side alone would cut finished strokes off from the prompts.
    registry.Type<DrawTest>().Base<presentation::GameView>().Method("OnCustomGesture",
                                                                    &DrawTest::OnCustomGesture);
    registry.Type<DrawTip>().Base<presentation::GameView>();
    registry.Type<DrawAnimationEvent>().Base<eng::Behaviour>().Method(
        "AnimationPlay", &DrawAnimationEvent::AnimationPlay);
    registry.Type<DanceControl>().Base<presentation::GameView>();
    registry.Type<DrawDemo>().Base<presentation::GameView>();
    registry.Type<DrawEdit>().Base<eng::Behaviour>();
}

}  // namespace game
