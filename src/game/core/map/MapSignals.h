#pragma once
// The map's signals that screens outside the map use: a request for a new avatar snapshot, the
// report that one has been saved, the request that the level bar read the level again, the
// request that the map record its camera pose before a popup covers it, the report that a contest
// replay has reloaded the map, and the end of an activity shown on the map. The map's modules bind
// them; until they do, their users take them as optional.
#include "game/core/GameTypes.h"
#include "platform/ioc/Signal.h"

namespace game {

class MapAvatarSnapshotSignal : public ioc::Signal<> {};
class MapAvatarUpdatedSignal : public ioc::Signal<> {};
class MapAvatarRefreshLevelBarSignal : public ioc::Signal<> {};
class MapRecordCameraInfoSignal : public ioc::Signal<> {};
class MapSceneReturnedFromReplaySignal : public ioc::Signal<> {};
// None from the stage choice popup's back button.
class MapStylingModuleExitedSignal : public ioc::Signal<GLDStylingType> {};

}  // namespace game
