#pragma once
// A message for the player as a short device toast (the duration is the device's own).
#include <string>

#include "engine/Behaviour.h"

namespace kit {

class QBLog : public eng::Behaviour {
public:
    static void ShowPopMsg(const std::string& pMsg, float pDuration);
};

}  // namespace kit
