#pragma once
// Who among the plug-in layer's ad sources has the game's music paused: a pause is passed on at
// once, a resume only when no caller pauses any more.
#include <map>

namespace publishing {

class QxPSoundMgr {
public:
    enum class Caller { INTERSTITIAL = 0, REWARDED_ADS = 1, BANNERS = 2 };

    void PauseGameMusic(bool pause, Caller caller);

private:
    std::map<Caller, bool> pauses_;
};

}  // namespace publishing
