/*
 * Gives a role entity one of four looks by changing its renderers' colours, blend shapes and
 * textures, and separately swaps its outfit. SetMultiRoleData runs the four body steps, and
 * RecoveryCurRoleSet feeds it the index held by the role module. DistributeDress stands apart and
 * needs the global data for its item lists. Each public step checks the index itself, so it can
 * also be called alone. A missing part is warned about and skipped, and the remaining steps still
 * run.
 */
#include "game/core/ShapingRoleData.h"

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

using role::QuibRoleRendererID;

namespace {

constexpr int kHeadShapeFirst = 6;  // blend shapes 6, 7, 8 are the head shapes of looks 1 to 3

void Warn(const std::string& operation, const std::string& problem) {
    eng::Console::LogWarning("ShapingRoleData->" + operation + ": " + problem);
}

// Walks from role to body to renderer and accepts null at each stage, so callers test only the
// result. The operation name goes into the warning to show which step failed.
eng::SkinnedMeshRenderer* Renderer(role::QuibRoleEntity* role, QuibRoleRendererID id,
                                   const char* operation) {
    role::QuibRoleBody* body = role ? role->Body() : nullptr;
    eng::SkinnedMeshRenderer* renderer = body ? body->GetRenderer(id) : nullptr;
    if (!renderer)
        Warn(operation, "the role has no renderer [" + std::to_string(static_cast<int>(id)) + "]");
    return renderer;
}

void SetMainTexture(role::QuibRoleEntity* role, QuibRoleRendererID id, const std::string& path,
                    const char* operation) {
    eng::SkinnedMeshRenderer* renderer = Renderer(role, id, operation);
    if (!renderer) return;
    // The texture is loaded before the material is touched, so a missing one leaves the present
    // texture in place.
    auto texture = eng::Resources::Load<eng::Texture2D>(path);
    if (!texture) {
        Warn(operation, "the texture [" + path + "] is missing");
        return;
    }
    renderer->GetMaterial()->SetTexture("_MainTex", texture);
    (void)eng::Resources::UnloadUnusedAssets();
}

}  // namespace

// One colour per look, in index order; look 0 is plain white.
ShapingRoleData::ShapingRoleData()
    : mSkinColor{{{255, 255, 255, 255},
                  {240, 171, 155, 255},
                  {238, 201, 216, 255},
                  {182, 116, 104, 255}}} {}

int ShapingRoleData::ValidLookIndex(int index, const std::string& where) {
    if (index >= 0 && index < kLookCount) return index;
    eng::Console::LogWarning(where + ": look [" + std::to_string(index) +
                             "] is not one of 0..3, look 0 is used");
    return 0;
}

// Only a found object is remembered; after a null result the next call asks the kit root again.
GameGlobalData* ShapingRoleData::GlobalData() {
    if (!gameGlobalData) gameGlobalData = kit::QuibRoot::GetInstance<GameGlobalData>();
    return gameGlobalData;
}

// The index goes into the path unchecked, so callers pass it through ValidLookIndex first; look 2
// gives "multiRole/eye_2".
std::string ShapingRoleData::EyeballTexturePath(int index) {
    return "multiRole/eye_" + std::to_string(index);
}

std::string ShapingRoleData::EyebrowTexturePath(int index) {
    return "multiRole/eyebrow_001_" + std::to_string(index);
}

void ShapingRoleData::SetMultiRoleData(role::QuibRoleEntity* role, int index) {
    // Correcting the index once here means a bad value is warned about once: 7 becomes 0, and the
    // four steps then receive a valid 0.
    index = ValidLookIndex(index, "ShapingRoleData->SetMultiRoleData");
    SetSkinColor(role, index);
    SetHeadSize(role, index);
    SetEyeball(role, index);
    SetEyebrow(role, index);
}

void ShapingRoleData::SetSkinColor(role::QuibRoleEntity* role, int index) {
    // The index must be made valid before it reaches the array, which has just kLookCount entries.
    const eng::Color color =
        eng::ToColor(mSkinColor[ValidLookIndex(index, "ShapingRoleData->SetSkinColor")]);
    // All these renderers get the same colour, so that no seam in skin tone shows between the body
    // parts; one that is missing does not stop the others.
    for (QuibRoleRendererID id :
         {QuibRoleRendererID::Arm, QuibRoleRendererID::Body, QuibRoleRendererID::Hand,
          QuibRoleRendererID::Head, QuibRoleRendererID::Skull, QuibRoleRendererID::Leg}) {
        if (eng::SkinnedMeshRenderer* renderer = Renderer(role, id, "SetSkinColor"))
            renderer->GetMaterial()->SetColorValue(color);
    }
}

void ShapingRoleData::SetHeadSize(role::QuibRoleEntity* role, int index) {
    index = ValidLookIndex(index, "ShapingRoleData->SetHeadSize");
    // The skull behind the face grid takes the same head shape, so that the face stays its front.
    for (QuibRoleRendererID id : {QuibRoleRendererID::Head, QuibRoleRendererID::Skull}) {
        eng::SkinnedMeshRenderer* head = Renderer(role, id, "SetHeadSize");
        if (!head) continue;
        // Every head shape is written, not just the chosen one, so the previous look's shape is
        // cleared. Look 2 sets shapes 6, 7, 8 to 0, 100, 0; look 0 has no shape of its own and
        // sets all three to 0.
        for (int look = 1; look < kLookCount; ++look)
            head->SetBlendShapeWeight(kHeadShapeFirst + look - 1, look == index ? 100.0f : 0.0f);
    }
}

void ShapingRoleData::SetEyeball(role::QuibRoleEntity* role, int index) {
    SetMainTexture(role, QuibRoleRendererID::EyeBall,
                   EyeballTexturePath(ValidLookIndex(index, "ShapingRoleData->SetEyeball")),
                   "SetEyeball");
}

void ShapingRoleData::SetEyebrow(role::QuibRoleEntity* role, int index) {
    SetMainTexture(role, QuibRoleRendererID::EyeBrow,
                   EyebrowTexturePath(ValidLookIndex(index, "ShapingRoleData->SetEyebrow")),
                   "SetEyebrow");
}

void ShapingRoleData::DistributeDress(role::QuibRoleEntity* role, int index) {
    index = ValidLookIndex(index, "ShapingRoleData->DistributeDress");
    role::QuibRoleDress* dress = role ? role->Dress() : nullptr;
    GameGlobalData* global = GlobalData();
    if (!dress || !global) {
        Warn("DistributeDress", "the role has no dress unit or there is no global data");
        return;
    }
    // The removal comes before the outfit lookup, so a look without an entry still loses its
    // accessories and tights. Items of other categories are not removed here.
    dress->RemoveDressItemByCategory("accessories");
    dress->RemoveDressItemByCategory("tights");
    const auto outfit = global->MultiRoleDressDic().find(index);
    if (outfit == global->MultiRoleDressDic().end()) return;
    for (const std::string& itemId : outfit->second) dress->AddDressItem(itemId, nullptr);
}

void ShapingRoleData::RecoveryCurRoleSet(role::QuibRoleEntity* role) {
    auto* roleModule = kit::QuibRoot::GetInstance<GameRoleModule>();
    // Without a role module the role gets look 0.
    SetMultiRoleData(role, roleModule ? roleModule->CurRoleIndex() : 0);
}

}  // namespace game
