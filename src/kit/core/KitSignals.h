#pragma once
// The kit's signals for scenes, popups, buttons and rewarded-video status. Each is bound as an
// unnamed singleton of the game context: the scene and popup ones by the start module, the two
// button ones by the UI module.
#include <string>

#include "kit/base/KitTypes.h"
#include "kit/base/QuibUIButtonIDProperty.h"
#include "platform/ioc/Signal.h"

namespace kit {

class QuibUINormalButton;

// A scene switch has begun; carries the scene being entered.
class QuibSceneLoadingStartSignal : public ioc::Signal<QuibSceneID> {};
// Sent by a scene whose table row waits for its set-up: true when the set-up is done.
class QuibSceneInitFinishSignal : public ioc::Signal<bool> {};
// The scene switch has ended.
class QuibSceneLoadingFinishSignal : public ioc::Signal<> {};
// A popup started showing / has closed; carries the popup's key.
class QuibPopupShowSignal : public ioc::Signal<std::string> {};
class QuibPopupClosedSignal : public ioc::Signal<std::string> {};
// Every open kit popup closes, each with its own animation.
class QuibRemovePopupSignal : public ioc::Signal<> {};
// A kit button was clicked; carries the button.
class QuibUIButtonClickSignal : public ioc::Signal<QuibUINormalButton*> {};
// Every live button with this id clicks itself.
class QuibUIButtonTriggerClickSignal : public ioc::Signal<QuibUIButtonIDProperty> {};
// Rewarded-video availability or a request's outcome changed.
class UpdateRvStatusSignal : public ioc::Signal<> {};

}  // namespace kit
