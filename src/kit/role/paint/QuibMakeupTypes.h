/*
 * Three int32_t enums with explicit values, each paired with a QuibEnumNames specialization that
 * lists its enumerators beside their spelled names. The tables are constexpr and kept by hand, so
 * an enum and its table must change together. The specializations stand in namespace kit because
 * the primary template lives there.
 */
#pragma once
// The make-up control's identifiers: the make-up categories the game offers, the paint layers
// (each served by one executor on one body renderer) and how a category applies its items.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "kit/base/QuibEnumNames.h"

namespace role {

// Every value is written out, so inserting or moving an enumerator does not renumber the others.
// None is 0 and is what a fresh QuibMakeupItemData holds.
enum class QuibMakeupCategory : int32_t {
    None = 0,
    Eyebrow = 1,
    Eyecolor = 2,
    Eyelash = 3,
    Eyeline = 4,
    Eyeshadow = 5,
    Lipgloss = 6,
    Lipstick = 7,
    Cheek = 8,
    Painting = 9,
    ForeheadPainting = 10,
    Grease = 11,
    Beards = 12,
    Accessories = 13,
    Hair = 14,
    Eyecolor_Boy = 15,
    Cheek_Boy = 16,
    Painting_Boy = 17,
    Hair_Boy = 18,
    Accessories_Boy = 19,
    Moustache = 20,
};

enum class QuibMakeupPaintLayer : int32_t {
    Head = 0,
    Head_Layer1 = 1,
    Head_Layer2 = 2,
    Head_Layer3 = 3,
    EyeLash = 4,
    EyeBrow = 5,
    Eye = 6,
    EyeLine = 7,
};

// Tells whether an item replaces a texture as a whole or is brushed on as a pattern.
enum class QuibMakeupPaintType : int32_t {
    ChangeTexture = 0,
    PaintTexture = 1,
};

}  // namespace role

namespace kit {

template <>
struct QuibEnumNames<role::QuibMakeupCategory> {
    using C = role::QuibMakeupCategory;
    // The size is part of the type: 21 entries for the values 0 to 20. A further entry without a
    // larger size does not compile, while a larger size without an entry leaves an empty name
    // paired with None.
    static constexpr std::array<std::pair<std::string_view, C>, 21> kNames{{
        {"None", C::None},
        {"Eyebrow", C::Eyebrow},
        {"Eyecolor", C::Eyecolor},
        {"Eyelash", C::Eyelash},
        {"Eyeline", C::Eyeline},
        {"Eyeshadow", C::Eyeshadow},
        {"Lipgloss", C::Lipgloss},
        {"Lipstick", C::Lipstick},
        {"Cheek", C::Cheek},
        {"Painting", C::Painting},
        {"ForeheadPainting", C::ForeheadPainting},
        {"Grease", C::Grease},
        {"Beards", C::Beards},
        {"Accessories", C::Accessories},
        {"Hair", C::Hair},
        {"Eyecolor_Boy", C::Eyecolor_Boy},
        {"Cheek_Boy", C::Cheek_Boy},
        {"Painting_Boy", C::Painting_Boy},
        {"Hair_Boy", C::Hair_Boy},
        {"Accessories_Boy", C::Accessories_Boy},
        {"Moustache", C::Moustache},
    }};
};

template <>
struct QuibEnumNames<role::QuibMakeupPaintLayer> {
    using L = role::QuibMakeupPaintLayer;
    // Same rule for the size: 8 entries for the values 0 to 7; an unfilled one would pair an empty
    // name with Head.
    static constexpr std::array<std::pair<std::string_view, L>, 8> kNames{{
        {"Head", L::Head},
        {"Head_Layer1", L::Head_Layer1},
        {"Head_Layer2", L::Head_Layer2},
        {"Head_Layer3", L::Head_Layer3},
        {"EyeLash", L::EyeLash},
        {"EyeBrow", L::EyeBrow},
        {"Eye", L::Eye},
        {"EyeLine", L::EyeLine},
    }};
};

template <>
struct QuibEnumNames<role::QuibMakeupPaintType> {
    using T = role::QuibMakeupPaintType;
    static constexpr std::array<std::pair<std::string_view, T>, 2> kNames{{
        {"ChangeTexture", T::ChangeTexture},
        {"PaintTexture", T::PaintTexture},
    }};
};

}  // namespace kit
