#pragma once
// The dressable character's identifiers: the bones items attach to, the renderers of its body, and
// the body layers an item covers. Records and configuration documents hold their numbers.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "kit/base/QuibEnumNames.h"

namespace role {

enum class QuibRoleBoneID : int32_t {
    None = 0,
    Root = 1,
    Head = 2,
    Body = 3,
};

enum class QuibRoleRendererID : int32_t {
    None = 0,
    Head = 1,
    Body = 2,
    Arm = 3,
    Hand = 4,
    Leg = 5,
    Eyelash = 6,
    EyeBall = 7,
    EyeBrow = 8,
    EyeLine = 9,
    Skull = 10,  // the skin behind the face grid, shaped and tinted with it
};

// Bit flags: two items conflict when their layers share a bit.
enum class QuibDressCoverLayer : int32_t {
    None = 0,
    Head_Skin = 1,
    Head_Eyeball = 2,
    Head_Eyelash = 4,
    Head_Hair = 8,
    Head_Hat = 16,
    Head_Glasses = 32,
    Head_Earring = 64,
    Top_Skin_Body = 256,
    Top_Skin_Arm = 512,
    Top_Skin_Hand = 1024,
    Top_Gloves = 2048,
    Bottom_Skin_Leg = 4096,
    Bottom_Skirt = 8192,
    Top_Leotards = Top_Skin_Body | Top_Skin_Arm,
};

constexpr QuibDressCoverLayer operator|(QuibDressCoverLayer a, QuibDressCoverLayer b) {
    return static_cast<QuibDressCoverLayer>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr QuibDressCoverLayer operator&(QuibDressCoverLayer a, QuibDressCoverLayer b) {
    return static_cast<QuibDressCoverLayer>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// Whether the two sets of layers share a layer.
constexpr bool Overlaps(QuibDressCoverLayer a, QuibDressCoverLayer b) {
    return (a & b) != QuibDressCoverLayer::None;
}

}  // namespace role

namespace kit {

template <>
struct QuibEnumNames<role::QuibRoleBoneID> {
    using B = role::QuibRoleBoneID;
    static constexpr std::array<std::pair<std::string_view, B>, 4> kNames{{
        {"None", B::None},
        {"Root", B::Root},
        {"Head", B::Head},
        {"Body", B::Body},
    }};
};

template <>
struct QuibEnumNames<role::QuibRoleRendererID> {
    using R = role::QuibRoleRendererID;
    static constexpr std::array<std::pair<std::string_view, R>, 11> kNames{{
        {"None", R::None},
        {"Head", R::Head},
        {"Body", R::Body},
        {"Arm", R::Arm},
        {"Hand", R::Hand},
        {"Leg", R::Leg},
        {"Eyelash", R::Eyelash},
        {"EyeBall", R::EyeBall},
        {"EyeBrow", R::EyeBrow},
        {"EyeLine", R::EyeLine},
        {"Skull", R::Skull},
    }};
};

template <>
struct QuibEnumNames<role::QuibDressCoverLayer> {
    using L = role::QuibDressCoverLayer;
    static constexpr std::array<std::pair<std::string_view, L>, 15> kNames{{
        {"None", L::None},
        {"Head_Skin", L::Head_Skin},
        {"Head_Eyeball", L::Head_Eyeball},
        {"Head_Eyelash", L::Head_Eyelash},
        {"Head_Hair", L::Head_Hair},
        {"Head_Hat", L::Head_Hat},
        {"Head_Glasses", L::Head_Glasses},
        {"Head_Earring", L::Head_Earring},
        {"Top_Skin_Body", L::Top_Skin_Body},
        {"Top_Skin_Arm", L::Top_Skin_Arm},
        {"Top_Skin_Hand", L::Top_Skin_Hand},
        {"Top_Gloves", L::Top_Gloves},
        {"Bottom_Skin_Leg", L::Bottom_Skin_Leg},
        {"Bottom_Skirt", L::Bottom_Skirt},
        {"Top_Leotards", L::Top_Leotards},
    }};
};

}  // namespace kit
