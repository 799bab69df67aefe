#pragma once
// A modal panel has opened or closed: the panel object's name. Cross-context singletons of the
// main context.
#include <string>

#include "platform/ioc/Signal.h"

namespace presentation {

class ModalOpenedSignal : public ioc::Signal<std::string> {};
class ModalClosedSignal : public ioc::Signal<std::string> {};

}  // namespace presentation
