#pragma once
// The signals of the map's entrances, bound by MapEntranceControlModule, and those of the
// activities an entrance opens, bound by MapStylingControlModule.
#include "game/core/GameTypes.h"
#include "platform/ioc/Signal.h"

namespace game {

class IMapStylingInfoProvider;

// The player touched an entrance's figure or bubble.
class MapEntranceHittedSignal : public ioc::Signal<MapEntranceId> {};
// Start this entrance.
class MapEntranceStartupSignal : public ioc::Signal<MapEntranceId> {};
// An entrance has been started; the camera is about to blend to it.
class MapEntranceWillEnterSignal : public ioc::Signal<MapEntranceId> {};
// The camera is back on the main view; the entrance left, or None.
class MapEntranceExitedSignal : public ioc::Signal<MapEntranceId> {};
class MapEntranceShowNPCSignal : public ioc::Signal<> {};
// Hides every figure but the given entrance's.
class MapEntranceHideNPCSignal : public ioc::Signal<MapEntranceId> {};
class MapEntranceShowNPCBubbleSignal : public ioc::Signal<MapEntranceId> {};
class MapEntranceHideNPCBubbleSignal : public ioc::Signal<> {};
class MapContestStarFillFullSignal : public ioc::Signal<> {};

class MapStylingStartupModuleSignal : public ioc::Signal<IMapStylingInfoProvider*> {};

}  // namespace game
