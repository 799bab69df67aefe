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

// The weight of step k, from 1 down to 1/n.
constexpr Row kWeights = [] {
    Row weights{};
    for (int k = 0; k < kN; ++k) weights[k] = 1 - static_cast<float>(k) / kN;
    return weights;
}();

// The lower bounds of one start: rest[k] bounds what steps k .. n - 1 can add.
using RestBounds = std::array<float, kN + 1>;

// ⌊√n⌋, the spacing of the starts.
constexpr int kStartStep = [] {
    int s = 1;
    while ((s + 1) * (s + 1) <= kN) ++s;
    return s;
}();
constexpr int kStarts = (kN + kStartStep - 1) / kStartStep;

// The match, its inner loops kLanes points at a time (the compiler's portable vector types):
// four lanes fill a 128-bit register, eight a 256-bit one. The vectors never cross this file's
// functions, so the compiler's note that 256-bit arguments pass differently with and without
// AVX does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"
template <int kLanes>
struct LaneTypes;
template <>
struct LaneTypes<4> {
    using Floats = float __attribute__((vector_size(16)));
    using Bits = std::int32_t __attribute__((vector_size(16)));
};
template <>
struct LaneTypes<8> {
    using Floats = float __attribute__((vector_size(32)));
    using Bits = std::int32_t __attribute__((vector_size(32)));
};

template <int kLanes>
struct Matcher {
    using Floats = typename LaneTypes<kLanes>::Floats;
    using Bits = typename LaneTypes<kLanes>::Bits;
    static constexpr int kGroups = kN / kLanes;
    static_assert(kN % kLanes == 0 && kGroups % 2 == 0);

    // Becomes minps. Not symmetric: a not-a-number in `b` is never taken, one in `a` is kept, so
    // the running minimum goes in `a`.
    static Floats Min(Floats a, Floats b) { return b < a ? b : a; }
    static Floats Splat(float value) { return Floats{} + value; }
    template <class Lanes>
    static auto LowestLane(Lanes v) {
        auto low = v[0];
        for (int l = 1; l < kLanes; ++l) low = std::min(low, v[l]);
        return low;
    }

    // A cloud as rows of coordinates.
    struct Rows {
        Row x, y;
        std::array<Floats, kGroups> xs, ys;
        explicit Rows(const PointCloud::Points& points) {
            for (int i = 0; i < kN; ++i) {
                x[i] = xs[i / kLanes][i % kLanes] = points[i].x;
                y[i] = ys[i / kLanes][i % kLanes] = points[i].y;
            }
        }
    };

    // Row i: the squared distances from point i of one cloud to every point of the other, each
    // with the other point's index in its lowest 5 bits, so that one minimum gives both the
    // nearest distance and its point. This moves distances by at most 31 units in the last
    // place; the distance summed is computed again exactly.
    struct Keys {
        std::array<std::array<Bits, kGroups>, kN> rows;
        // Each row's smallest key: a step whose nearest point is still free takes it without a
        // scan.
        std::array<std::int32_t, kN> lowest;
    };
    static_assert(kN <= 32);

    // The squared distances from every point of `from` to `to`, a group of lanes at a time,
    // handed to `use(i, g, d)`.
    template <class Use>
    static void ForEachDistance(const Rows& from, const Rows& to, Use use) {
        for (int i = 0; i < kN; ++i) {
            for (int g = 0; g < kGroups; ++g) {
                const Floats dx = to.xs[g] - from.x[i], dy = to.ys[g] - from.y[i];
                use(i, g, dx * dx + dy * dy);
            }
        }
    }

    static Bits GroupIndex(int g) {
        Bits index;
        for (int l = 0; l < kLanes; ++l) index[l] = kLanes * g + l;
        return index;
    }

    static void MakeKeys(const Rows& from, const Rows& to, Keys& keys) {
        Bits low{};
        ForEachDistance(from, to, [&](int i, int g, Floats d) {
            const Bits key = (std::bit_cast<Bits>(d) & ~31) | GroupIndex(g);
            keys.rows[i][g] = key;
            // Keys of finite distances order as their integers do.
            low = g == 0 ? key : (key < low ? key : low);
            if (g == kGroups - 1) keys.lowest[i] = LowestLane(low);
        });
    }

