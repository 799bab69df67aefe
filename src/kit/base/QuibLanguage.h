/*
 * Gives each language a fixed number and, through the QuibEnumNames specialization, the text that
 * stands for it.
 */
#pragma once
// The game's languages. The member names are stored as text exactly as spelled, "Russia" and
// "Italien" included.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "kit/base/QuibEnumNames.h"

namespace kit {

enum class QuibLanguage : int32_t {
    English = 0,
    ChineseSimplified = 1,
    Japanese = 2,
    Korean = 3,
    ChineseTraditional = 4,
    Russia = 5,
    French = 6,
    Italien = 7,
    German = 8,
    Spanish = 9,
    Portuguese = 10
};

template <>
struct QuibEnumNames<QuibLanguage> {
    using L = QuibLanguage;
    // The size is written out, so a new language needs both an entry here and a larger number. A
    // size above the entries given would leave a pair with an empty name and the value 0, which is
    // English.
    static constexpr std::array<std::pair<std::string_view, L>, 11> kNames{{
        {"English", L::English},
        {"ChineseSimplified", L::ChineseSimplified},
        {"Japanese", L::Japanese},
        {"Korean", L::Korean},
        {"ChineseTraditional", L::ChineseTraditional},
        {"Russia", L::Russia},
        {"French", L::French},
        {"Italien", L::Italien},
        {"German", L::German},
        {"Spanish", L::Spanish},
        {"Portuguese", L::Portuguese},
    }};
};

}  // namespace kit
