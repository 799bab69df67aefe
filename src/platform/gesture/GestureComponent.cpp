/*
 * Enters gesture components in the hub while they are active and gives each a rising creation
 * number, which the hub sorts by.
 */
#include "platform/gesture/GestureComponent.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/gfx/Screen.h"
#include "platform/gesture/GestureHub.h"

namespace gest {

namespace {
constexpr float kCmPerInch = 2.54f;
constexpr float kUnknownDpi = 160;

std::uint64_t NextCreationOrder() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

GestureComponent::GestureComponent(std::string messageName)
    : EventMessageName(std::move(messageName)), creationOrder_(NextCreationOrder()) {}

void GestureComponent::OnActivated() { GestureHub::Current().Add(*this); }

void GestureComponent::OnDeactivated() {
    // GestureHub::Current() goes through the current engine, so it is not called once the engine
    // is gone.
    if (eng::Engine::Exists()) GestureHub::Current().Remove(*this);
    Reset();
}

float GestureComponent::PixelsPerCm() {
    const float dpi = eng::Screen::Dpi();
    // The fallback gives about 63 pixels per centimetre.
    return (dpi > 0 ? dpi : kUnknownDpi) / kCmPerInch;
}

}  // namespace gest
