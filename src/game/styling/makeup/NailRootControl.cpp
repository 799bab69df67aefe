/*
 * Builds five nail models for one shape and retextures them through two material slots, 0 for
 * colour and 1 for pattern. InitNailModel replaces the models and resets both slots, so a caller
 * that wants another colour or pattern calls SetColor and SetPattern afterwards. Those two only
 * swap textures on the models currently under the root.
 */
#include "game/styling/makeup/NailRootControl.h"

#include <cstdio>
#include <vector>

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "kit/resources/QuibLoad.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleEntity.h"

namespace game {

namespace {

std::string Numbered(const char* format, int index) {
    char text[96];
    std::snprintf(text, sizeof text, format, index);
    return text;
}

std::shared_ptr<eng::Texture2D> Texture(const char* format, int index) {
    return eng::Resources::Load<eng::Texture2D>(Numbered(format, index));
}

constexpr const char* kColorTexture = "texture/nailcolor/nailcolor_%03d";
constexpr const char* kPatternTexture = "texture/pattern/nail_pattern_%03d";

}  // namespace

// Counts letters up from 'a', so 2 gives "c"; the range check keeps the result within a..f.
std::optional<std::string> NailRootControl::GetNailShapeType(int shapeIndex) {
    if (shapeIndex < 0 || shapeIndex >= kShapeCount) return std::nullopt;
    return std::string(1, static_cast<char>('a' + shapeIndex));
}

void NailRootControl::InitNailModel(int shapeIndex) {
    const std::optional<std::string> letter = GetNailShapeType(shapeIndex);
    // Checked before anything is destroyed, so a bad index leaves the present nails in place.
    if (!letter) {
        eng::Console::LogWarning("NailRootControl->InitNailModel: nail shape [" +
                                 std::to_string(shapeIndex) + "] is none of 0..5, the nails stay");
        return;
    }
    // Works on a copy of the child list, so destroying children cannot disturb the loop.
    const std::vector<eng::Transform*> old = Owner()->GetTransform().Children();
    for (eng::Transform* child : old) eng::SceneObject::Destroy(child->Owner());

    auto* character = Owner()->GetComponentInParent<role::QuibRoleEntity>();
    if (!character && RoleControl) character = RoleControl->CurRole();  // a root not yet placed
    role::QuibRoleDress* dress = character ? character->Dress() : nullptr;
    for (int finger = 1; finger <= kFingerCount; ++finger) {
        // Shape 2 and finger 3 give "models/nail_c_03". A model that fails to load is skipped and
        // the other fingers are still built.
        const std::string path = "models/nail_" + *letter + Numbered("_%02d", finger);
        eng::SceneObject* model =
            kit::QuibLoad::Instantiate(path, Owner(), kit::QuibLoad::TransStayOption::Non);
        if (!model) continue;
        // Binds the model to this character's skeleton; without a dress the model is kept but not
        // rebound.
        if (dress) dress->RebindModelBone(*model);
        auto* renderer = model->GetComponentInChildren<eng::SkinnedMeshRenderer>(true);
        std::shared_ptr<eng::Material> colour = renderer ? renderer->GetMaterial() : nullptr;
        if (!colour) continue;
        colour->SetTexture("_MainTex", Texture(kColorTexture, 1));
        colour->SetName("mat_basic_" + std::to_string(finger));
        // The colour layer, and the pattern layer drawn over it as the renderer's own copy.
        renderer->sharedMaterials = {colour, colour};
        // Fetched again after the assignment, because the pattern texture must go on the second
        // slot's material and not on the colour one.
        const std::shared_ptr<eng::Material>& pattern = renderer->GetMaterials()[1];
        pattern->SetTexture("_MainTex", Texture(kPatternTexture, 0));
        pattern->SetName("mat_" + std::to_string(finger));
    }
}

void NailRootControl::SetColor(int colourIndex) {
    SetLayerTexture(0, Numbered(kColorTexture, colourIndex));
}

void NailRootControl::SetPattern(int patternIndex) {
    SetLayerTexture(1, Numbered(kPatternTexture, patternIndex));
}

// Loads the texture once and shares it among the nails. Renderers without that slot are passed
// over.
void NailRootControl::SetLayerTexture(size_t materialIndex, const std::string& path) {
    const auto texture = eng::Resources::Load<eng::Texture2D>(path);
    for (auto* renderer : Owner()->GetComponentsInChildren<eng::SkinnedMeshRenderer>(true)) {
        const auto& materials = renderer->GetMaterials();
        if (materialIndex < materials.size() && materials[materialIndex])
            materials[materialIndex]->SetTexture("_MainTex", texture);
    }
    (void)eng::Resources::UnloadUnusedAssets();
}

}  // namespace game
