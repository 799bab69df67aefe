#pragma once
// A one-off clip for a waiting character: its name and the resource folder it is loaded from.
// Activities derive their own special-animation records from it.
#include <string>
#include <utility>

namespace game {

class AnimatorSpecialAnimData {
public:
    std::string ClipName;
    std::string AssetPath;

    template <class V>
    void Fields(V& v) {
        v("ClipName", ClipName);
        v("AssetPath", AssetPath);
    }

    AnimatorSpecialAnimData() = default;
    AnimatorSpecialAnimData(std::string clipName, std::string assetPath)
        : ClipName(std::move(clipName)), AssetPath(std::move(assetPath)) {}
    virtual ~AnimatorSpecialAnimData() = default;

    virtual std::string ToString() const {
        return "ClipName: " + ClipName + ", AssetPath: " + AssetPath;
    }
};

}  // namespace game
