#pragma once
// How every styling activity reports its progress to the star bars. Bound by
// StylingProgressModule, a sub-module of the styling, cover-shoot and map scene modules.
#include "engine/Math.h"
#include "game/core/GameTypes.h"
#include "platform/ioc/Signal.h"

namespace game {

// A station starts (sent by the styling scene once its module is initialised).
class StylingProgressInitSignal : public ioc::Signal<GLDStylingType> {};
// A first use of an item in this visit; true when the item carries a lock, and its stars then
// come from the rewarded-video star configuration.
class StylingProgressAddStepSignal : public ioc::Signal<bool> {};
// A station without a step bar met its goal; the final star starts at the world position.
class StylingProgresssReachSignal : public ioc::Signal<GLDStylingType, eng::Vector3> {};
// The final star has landed and the final bar has hidden.
class StylingProgresssCompletedSignal : public ioc::Signal<GLDStylingType> {};
// The scene drops its station: stars and final star go.
class StylingProgresssCleanSignal : public ioc::Signal<> {};

}  // namespace game
