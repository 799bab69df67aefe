#include "platform/shape/PointCloud.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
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
    using Bits = std::uint32_t __attribute__((vector_size(16)));
};
template <>
struct LaneTypes<8> {
    using Floats = float __attribute__((vector_size(32)));
    using Bits = std::uint32_t __attribute__((vector_size(32)));
};

template <int kLanes>
struct Matcher {
    using Floats = typename LaneTypes<kLanes>::Floats;
    using Bits = typename LaneTypes<kLanes>::Bits;
    static constexpr int kGroups = kN / kLanes;
    static_assert(kN % kLanes == 0 && (kGroups & (kGroups - 1)) == 0);

    // Each becomes one minimum instruction.
    static Floats Min(Floats a, Floats b) { return b < a ? b : a; }
    static Bits Min(Bits a, Bits b) { return b < a ? b : a; }
    static Floats Splat(float value) { return Floats{} + value; }
    static float LaneSum(Floats v) {
        float sum = v[0];
        for (int l = 1; l < kLanes; ++l) sum += v[l];
        return sum;
    }

    // The lanes of `v` exchanged with those `d` places away.
    template <int d, std::size_t... l>
    static Bits Swap(Bits v, std::index_sequence<l...>) {
        return __builtin_shufflevector(v, v, (l ^ d)...);
    }
    // The smallest lane of the groups in every lane.
    static Bits LowestEverywhere(std::array<Bits, kGroups> groups) {
        for (int width = kGroups / 2; width > 0; width /= 2) {
            for (int g = 0; g < width; ++g) groups[g] = Min(groups[g], groups[g + width]);
        }
        Bits low = groups[0];
        constexpr auto lanes = std::make_index_sequence<kLanes>();
        if constexpr (kLanes == 8) low = Min(low, Swap<4>(low, lanes));
        low = Min(low, Swap<2>(low, lanes));
        return Min(low, Swap<1>(low, lanes));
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
    // nearest distance and its point, and keys of a row all differ. Finite distances order as
    // their bits do. This moves distances by at most 31 units in the last place; the distance
    // summed is computed again exactly.
    using KeyRow = std::array<Bits, kGroups>;
    using Keys = std::array<KeyRow, kN>;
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
        ForEachDistance(from, to, [&](int i, int g, Floats d) {
            keys[i][g] = (std::bit_cast<Bits>(d) & ~31u) | GroupIndex(g);
        });
    }

    // For each point of `to`, the distance to the nearest point of `from`, taken or not: no
    // match can pair it closer, so these bound the match from below.
    static void Nearest(const Rows& from, const Rows& to, Row& nearest) {
        std::array<Floats, kGroups> column;
        column.fill(Splat(std::numeric_limits<float>::infinity()));
        ForEachDistance(from, to, [&](int, int g, Floats d) { column[g] = Min(column[g], d); });
        std::memcpy(nearest.data(), column.data(), sizeof nearest);
        for (float& distance : nearest) distance = std::sqrt(distance);
    }

    // What each start of one direction must add at least: its steps' weights times their
    // points' nearest distances.
    static void LowerBounds(const Row& nearest, float* lower) {
        // The nearest distances twice over, so that a start's steps read on without wrapping.
        std::array<float, 2 * kN> twice;
        std::copy(nearest.begin(), nearest.end(), twice.begin());
        std::copy(nearest.begin(), nearest.end(), twice.begin() + kN);
        std::array<Floats, kGroups> weights;
        std::memcpy(weights.data(), kWeights.data(), sizeof kWeights);
        for (int s = 0; s < kStarts; ++s) {
            Floats sum{};
            for (int g = 0; g < kGroups; ++g) {
                Floats distances;
                std::memcpy(&distances, &twice[s * kStartStep + g * kLanes], sizeof distances);
                sum += weights[g] * distances;
            }
            lower[2 * s] = LaneSum(sum);
        }
    }

