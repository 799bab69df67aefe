#pragma once
// The language signals (their names are spelled so): a switch request carrying the language, and
// the notice after a switch.
#include "kit/base/KitTypes.h"
#include "platform/ioc/Signal.h"

namespace kit {

class QuibLanguageSetSingal : public ioc::Signal<QuibLanguage> {};
class QuibLanguageUpdateSingal : public ioc::Signal<> {};

}  // namespace kit
