/*
 * Registers the animation component types and ties each animation file suffix to its loader.
 */
#include "engine/anim/RegisterAnim.h"

#include "engine/AssetKinds.h"
#include "engine/EngineJson.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/AnimController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/OverrideController.h"
#include "engine/anim/StateBehaviour.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace eng {

void RegisterAnim(meta::Registry& registry) {
    registry.Type<StateBehaviour>();
    registry.Type<Animator>().Base<Behaviour>();
    registry.Type<ClipPlayer>().Base<Behaviour>();
    // The suffixes are part of content file names; changing one here means renaming those files.
    AssetKinds::Add(".clip.json", AnimClip::Load);
    AssetKinds::Add(".ctrl.json", AnimController::Load);
    AssetKinds::Add(".override.json", OverrideController::Load);
}

}  // namespace eng
