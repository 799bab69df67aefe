#pragma once
// What the contest's cards and ladder rows share in how they draw a contestant: the player's
// poster picture as a sprite, and the greying material "competitor_mat" (saturation -1 is grey),
// of which each element takes its own copy.
#include <memory>

#include "engine/Math.h"

namespace eng {
class Material;
class Sprite;
class Texture2D;
}  // namespace eng

namespace game {

class CompetitorLook {
public:
    static constexpr const char* kMaterialPath = "competitor_mat";

    // The player's poster snapshot and a sprite over all of it, pivot in the centre; both null
    // when no poster has been saved.
    struct Poster {
        std::shared_ptr<eng::Texture2D> texture;
        std::shared_ptr<eng::Sprite> sprite;
    };
    static Poster LoadPoster();

    // A copy of "competitor_mat" for one element; null, logged, when the material is missing.
    static std::shared_ptr<eng::Material> CopyMaterial();

    static eng::Color Blend(eng::Color from, eng::Color to, float p);
};

}  // namespace game