    // For each point of one cloud, the distance to the nearest point of the other, taken or
    // not: no match can pair it closer, so these bound the match from below. One pass gives
    // both directions.
    static void Nearest(const Rows& a, const Rows& b, Row& nearestAB, Row& nearestBA) {
        std::array<Floats, kGroups> column;
        column.fill(Splat(std::numeric_limits<float>::infinity()));
        Floats row = column[0];
        ForEachDistance(a, b, [&](int i, int g, Floats d) {
            column[g] = Min(column[g], d);
            row = g == 0 ? d : Min(row, d);
            if (g == kGroups - 1) nearestAB[i] = std::sqrt(LowestLane(row));
        });
        for (int j = 0; j < kN; ++j) nearestBA[j] = std::sqrt(column[j / kLanes][j % kLanes]);
    }

    // The point of the row's smallest key among those not taken. Branch-free over the groups: a
    // taken point's key becomes all ones, a not-a-number, which is never the minimum.
    static int NearestFree(const std::array<Bits, kGroups>& row, std::uint32_t taken) {
        const Bits takenBits = Bits{} + static_cast<std::int32_t>(taken);
        Bits laneBit;
        for (int l = 0; l < kLanes; ++l) laneBit[l] = 1 << l;
        // Two running minima, so that the second does not wait for the first.
        const Floats far = Splat(std::numeric_limits<float>::infinity());
        Floats lowest[2] = {far, far};
        for (int g = 0; g < kGroups; ++g) {
            const Bits lane = laneBit << (kLanes * g);
            const Bits lanesTaken = (takenBits & lane) == lane;
            const Floats key = std::bit_cast<Floats>(row[g] | lanesTaken);
            lowest[g % 2] = Min(lowest[g % 2], key);
        }
        return std::bit_cast<std::int32_t>(LowestLane(Min(lowest[0], lowest[1]))) & 31;
    }

    // One direction from one start: each point of `from` in turn takes the nearest free point
    // of `to` (among equal distances the first). Gives `bound` as soon as the sum so far plus
    // what the rest must add reaches it.
    static float CloudDistance(const Rows& from, const Rows& to, const Keys& keys, int start,
                               const RestBounds& rest, float bound) {
        std::uint32_t taken = 0;  // a bit per point of `to`
        float sum = 0;
        for (int k = 0; k < kN; ++k) {
            const int i = (start + k) % kN;
            int j = keys.lowest[i] & 31;
            if (taken & (1u << j)) j = NearestFree(keys.rows[i], taken);
            taken |= 1u << j;
            const float dx = from.x[i] - to.x[j], dy = from.y[i] - to.y[j];
            sum += kWeights[k] * std::sqrt(dx * dx + dy * dy);
            if (sum + rest[k + 1] >= bound) return bound;
        }
        return sum;
    }

    static float Distance(const PointCloud::Points& a, const PointCloud::Points& b, float bound) {
        const Rows rowsA(a), rowsB(b);
        Row nearestAB, nearestBA;
        Nearest(rowsA, rowsB, nearestAB, nearestBA);
        // Every start in both directions, the most promising first, so that the others can stop
        // early or be skipped; skipping only what cannot win leaves the distance unchanged.
        // Start s is start ⌊s / 2⌋ · ⌊√n⌋, from `a` when s is even.
        constexpr int kCount = 2 * kStarts;
        std::array<RestBounds, kCount> rests;
        for (auto& rest : rests) rest[kN] = 0;
        // The starts' sums side by side, so that none waits for another's last addition.
        for (int k = kN - 1; k >= 0; --k) {
            for (int s = 0; s < kCount; ++s) {
                const Row& nearest = s % 2 == 0 ? nearestAB : nearestBA;
                rests[s][k] =
                    rests[s][k + 1] + kWeights[k] * nearest[(s / 2 * kStartStep + k) % kN];
            }
        }
        std::array<int, kCount> order;
        for (int s = 0; s < kCount; ++s) order[s] = s;
        std::sort(order.begin(), order.end(),
                  [&](int l, int r) { return rests[l][0] < rests[r][0]; });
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
};

// Each width is built whole (every helper inlined), the wide one with 256-bit vectors, which it
// may use only where the processor has them.
__attribute__((flatten)) float NarrowDistance(const PointCloud::Points& a,
                                              const PointCloud::Points& b, float bound) {
    return Matcher<4>::Distance(a, b, bound);
}
__attribute__((target("avx2"), flatten)) float WideDistance(const PointCloud::Points& a,
                                                            const PointCloud::Points& b,
                                                            float bound) {
    return Matcher<8>::Distance(a, b, bound);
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
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide ? WideDistance(a, b, bound) : NarrowDistance(a, b, bound);
}

}  // namespace shape
