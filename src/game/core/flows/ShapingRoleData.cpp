/*
 * Applies one of four numbered looks to a character by changing the materials and blend shapes of
 * its body renderers. SetMultiRoleData checks the index and runs the four body steps; outfits go
 * separately through DistributeDress. A character, body or renderer that is missing makes the step
 * concerned do nothing, so partly built characters can be passed in.
 */
#include "game/core/flows/ShapingRoleData.h"

#include <string>

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRoleModule.h"
#include "kit/core/QuibRoot.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleEntity.h"

namespace game {

namespace {

using role::QuibRoleRendererID;

constexpr int kHeadShapeBase = 5;  // look i > 0 sets blend shape i + 5

// Scales 0..255 channels to 0..1, so 240 becomes about 0.94; the float divisor keeps the division
// from being a whole-number one.
eng::Color Rgba8(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool IsLook(int index) { return index >= 0 && index < ShapingRoleData::kLookCount; }

eng::SkinnedMeshRenderer* Renderer(role::QuibRoleEntity* role, QuibRoleRendererID id) {
    role::QuibRoleBody* body = role ? role->Body() : nullptr;
    return body ? body->GetRenderer(id) : nullptr;
}

// Unused assets are unloaded after the swap, when the replaced texture may have lost its last
// user. One SetMultiRoleData call can trigger this twice, for the eyeballs and the eyebrows.
void SetMainTexture(role::QuibRoleEntity* role, QuibRoleRendererID id, const std::string& path) {
    eng::SkinnedMeshRenderer* renderer = Renderer(role, id);
    if (!renderer) return;
    if (auto material = renderer->GetMaterial())
        material->SetTexture("_MainTex", eng::Resources::Load<eng::Texture2D>(path));
    (void)eng::Resources::UnloadUnusedAssets();
}

}  // namespace

// The position in the array is the look's index.
ShapingRoleData::ShapingRoleData()
    : mSkinColor{Rgba8(255, 255, 255, 255), Rgba8(240, 171, 155, 255), Rgba8(238, 201, 216, 255),
                 Rgba8(182, 116, 104, 255)} {}

void ShapingRoleData::SetMultiRoleData(role::QuibRoleEntity* role, int index) {
    // Checked here for all four steps, because the eyeball and eyebrow steps build a resource path
    // from whatever index they get.
    if (!IsLook(index)) {
        eng::Console::LogWarning("ShapingRoleData->SetMultiRoleData: look [" +
                                 std::to_string(index) + "] is none of 0..3, nothing is applied");
        return;
    }
    SetSkinColor(role, index);
    SetHeadSize(role, index);
    SetEyeball(role, index);
    SetEyebrow(role, index);
}

void ShapingRoleData::SetSkinColor(role::QuibRoleEntity* role, int index) {
    if (!IsLook(index)) return;
    for (QuibRoleRendererID id :
         {QuibRoleRendererID::Arm, QuibRoleRendererID::Body, QuibRoleRendererID::Hand,
          QuibRoleRendererID::Head, QuibRoleRendererID::Leg}) {
        eng::SkinnedMeshRenderer* renderer = Renderer(role, id);
        if (!renderer) continue;
        if (auto material = renderer->GetMaterial()) material->SetColorValue(mSkinColor[index]);
    }
}

void ShapingRoleData::SetHeadSize(role::QuibRoleEntity* role, int index) {
    eng::SkinnedMeshRenderer* head = Renderer(role, QuibRoleRendererID::Head);
    if (!head) return;
    // Every head shape is written, so the one from an earlier look is cleared. Look 2 sets shapes
    // 6, 7 and 8 to 0, 100 and 0; look 0 sets all three to 0, leaving none of them applied.
    for (int i = 1; i < kLookCount; ++i)
        head->SetBlendShapeWeight(i + kHeadShapeBase, i == index ? 100.0f : 0.0f);
}

void ShapingRoleData::SetEyeball(role::QuibRoleEntity* role, int index) {
    SetMainTexture(role, QuibRoleRendererID::EyeBall, "multiRole/eye_" + std::to_string(index));
}

void ShapingRoleData::SetEyebrow(role::QuibRoleEntity* role, int index) {
    SetMainTexture(role, QuibRoleRendererID::EyeBrow,
                   "multiRole/eyebrow_001_" + std::to_string(index));
}

void ShapingRoleData::DistributeDress(role::QuibRoleEntity* role, int index) {
    role::QuibRoleDress* dress = role ? role->Dress() : nullptr;
    if (!dress) return;
    if (!gameGlobalData) gameGlobalData = kit::QuibRoot::GetInstance<GameGlobalData>();
    // Both categories come off before the outfit is looked up, so they are gone even when the
    // index has no outfit or the global data is missing.
    dress->RemoveDressItemByCategory("accessories");
    dress->RemoveDressItemByCategory("tights");
    if (!gameGlobalData) return;
    const auto& outfits = gameGlobalData->MultiRoleDressDic();
    const auto outfit = outfits.find(index);
    // The index is not checked against the four looks here; one without an entry adds nothing.
    if (outfit == outfits.end()) return;
    for (const std::string& id : outfit->second) dress->AddDressItem(id, nullptr);
}

void ShapingRoleData::RecoveryCurRoleSet(role::QuibRoleEntity* role) {
    auto* roleModule = kit::QuibRoot::GetInstance<GameRoleModule>();
    // Falls back to look 0 without a role module. A saved index outside the looks is logged and
    // changes nothing.
    SetMultiRoleData(role, roleModule ? roleModule->CurRoleIndex() : 0);
}

}  // namespace game
