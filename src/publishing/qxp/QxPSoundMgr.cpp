/*
 * Remembers each caller's last request and raises the shared music event from them.
 */
#include "publishing/qxp/QxPSoundMgr.h"

#include <algorithm>
#include <string>

#include "engine/Console.h"
#include "publishing/qxp/QxPCore.h"

namespace publishing {

void QxPSoundMgr::PauseGameMusic(bool pause, Caller caller) {
    pauses_[caller] = pause;
    for (const auto& [who, flag] : pauses_) {
        eng::Console::Log("QxPSoundMgr::PauseGameMusic: current music pause dictionary entry :: " +
                          std::to_string(static_cast<int>(who)) + ", " + (flag ? "True" : "False"));
    }
    const bool anyPausing =
        std::any_of(pauses_.begin(), pauses_.end(), [](const auto& e) { return e.second; });
    // Example: INTERSTITIAL pauses (true raised), REWARDED_ADS pauses (true again), INTERSTITIAL
    // resumes (nothing, one still pauses), REWARDED_ADS resumes (false raised).
    if (pause || !anyPausing) QxPCore::PauseGameMusicEvent().Raise(pause);
}

}  // namespace publishing
