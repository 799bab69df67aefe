#pragma once
// The scene signals, each carrying the scene's name. The context root relays the scene manager's
// events of the same names to them; SceneManagerEvents also sends SceneLoadedSignal on every
// engine scene load. Also the request for the settings panel.
#include <string>

#include "platform/ioc/Signal.h"

namespace presentation {

class SceneRequestedSignal : public ioc::Signal<std::string> {};
class SceneLoadStartedSignal : public ioc::Signal<std::string> {};
class SceneLoadedSignal : public ioc::Signal<std::string> {};
class SceneTransitionOutStartedSignal : public ioc::Signal<std::string> {};
class SceneTransitionOutEndedSignal : public ioc::Signal<std::string> {};
class SceneTransitionInStartedSignal : public ioc::Signal<std::string> {};
class SceneTransitionInEndedSignal : public ioc::Signal<std::string> {};
// Opens the settings panel (OpenSettingCommand); a cross-context singleton of the main context.
class RequestOpenSettingsSignal : public ioc::Signal<> {};

}  // namespace presentation
