#pragma once
// The make-up control's signals: a touch moved while painting (screen position, category), the
// touch ended, and clearing a category's make-up.
#include "engine/Geometry.h"
#include "kit/role/paint/QuibMakeupTypes.h"
#include "platform/ioc/Signal.h"

namespace role {

class QuibMakeupPaintSignal : public ioc::Signal<eng::Vector2, QuibMakeupCategory> {};
class QuibMakeupPaintEndSignal : public ioc::Signal<QuibMakeupCategory> {};
class MakeupClearSignal : public ioc::Signal<QuibMakeupCategory> {};

}  // namespace role
