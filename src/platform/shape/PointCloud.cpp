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

// Every start of a direction runs at once, one run to a vector lane, all in step. At step k the
// run from start s·⌊√n⌋ is at point s·⌊√n⌋ + k (mod n). Numbered in start order, point i at place
// i·m mod n where m·⌊√n⌋ = 1 (mod n), those points lie side by side, at places k·m + s. So a row of
// keys of one point of the other cloud, against this cloud's points in start order (with the
// first places repeated at its end), gives every run its key at that point in one load.
constexpr int kPlaceFactor = [] {
    for (int m = 1; m < kN; ++m) {
        if (m * kStartStep % kN == 1) return m;
    }
    return 0;
}();
static_assert(kPlaceFactor != 0, "the start spacing must be prime to the point count");
// The runs of a direction, rounded up to a whole vector of the widest kind: a run past the last
// start starts elsewhere, and its sum is left out.
constexpr int kRunLanes = (kStarts + 7) / 8 * 8;
constexpr int kSpan = kN + kRunLanes;

// The match's vectors (the compiler's portable vector types): four lanes fill a 128-bit register,
// eight a 256-bit one. The vectors never cross this file's functions, so the compiler's note that
// 256-bit arguments pass differently with and without AVX does not apply. Keys compare as
// unsigned numbers in 256-bit registers (AVX2 has their minimum) and as floats in 128-bit ones
// (SSE2 has only the float minimum); non-negative floats order as their bits do, so both orders
// are one.
#pragma GCC diagnostic ignored "-Wpsabi"
template <int kLanes>
struct LaneTypes;
template <>
struct LaneTypes<4> {
    using Floats = float __attribute__((vector_size(16)));
    using Bits = std::uint32_t __attribute__((vector_size(16)));
    using Signs = std::int32_t __attribute__((vector_size(16)));
    using Keys = Floats;
};
template <>
struct LaneTypes<8> {
    using Floats = float __attribute__((vector_size(32)));
    using Bits = std::uint32_t __attribute__((vector_size(32)));
    using Signs = std::int32_t __attribute__((vector_size(32)));
    using Keys = Bits;
};

template <int kLanes>
struct Matcher {
    using Floats = typename LaneTypes<kLanes>::Floats;
    using Bits = typename LaneTypes<kLanes>::Bits;
    using Signs = typename LaneTypes<kLanes>::Signs;
    using Keys = typename LaneTypes<kLanes>::Keys;
    static constexpr int kGroups = kRunLanes / kLanes;  // vectors of runs in a direction
    // Running minima kept apart within a step, so that they do not wait for each other.
    static constexpr int kChains = 2;
    static_assert(kRunLanes % kLanes == 0 && kN % kChains == 0);

    static Floats Splat(float value) { return Floats{} + value; }
    // Each becomes one minimum instruction; the first operand is a candidate, never the
    // running minimum.
    static Keys Min(Keys candidate, Keys low) { return candidate < low ? candidate : low; }
    static Floats Sqrt(Floats v) {
        for (int l = 0; l < kLanes; ++l) v[l] = std::sqrt(v[l]);
        return v;
    }
    // Above every key: what a taken point offers, and the minimum before any point.
    static Keys None() {
        return std::bit_cast<Keys>(Splat(std::numeric_limits<float>::infinity()));
    }

    // A cloud's coordinates in drawing order and in start order.
    struct Rows {
        Row x, y;
        std::array<Floats, kN / kLanes> startX, startY;
        explicit Rows(const PointCloud::Points& points) {
            for (int i = 0; i < kN; ++i) {
                x[i] = points[i].x;
                y[i] = points[i].y;
            }
            for (int place = 0; place < kN; ++place) {
                const int i = kStartStep * place % kN;
                startX[place / kLanes][place % kLanes] = x[i];
                startY[place / kLanes][place % kLanes] = y[i];
            }
        }
    };

    // One direction's runs, each point of `from` in turn taking the nearest free point of `to`.
    struct Direction {
        const Rows* from;
        const Rows* to;
        // Row j: the squared distances from point j of `to` to the points of `from` in start
        // order, each with j in its lowest 5 bits, so that one minimum gives both the nearest
        // distance and its point, and the keys a step compares all differ. Finite distances order
        // as their bits do. This moves distances by at most 31 units in the last place; the
        // distance summed is computed again exactly, and a key with those bits cleared is never
        // above it.
        std::array<std::array<std::uint32_t, kSpan>, kN> keys;
        // Per run: its taken points, a bit each; the key it took at each step; and its sum of
        // steps over their keys with the point bits cleared, which bounds its sum from below.
        std::array<Bits, kGroups> taken{};
        std::array<std::array<Bits, kGroups>, kN> picks;
        std::array<Floats, kGroups> lower;

