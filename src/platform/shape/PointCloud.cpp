#include "platform/shape/PointCloud.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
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

constexpr int kN = PointCloud::kPointCount;
using Row = std::array<float, kN>;

// Four lanes at a time (the compiler's portable vector types), which the inner loop of the match
// runs on.
using Floats4 = float __attribute__((vector_size(16)));
using Bits4 = std::int32_t __attribute__((vector_size(16)));
constexpr int kQuads = kN / 4;
static_assert(kN % 4 == 0);

// A cloud as rows of coordinates.
struct Rows {
    Row x, y;
    std::array<Floats4, kQuads> x4, y4;
    explicit Rows(const PointCloud::Points& points) {
        for (int i = 0; i < kN; ++i) {
            x[i] = x4[i / 4][i % 4] = points[i].x;
            y[i] = y4[i / 4][i % 4] = points[i].y;
        }
    }
};

float Weight(int k) { return 1 - static_cast<float>(k) / kN; }

// For each point of `from`, the distance to the nearest point of `to`, taken or not: no match can
// pair it closer, so these bound the match from below.
Row Nearest(const Rows& from, const Rows& to) {
    Row nearest;
    for (int i = 0; i < kN; ++i) {
        float best = std::numeric_limits<float>::infinity();
        for (int j = 0; j < kN; ++j) {
            const float dx = from.x[i] - to.x[j], dy = from.y[i] - to.y[j];
            best = std::min(best, dx * dx + dy * dy);
        }
        nearest[i] = std::sqrt(best);
    }
    return nearest;
}

// The lower bounds of one start: rest[k] bounds what steps k .. n - 1 can add.
std::array<float, kN + 1> RestBounds(const Row& nearest, int start) {
    std::array<float, kN + 1> rest{};
    for (int k = kN - 1; k >= 0; --k) rest[k] = rest[k + 1] + Weight(k) * nearest[(start + k) % kN];
    return rest;
}

// One direction from one start: each point of `from` in turn takes the nearest free point of
// `to` (among equal distances the first). Gives `bound` as soon as the sum so far plus what the
// rest must add reaches it.
//
// The nearest point is found without branches: a squared distance carries the point's index in
// its lowest 5 bits, so that one minimum gives both; this moves distances by at most 31 units in
// the last place, and the distance summed is computed again exactly.
float CloudDistance(const Rows& from, const Rows& to, int start,
                    const std::array<float, kN + 1>& rest, float bound) {
    static_assert(kN <= 32);
    constexpr std::int32_t kNotANumber = 0x7f800000;  // with the index bits set
    constexpr float kTaken = std::numeric_limits<float>::infinity();
    std::uint32_t taken = 0;  // a bit per point of `to`
    std::array<Bits4, kQuads> index;
    for (int q = 0; q < kQuads; ++q) index[q] = Bits4{4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 3};
    float sum = 0;
    for (int k = 0; k < kN; ++k) {
        const int i = (start + k) % kN;
        const float px = from.x[i], py = from.y[i];
        Floats4 lowest = {kTaken, kTaken, kTaken, kTaken};
        for (int q = 0; q < kQuads; ++q) {
            const Floats4 dx = to.x4[q] - px, dy = to.y4[q] - py;
            // A taken point's key becomes not-a-number, which is never less.
            const Bits4 lanesTaken =
                ((Bits4{} + static_cast<std::int32_t>(taken >> (4 * q))) & Bits4{1, 2, 4, 8}) != 0;
            const Bits4 bits = (std::bit_cast<Bits4>(dx * dx + dy * dy) & ~31) | index[q] |
                               (lanesTaken & kNotANumber);
            const Floats4 key = std::bit_cast<Floats4>(bits);
            const Bits4 less = key < lowest;
            lowest = std::bit_cast<Floats4>((std::bit_cast<Bits4>(key) & less) |
                                            (std::bit_cast<Bits4>(lowest) & ~less));
        }
        const float key = std::min(std::min(lowest[0], lowest[1]), std::min(lowest[2], lowest[3]));
        const int j = std::bit_cast<std::int32_t>(key) & 31;
        taken |= 1u << j;
        const float dx = px - to.x[j], dy = py - to.y[j];
        sum += Weight(k) * std::sqrt(dx * dx + dy * dy);
        if (sum + rest[k + 1] >= bound) return bound;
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
    const Rows rowsA(a), rowsB(b);
    const Row nearestAB = Nearest(rowsA, rowsB), nearestBA = Nearest(rowsB, rowsA);
    // Every start in both directions, the most promising first, so that the others can stop
    // early or be skipped; skipping only what cannot win leaves the distance unchanged.
    struct Start {
        float lowest;
        bool fromA;
        int start;
        std::array<float, kN + 1> rest;
    };
    std::vector<Start> starts;
    starts.reserve(2 * kN);
    const int step = static_cast<int>(std::floor(std::sqrt(static_cast<float>(kN))));
    for (int start = 0; start < kN; start += step) {
        for (bool fromA : {true, false}) {
            auto rest = RestBounds(fromA ? nearestAB : nearestBA, start);
            starts.push_back({rest[0], fromA, start, rest});
        }
    }
    std::sort(starts.begin(), starts.end(),
              [](const Start& l, const Start& r) { return l.lowest < r.lowest; });
    float best = bound;
    for (const Start& s : starts) {
        if (s.lowest >= best) break;
        const float d = s.fromA ? CloudDistance(rowsA, rowsB, s.start, s.rest, best)
                                : CloudDistance(rowsB, rowsA, s.start, s.rest, best);
        best = std::min(best, d);
    }
    return best;
}

}  // namespace shape
