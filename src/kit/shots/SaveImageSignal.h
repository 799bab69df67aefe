#pragma once
// A picture file to put into the photo album, and what to tell when it is done (may be empty).
#include <functional>
#include <string>

#include "platform/ioc/Signal.h"

namespace kit {

using SaveImageEndAction = std::function<void(bool)>;

class SaveImageSignal : public ioc::Signal<std::string, SaveImageEndAction> {};

}  // namespace kit
