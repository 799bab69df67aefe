#pragma once
// The map scene's own signals: a tap hit a scene element, and the map has been entered. The
// after-show queue's start and end are here too; the map's modules bind them.
#include "platform/ioc/Signal.h"

namespace eng {
class Collider;
}

namespace game {

class MapHitSceneElementSignal : public ioc::Signal<eng::Collider*> {};
class MapSceneEnteredSignal : public ioc::Signal<> {};
class MapEndShowStartFlowSignal : public ioc::Signal<> {};
class MapEndShowFlowEndedSignal : public ioc::Signal<> {};

}  // namespace game
