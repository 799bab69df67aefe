#pragma once
// A shape as the stroke recogniser compares it: a cloud of kPointCount points, resampled evenly
// along the drawn path, scaled uniformly so that its larger side spans 1, and moved so that its
// centroid is the origin. Templates are loaded from "<path>.cloud.json", {"points": [[x, y], ...]}
// in drawing order, normalised at load and named by their file ("gestures_v").
//
// Matching is the greedy point-cloud match: from every ⌊√n⌋-th start, each point of one cloud in
// turn takes the nearest point of the other not yet taken, the distances weighted from 1 down to
// 1/n; both directions are tried and the smallest sum is the distance.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/AssetKinds.h"
#include "engine/Math.h"

namespace shape {

class PointCloud : public eng::Asset {
public:
    static constexpr int kPointCount = 32;
    using Points = std::vector<eng::Vector2>;

    explicit PointCloud(Points normalised) : points_(std::move(normalised)) {}

    // The normalised cloud of drawn points; nullopt for fewer than 2 points, a value that is not
    // finite, or points all at one spot (nothing to scale).
    static std::optional<Points> Normalise(std::span<const eng::Vector2> drawn);
    // A template from drawn points; null with `error` saying what was wrong with them.
    static std::shared_ptr<PointCloud> Make(std::string name, std::span<const eng::Vector2> drawn,
                                            std::string& error);
    // The asset loader of ".cloud.json"; null after logging an error naming the file.
    static std::shared_ptr<eng::Asset> Load(const eng::AssetSource& source);

    const Points& Normalised() const { return points_; }

    // The match distance between two normalised clouds, or `bound` when it is not below it.
    static float MatchDistance(const Points& a, const Points& b, float bound);

private:
    Points points_;
};

}  // namespace shape
