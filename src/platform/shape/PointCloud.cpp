#include "platform/shape/PointCloud.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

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

// Four lanes at a time (the compiler's portable vector types), which the inner loops of the match
// run on.
using Floats4 = float __attribute__((vector_size(16)));
using Bits4 = std::int32_t __attribute__((vector_size(16)));
constexpr int kQuads = kN / 4;
static_assert(kN % 4 == 0 && kQuads % 2 == 0);

// Becomes minps. Not symmetric: a not-a-number in `b` is never taken, one in `a` is kept, so the
// running minimum goes in `a`.
Floats4 Min(Floats4 a, Floats4 b) { return b < a ? b : a; }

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

// Row i: the squared distances from point i of one cloud to every point of the other, each with
// the other point's index in its lowest 5 bits, so that one minimum gives both the nearest
// distance and its point. This moves distances by at most 31 units in the last place; the
// distance summed is computed again exactly.
using Keys = std::array<std::array<Bits4, kQuads>, kN>;
static_assert(kN <= 32);

// The squared distances from every point of `from` to `to`, quad by quad, handed to `use(i, q, d)`.
template <class Use>
void ForEachDistance(const Rows& from, const Rows& to, Use use) {
    for (int i = 0; i < kN; ++i) {
        for (int q = 0; q < kQuads; ++q) {
            const Floats4 dx = to.x4[q] - from.x[i], dy = to.y4[q] - from.y[i];
            use(i, q, dx * dx + dy * dy);
        }
    }
}

Bits4 QuadIndex(int q) { return Bits4{4 * q, 4 * q + 1, 4 * q + 2, 4 * q + 3}; }

void MakeKeys(const Rows& from, const Rows& to, Keys& keys) {
    ForEachDistance(from, to, [&](int i, int q, Floats4 d) {
        keys[i][q] = (std::bit_cast<Bits4>(d) & ~31) | QuadIndex(q);
    });
}

// For each point of one cloud, the distance to the nearest point of the other, taken or not: no
// match can pair it closer, so these bound the match from below. One pass gives both directions.
void Nearest(const Rows& a, const Rows& b, Row& nearestAB, Row& nearestBA) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    std::array<Floats4, kQuads> column;
    column.fill(Floats4{kFar, kFar, kFar, kFar});
    Floats4 row = column[0];
    ForEachDistance(a, b, [&](int i, int q, Floats4 d) {
        column[q] = Min(column[q], d);
        row = q == 0 ? d : Min(row, d);
        if (q == kQuads - 1)
            nearestAB[i] = std::sqrt(std::min(std::min(row[0], row[1]), std::min(row[2], row[3])));
    });
    for (int j = 0; j < kN; ++j) nearestBA[j] = std::sqrt(column[j / 4][j % 4]);
}

// The weight of step k, from 1 down to 1/n.
constexpr Row kWeights = [] {
    Row weights{};
    for (int k = 0; k < kN; ++k) weights[k] = 1 - static_cast<float>(k) / kN;
    return weights;
}();

// The lower bounds of one start: rest[k] bounds what steps k .. n - 1 can add.
using RestBounds = std::array<float, kN + 1>;

// One direction from one start: each point of `from` in turn takes the nearest free point of
// `to` (among equal distances the first). Gives `bound` as soon as the sum so far plus what the
// rest must add reaches it. Branch-free over the quads: a taken point's key becomes all ones,
// a not-a-number, which is never the minimum.
float CloudDistance(const Rows& from, const Rows& to, const Keys& keys, int start,
                    const RestBounds& rest, float bound) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    std::uint32_t taken = 0;  // a bit per point of `to`
    float sum = 0;
    for (int k = 0; k < kN; ++k) {
        const int i = (start + k) % kN;
        const Bits4 takenBits = Bits4{} + static_cast<std::int32_t>(taken);
        // Two running minima, so that the second does not wait for the first.
        Floats4 lowest[2] = {{kFar, kFar, kFar, kFar}, {kFar, kFar, kFar, kFar}};
        for (int q = 0; q < kQuads; ++q) {
            const Bits4 lane = Bits4{1, 2, 4, 8} << (4 * q);
            const Bits4 lanesTaken = (takenBits & lane) == lane;
            const Floats4 key = std::bit_cast<Floats4>(keys[i][q] | lanesTaken);
            lowest[q % 2] = Min(lowest[q % 2], key);
        }
        const Floats4 low = Min(lowest[0], lowest[1]);
        const float key = std::min(std::min(low[0], low[1]), std::min(low[2], low[3]));
        const int j = std::bit_cast<std::int32_t>(key) & 31;
        taken |= 1u << j;
        const float dx = from.x[i] - to.x[j], dy = from.y[i] - to.y[j];
        sum += kWeights[k] * std::sqrt(dx * dx + dy * dy);
        if (sum + rest[k + 1] >= bound) return bound;
    }
    return sum;
}

// ⌊√n⌋, the spacing of the starts.
constexpr int kStartStep = [] {
    int s = 1;
    while ((s + 1) * (s + 1) <= kN) ++s;
    return s;
}();
constexpr int kStarts = (kN + kStartStep - 1) / kStartStep;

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
    Row nearestAB, nearestBA;
    Nearest(rowsA, rowsB, nearestAB, nearestBA);
    // Every start in both directions, the most promising first, so that the others can stop
    // early or be skipped; skipping only what cannot win leaves the distance unchanged. Start s
    // is start ⌊s / 2⌋ · ⌊√n⌋, from `a` when s is even.
    constexpr int kCount = 2 * kStarts;
    std::array<RestBounds, kCount> rests;
    for (auto& rest : rests) rest[kN] = 0;
    // The starts' sums side by side, so that none waits for another's last addition.
    for (int k = kN - 1; k >= 0; --k) {
        for (int s = 0; s < kCount; ++s) {
            const Row& nearest = s % 2 == 0 ? nearestAB : nearestBA;
            rests[s][k] = rests[s][k + 1] + kWeights[k] * nearest[(s / 2 * kStartStep + k) % kN];
        }
    }
    std::array<int, kCount> order;
    for (int s = 0; s < kCount; ++s) order[s] = s;
    std::sort(order.begin(), order.end(), [&](int l, int r) { return rests[l][0] < rests[r][0]; });
    // The keys of a direction are made only once a start in it runs.
    Keys keysAB, keysBA;
    bool madeAB = false, madeBA = false;
    float best = bound;
    for (int next = 0; next < kCount && rests[order[next]][0] < best; ++next) {
        const int s = order[next], start = s / 2 * kStartStep;
        const bool fromA = s % 2 == 0;
        if (fromA && !std::exchange(madeAB, true)) MakeKeys(rowsA, rowsB, keysAB);
        if (!fromA && !std::exchange(madeBA, true)) MakeKeys(rowsB, rowsA, keysBA);
        const float d = fromA ? CloudDistance(rowsA, rowsB, keysAB, start, rests[s], best)
                              : CloudDistance(rowsB, rowsA, keysBA, start, rests[s], best);
        best = std::min(best, d);
    }
    return best;
}

}  // namespace shape
