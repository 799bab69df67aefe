#pragma once
// The rules engine's enumerations. Flag sets are stored as their numbers; Bits gives the number
// of a member or a set.
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "kit/base/QuibEnumNames.h"

namespace game {

// One more of a saved counter; a counter at the int maximum stays there rather than wrapping.
constexpr int32_t GLDIncrement(int32_t value) {
    return value == std::numeric_limits<int32_t>::max() ? value : value + 1;
}

template <class E>
constexpr int32_t Bits(E value) {
    return static_cast<int32_t>(value);
}

// The first-time steps, equal to the statistics flags; a step set is done when all its bits are.
enum class GLDFTUEStepId : int32_t {
    None = 0,
    Intro = 1,
    Dressup = 2,
    Contest = 4,
    Skip = 8,
    RoleSelect = 16,
    Photo = 32,
    CoverPage = 17,  // Intro | RoleSelect
    Map = 38,        // Dressup | Contest | Photo
    All = 55,        // every step but Skip
};

// The map's sub-flows, in the order the map runs them.
enum class GLDMapSubFlowId : int32_t { None = 0, SceneFTUE = 1, EndShow = 2, EndShowFTUE = 3 };

// The steps the map still owes after a show (bits).
enum class GLDLevelEndShowFlowType : int32_t { None = 0, Season = 1, RateUs = 2, All = 3 };

enum class GLDStatisticsCountType : int32_t {
    None = 0,
    UseRV = 2,
    DifferentMovesInCurrShow = 3,
    DifferentMovesFromPrevShow = 4,
    CompleteShow = 10,
};

// Bits of the statistics flag word.
enum class GLDStatisticsFlagType : int32_t {
    None = 0,
    Intro = 1,
    Dressup = 2,
    Contest = 4,
    Skip = 8,
    RoleSeelct = 16,
    Photo = 32,
};

enum class GLDStatisticsValueType : int32_t { None = 0, ContestLastStars = 1 };

enum class GLDStatisticsDifferenceCountType : int32_t { None = 0, UseDress = 1 };

enum class GLDGestureJudgeType : int32_t { Wrong = 0, OK = 1, Good = 2, Perfect = 3 };

// The bonus counts live in the statistics under the equal count types.
enum class GLDContestBonusType : int32_t {
    None = 0,
    UseRV = 2,
    DifferentMovesInCurrShow = 3,
    DifferentMovesFromPrevShow = 4,
};

// When a bonus count is cleared (bits).
enum class GLDContestBonusCleanType : int32_t { None = 0, OnStart = 1, OnComplete = 2, OnAny = 3 };

}  // namespace game

namespace kit {

template <>
struct QuibEnumNames<game::GLDFTUEStepId> {
    using S = game::GLDFTUEStepId;
    static constexpr std::array<std::pair<std::string_view, S>, 10> kNames{{
        {"None", S::None},
        {"Intro", S::Intro},
        {"Dressup", S::Dressup},
        {"Contest", S::Contest},
        {"Skip", S::Skip},
        {"RoleSelect", S::RoleSelect},
        {"Photo", S::Photo},
        {"CoverPage", S::CoverPage},
        {"Map", S::Map},
        {"All", S::All},
    }};
};

template <>
struct QuibEnumNames<game::GLDGestureJudgeType> {
    using J = game::GLDGestureJudgeType;
    static constexpr std::array<std::pair<std::string_view, J>, 4> kNames{{
        {"Wrong", J::Wrong},
        {"OK", J::OK},
        {"Good", J::Good},
        {"Perfect", J::Perfect},
    }};
};

template <>
struct QuibEnumNames<game::GLDContestBonusType> {
    using B = game::GLDContestBonusType;
    static constexpr std::array<std::pair<std::string_view, B>, 4> kNames{{
        {"None", B::None},
        {"UseRV", B::UseRV},
        {"DifferentMovesInCurrShow", B::DifferentMovesInCurrShow},
        {"DifferentMovesFromPrevShow", B::DifferentMovesFromPrevShow},
    }};
};

}  // namespace kit
