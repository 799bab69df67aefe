#pragma once
// The map's signals that screens outside the map use: a request for a new avatar snapshot, the
// report that one has been saved, and the request that the map record its camera pose before a
// popup covers it. The map's module binds them; until it does, their users take them as optional.
#include "platform/ioc/Signal.h"

namespace game {

class MapAvatarSnapshotSignal : public ioc::Signal<> {};
class MapAvatarUpdatedSignal : public ioc::Signal<> {};
class MapRecordCameraInfoSignal : public ioc::Signal<> {};

}  // namespace game
