#pragma once
// One animation request for a character's animation player: the animator state to play (also
// the clip's name), an optional sound, how it ends, where in the clip it starts, a resource
// folder of clips for an override, and a free tag for the caller.
#include <memory>
#include <string>

#include "engine/anim/WrapMode.h"
#include "kit/base/KitTypes.h"

namespace kit {

class QBAnimationData {
public:
    std::string AnimName;
    std::string Audio;  // empty for none
    // Once ends after one clip length, Loop never ends and replays the sound every length,
    // ClampForever never ends and holds; any other value behaves like Once.
    eng::WrapMode mWrapMode = eng::WrapMode::Default;
    float normalizedTime = 0;  // 0 to 1
    std::string AssetsPath;    // a resources folder; empty for none
    std::string Key;

    template <class V>
    void Fields(V& v) {
        v("AnimName", AnimName);
        v("Audio", Audio);
        v("mWrapMode", mWrapMode);
        v("normalizedTime", normalizedTime);
        v("AssetsPath", AssetsPath);
        v("Key", Key);
    }

    QBAnimationData() = default;
    QBAnimationData(std::string name, std::string audio, eng::WrapMode wrapMode);
    // The sound is the game's audio table's name for the id (none while the table is unbound).
    QBAnimationData(std::string name, QuibAudioID audio, eng::WrapMode wrapMode);
    QBAnimationData(std::string name, std::string audio, eng::WrapMode wrapMode, float startTime,
                    std::string assetsPath);

    [[nodiscard]] std::shared_ptr<QBAnimationData> Clone() const {
        return std::make_shared<QBAnimationData>(*this);
    }
};

}  // namespace kit