    // One direction from one start: each point of `from` in turn takes the nearest free point
    // of `to` (among equal distances the first). Branch-free within a step: the free points'
    // smallest key is found in the vector lanes, a taken point's key all ones, and that lane is
    // marked taken there.
    struct Run {
        const Rows* from = nullptr;
        const Rows* to = nullptr;
        const Keys* keys = nullptr;
        const Row* nearest = nullptr;
        int start = 0;
        float lower = 0;  // what the start must add at least
        std::array<Bits, kGroups> taken{};
        // The sum so far, and how far it exceeds the nearest distances of its steps.
        float sum = 0, excess = 0;
        bool over = false;  // once the sum cannot get below the bound

        void Step(int k, float bound) {
            const int i = static_cast<int>(static_cast<unsigned>(start + k) % kN);
            std::array<Bits, kGroups> candidates;
            for (int g = 0; g < kGroups; ++g) candidates[g] = (*keys)[i][g] | taken[g];
            const Bits low = LowestEverywhere(candidates);
            for (int g = 0; g < kGroups; ++g) taken[g] |= std::bit_cast<Bits>(candidates[g] == low);
            const int j = static_cast<int>(low[0] & 31);
            const float dx = from->x[i] - to->x[j], dy = from->y[i] - to->y[j];
            const float distance = std::sqrt(dx * dx + dy * dy);
            sum += kWeights[k] * distance;
            excess += kWeights[k] * (distance - (*nearest)[i]);
            over = excess >= bound - lower;
        }
    };

    // Two runs side by side, so that one's step fills the time the other's waits for its
    // previous step; each stops once it cannot get below `bound`. The lower sum of those that
    // did not stop, or `bound`.
    static float Match(Run first, Run second, float bound) {
        for (int k = 0; k < kN && !(first.over && second.over); ++k) {
            if (!first.over) first.Step(k, bound);
            if (!second.over) second.Step(k, bound);
        }
        if (!first.over) bound = std::min(bound, first.sum);
        if (!second.over) bound = std::min(bound, second.sum);
        return bound;
    }

    static float Distance(const PointCloud::Points& a, const PointCloud::Points& b, float bound) {
        const Rows rowsA(a), rowsB(b);
        Row nearestAB, nearestBA;
        Nearest(rowsB, rowsA, nearestAB);
        Nearest(rowsA, rowsB, nearestBA);
        // Every start in both directions, the most promising first, so that the others can stop
        // early or be skipped; skipping only what cannot win leaves the distance unchanged.
        // Start s is start ⌊s / 2⌋ · ⌊√n⌋, from `a` when s is even.
        constexpr int kCount = 2 * kStarts;
        std::array<float, kCount> lower;
        LowerBounds(nearestAB, &lower[0]);
        LowerBounds(nearestBA, &lower[1]);
        std::array<int, kCount> order;
        for (int s = 0; s < kCount; ++s) order[s] = s;
        std::sort(order.begin(), order.end(), [&](int l, int r) { return lower[l] < lower[r]; });
        // The keys of a direction are made only once a start in it runs.
        Keys keysAB, keysBA;
        bool madeAB = false, madeBA = false;
        float best = bound;
        int next = 0;
        // The next start that can still get below the best, or a run that is over.
        auto launch = [&] {
            if (next == kCount || !(lower[order[next]] < best)) return Run{.over = true};
            const int s = order[next++];
            const bool fromA = s % 2 == 0;
            if (fromA && !std::exchange(madeAB, true)) MakeKeys(rowsA, rowsB, keysAB);
            if (!fromA && !std::exchange(madeBA, true)) MakeKeys(rowsB, rowsA, keysBA);
            const int start = s / 2 * kStartStep;
            return fromA ? Run{&rowsA, &rowsB, &keysAB, &nearestAB, start, lower[s]}
                         : Run{&rowsB, &rowsA, &keysBA, &nearestBA, start, lower[s]};
        };
        for (Run first = launch(); !first.over; first = launch())
            best = Match(first, launch(), best);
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
