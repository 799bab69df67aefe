#include "platform/shape/PointCloud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/ContentFileContext.h"
#include "engine/EngineJson.h"

namespace shape {

namespace {

float Distance(eng::Vector2 a, eng::Vector2 b) { return (a - b).Magnitude(); }

// kPointCount points evenly spaced along the path; the path's length must not be 0.
PointCloud::Points Resample(std::span<const eng::Vector2> drawn, float length) {
    constexpr int n = PointCloud::kPointCount;
    const float interval = length / (n - 1);
    PointCloud::Points out;
    out.reserve(n);
    out.push_back(drawn.front());
    eng::Vector2 previous = drawn.front();
    float walked = 0;  // along the path since the last point put out
    for (size_t i = 1; i < drawn.size(); ++i) {
        const eng::Vector2 current = drawn[i];
        float step = Distance(previous, current);
        while (walked + step >= interval && static_cast<int>(out.size()) < n) {
            const float t = (interval - walked) / step;
            previous = previous + (current - previous) * t;
            out.push_back(previous);
            step = Distance(previous, current);
            walked = 0;
        }
        walked += step;
        previous = current;
    }
    // Rounding may leave the last point short.
    while (static_cast<int>(out.size()) < n) out.push_back(drawn.back());
    return out;
}

// One direction from one start: each point of `from` takes the nearest free point of `to`.
float CloudDistance(const PointCloud::Points& from, const PointCloud::Points& to, int start,
                    float bound) {
    constexpr int n = PointCloud::kPointCount;
    std::array<bool, n> taken{};
    float sum = 0;
    for (int k = 0; k < n; ++k) {
        const eng::Vector2 p = from[(start + k) % n];
        float nearest = std::numeric_limits<float>::infinity();
        int index = 0;
        for (int j = 0; j < n; ++j) {
            if (taken[j]) continue;
            const float dx = p.x - to[j].x, dy = p.y - to[j].y;
            const float d = dx * dx + dy * dy;
            if (d < nearest) {
                nearest = d;
                index = j;
            }
        }
        taken[index] = true;
        const float weight = 1 - static_cast<float>(k) / n;
        sum += weight * std::sqrt(nearest);
        if (sum >= bound) return bound;
    }
    return sum;
}

struct CloudFile {
    std::vector<eng::Vector2> points;
    template <class V>
    void Fields(V& v) {
        v("points", points);
    }
};

}  // namespace

std::optional<PointCloud::Points> PointCloud::Normalise(std::span<const eng::Vector2> drawn) {
    if (drawn.size() < 2) return std::nullopt;
    float length = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!std::isfinite(drawn[i].x) || !std::isfinite(drawn[i].y)) return std::nullopt;
        if (i > 0) length += Distance(drawn[i - 1], drawn[i]);
    }
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
    Points points = Resample(drawn, length);

    eng::Vector2 low = points.front(), high = points.front();
    for (const auto& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const float size = std::max(high.x - low.x, high.y - low.y);
    if (!(size > 0)) return std::nullopt;
    eng::Vector2 centroid;
    for (auto& p : points) {
        p = (p - low) * (1 / size);
        centroid = centroid + p;
    }
    centroid = centroid * (1.0f / kPointCount);
    for (auto& p : points) p = p - centroid;
    return points;
}

std::shared_ptr<PointCloud> PointCloud::Make(std::string name, std::span<const eng::Vector2> drawn,
                                             std::string& error) {
    if (drawn.size() < 2) {
        error = "a shape needs at least 2 points";
        return nullptr;
    }
    for (const auto& p : drawn) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            error = "the points must be finite numbers";
            return nullptr;
        }
    }
    auto points = Normalise(drawn);
    if (!points) {
        error = "the points are all at one spot";
        return nullptr;
    }
    auto cloud = std::make_shared<PointCloud>(std::move(*points));
    cloud->SetName(std::move(name));
    return cloud;
}

std::shared_ptr<eng::Asset> PointCloud::Load(const eng::AssetSource& source) {
    const auto json = ReadContentJson(source);
    if (!json) return nullptr;
    eng::ContentFileContext context(source);
    CloudFile file;
    meta::ReadFields(*json, file, context);
    if (context.Failed()) return nullptr;
    std::string error;
    auto cloud = Make(std::string(), file.points, error);
    if (!cloud) {
        meta::ReadContext::Segment segment(context, "points");
        context.Error(error);
    }
    return cloud;
}

float PointCloud::MatchDistance(const Points& a, const Points& b, float bound) {
    const int step = static_cast<int>(std::floor(std::sqrt(static_cast<float>(kPointCount))));
    float best = bound;
    for (int start = 0; start < kPointCount; start += step) {
        best = std::min(best, CloudDistance(a, b, start, best));
        best = std::min(best, CloudDistance(b, a, start, best));
    }
    return best;
}

}  // namespace shape
