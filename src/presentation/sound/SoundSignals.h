#pragma once
// The sound player's signals, both shared by every context: the manager sends
// SoundManagerReadySignal once its initialisation has finished; VibrationSignal is there for the
// game to use and is sent by nothing in the framework.
#include "platform/ioc/Signal.h"

namespace presentation {

class SoundManagerReadySignal : public ioc::Signal<> {};
class VibrationSignal : public ioc::Signal<> {};

}  // namespace presentation
