#pragma once
// A controller that runs another controller's state machine with some of its clips replaced,
// by the original clip's name. Made in code over a controller, or loaded from
// "<path>.override.json":
//   {"controller": {"asset": "Anim/figure"}, "overrides": {"special": {"asset": "Anim/wave"}}}
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AssetKinds.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/AnimController.h"

namespace eng {

class OverrideController : public RuntimeController {
public:
    using Pair =
        std::pair<std::shared_ptr<AnimClip>, std::shared_ptr<AnimClip>>;  // original, override

    explicit OverrideController(std::shared_ptr<AnimController> controller);

    const std::shared_ptr<AnimController>& Controller() const { return controller_; }
    // One pair per distinct original clip, in the controller's clip order; the override is null
    // where the original plays.
    const std::vector<Pair>& Pairs() const { return pairs_; }
    // The override of the first original clip of that name; false when there is no such clip.
    // A null clip puts the original back.
    bool SetOverride(std::string_view originalName, std::shared_ptr<AnimClip> clip);
    // The override of that original, or null.
    std::shared_ptr<AnimClip> Override(std::string_view originalName) const;

    const AnimController& Machine() const override { return *controller_; }
    std::shared_ptr<AnimClip> ClipOf(std::size_t index) const override;
    std::shared_ptr<RuntimeController> Instantiate() const override;

    // The loader of the ".override.json" kind.
    static std::shared_ptr<Asset> Load(const AssetSource& source);

private:
    std::shared_ptr<AnimController> controller_;
    std::vector<Pair> pairs_;
};

}  // namespace eng