        Direction(const Rows& fromRows, const Rows& toRows) : from(&fromRows), to(&toRows) {
            for (int j = 0; j < kN; ++j) {
                for (int g = 0; g < kN / kLanes; ++g) {
                    const Floats dx = from->startX[g] - to->x[j], dy = from->startY[g] - to->y[j];
                    const Bits key = (std::bit_cast<Bits>(dx * dx + dy * dy) & ~31u) |
                                     static_cast<std::uint32_t>(j);
                    std::memcpy(&keys[j][g * kLanes], &key, sizeof key);
                }
                std::copy_n(keys[j].begin(), kRunLanes, keys[j].begin() + kN);
            }
            for (int g = 0; g < kGroups; ++g) {
                for (int l = 0; l < kLanes; ++l)
                    lower[g][l] =
                        g * kLanes + l < kStarts ? 0 : std::numeric_limits<float>::infinity();
            }
        }

        Keys Load(int j, int place) const {
            Keys v;
            std::memcpy(&v, &keys[j][place], sizeof v);
            return v;
        }

        // The sum of run `lane` computed again from its points.
        float Sum(int lane) const {
            const int start = lane * kStartStep;
            float sum = 0;
            for (int k = 0; k < kN; ++k) {
                const int i = (start + k) % kN;
                const int j = static_cast<int>(picks[k][lane / kLanes][lane % kLanes] & 31);
                const float dx = from->x[i] - to->x[j], dy = from->y[i] - to->y[j];
                sum += kWeights[k] * std::sqrt(dx * dx + dy * dy);
            }
            return sum;
        }
    };
    using Directions = std::array<Direction, 2>;

    // Step k of every run of both directions, side by side: each run's point takes the free point
    // of the smallest key. Branch-free: the taken bits move to the sign one point at a time, and a
    // taken point offers a key above all others.
    static void Step(Directions& directions, int k) {
        const int place = kPlaceFactor * k % kN;
        constexpr int kVectors = 2 * kGroups;
        std::array<std::array<Keys, kChains>, kVectors> low;
        std::array<Bits, kVectors> taken;
        for (int v = 0; v < kVectors; ++v) {
            low[v].fill(None());
            taken[v] = directions[v / kGroups].taken[v % kGroups] << (32 - kN);
        }
        for (int j = kN - 1; j >= 0;) {
            for (int c = 0; c < kChains; ++c, --j) {
                for (int v = 0; v < kVectors; ++v) {
                    const Keys key = directions[v / kGroups].Load(j, place + v % kGroups * kLanes);
                    low[v][c] = Min(std::bit_cast<Signs>(taken[v]) < 0 ? None() : key, low[v][c]);
                    taken[v] += taken[v];
                }
            }
        }
        const Floats weight = Splat(kWeights[k]);
        for (int v = 0; v < kVectors; ++v) {
            Direction& direction = directions[v / kGroups];
            const int g = v % kGroups;
            Keys pick = low[v][0];
            for (int c = 1; c < kChains; ++c) pick = Min(low[v][c], pick);
            const Bits bits = std::bit_cast<Bits>(pick);
            direction.picks[k][g] = bits;
            direction.taken[g] |= (Bits{} + 1u) << (bits & 31u);
            direction.lower[g] += weight * Sqrt(std::bit_cast<Floats>(bits & ~31u));
        }
    }

    static float Distance(const PointCloud::Points& a, const PointCloud::Points& b, float bound) {
        const Rows rowsA(a), rowsB(b);
        Directions directions{Direction(rowsA, rowsB), Direction(rowsB, rowsA)};
        for (int k = 0; k < kN; ++k) Step(directions, k);
        // The sums that can still be below the best are computed exactly: the lowest bound's
        // first, then any other below the best so far; skipping the rest leaves the distance as
        // it is.
        auto lower = [&](int run) {
            const Direction& direction = directions[run / kRunLanes];
            const int lane = run % kRunLanes;
            return direction.lower[lane / kLanes][lane % kLanes];
        };
        constexpr int kRuns = 2 * kRunLanes;
        int first = 0;
        for (int run = 1; run < kRuns; ++run) {
            if (lower(run) < lower(first)) first = run;
        }
        float best = bound;
        auto consider = [&](int run) {
            if (lower(run) < best)
                best = std::min(best, directions[run / kRunLanes].Sum(run % kRunLanes));
        };
        consider(first);
        for (int run = 0; run < kRuns; ++run) {
            if (run != first) consider(run);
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
