/*
 * Turns the entries of a make-up record into textures, models and material values on one
 * character. SetRole stores the character, the record and the nail root, and has to come before
 * Load, which walks the record and sends each entry through SetRoleItem. From there an entry goes
 * to SetLayer for face textures, to SetHair for a dress item, or to the nail root. Hair colour
 * takes its own path through TintHair, which both SetHairColor and the callback of a newly worn
 * hair item use.
 */
#include "game/styling/makeup/MakeupRoleControl.h"

#include <cstdio>
#include <string>

#include "engine/ColorConversions.h"
#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "game/styling/makeup/HairColorData.h"
#include "kit/role/QuibDressItemModelSet.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleDress.h"

namespace game {

namespace {

using C = GameMakeupCategory;
using role::QuibRoleRendererID;

// Divides a hue into the 0..1 range that HsvToRgb is given: 0 stays 0, 180 becomes about 0.501 and
// 359 becomes exactly 1.
constexpr float kHueScale = 359.0f;

void Warn(const char* operation, const std::string& text) {
    eng::Console::LogWarning(std::string("MakeupRoleControl->") + operation + ": " + text);
}

// Fills one index into a path pattern, so "texture/eyelash/eyelash_%03d" with 7 gives
// "texture/eyelash/eyelash_007". A result longer than 95 characters is cut off by snprintf, not
// overrun.
std::string Numbered(const char* format, int index) {
    char text[96];
    std::snprintf(text, sizeof text, format, index);
    return text;
}

// Takes the first "hair" item whose first renderer exists; null items and items without renderers
// are passed over. Null means no role, no dress or no usable hair, and TintHair turns that into a
// warning.
std::shared_ptr<eng::Material> HairMaterial(role::QuibRoleEntity* role) {
    role::QuibRoleDress* dress = role ? role->Dress() : nullptr;
    if (!dress) return nullptr;
    for (role::QuibDressItemModelSet* item : dress->GetDressItemsByCategory("hair")) {
        const auto* renderers = item ? item->ItemRenderers() : nullptr;
        if (!renderers || renderers->empty() || !renderers->front()) continue;
        return renderers->front()->GetMaterial();
    }
    return nullptr;
}

// Declared early because SetHair uses it above its definition.
void TintHair(role::QuibRoleEntity* role, int colourIndex);

}  // namespace

// Only stores the targets; nothing changes on the character until Load or SetRoleItem. The record
// is kept by address, so later edits to it are seen by SetHair and RecordIndex. A null role also
// empties the nail root.
void MakeupRoleControl::SetRole(role::QuibRoleEntity* role, MakeupRoleData& data) {
    m_CurRole = role;
    m_MakeupData = &data;
    _nailRootControl =
        role ? role->Owner()->GetComponentInChildren<NailRootControl>(true) : nullptr;
}

// Does nothing before SetRole. The hair colour is applied after the list, which also tints hair
// the character already wears when the record has no Hair entry.
void MakeupRoleControl::Load() {
    if (!m_MakeupData) return;
    for (const MakeupRoleItemData& entry : m_MakeupData->makeupDataList) SetRoleItem(entry);
    SetHairColor(m_CurRole.Get(), m_MakeupData->hairColorIndex);
}

// Applies the choice it is handed without storing it. The three head layers use separate texture
// properties, so a new lipstick leaves eyeshadow and painting as they are.
void MakeupRoleControl::SetRoleItem(const MakeupRoleItemData& choice) {
    switch (choice.category) {
        case C::Eyelash:
            SetLayer(QuibRoleRendererID::Eyelash, "_MainTex", "texture/eyelash/eyelash_%03d",
                     choice.index);
            break;
        case C::Eyeshadow:
            SetLayer(QuibRoleRendererID::Head, "_LayerTex2", "texture/eyeshadow/eyeshadow_%03d",
                     choice.index);
            break;
        case C::Lipstick:
            SetLayer(QuibRoleRendererID::Head, "_LayerTex1", "texture/lipstick/lipgloss_%03d",
                     choice.index);
            break;
        case C::Painting:
            SetLayer(QuibRoleRendererID::Head, "_LayerTex3", "texture/painting/painting_%03d",
                     choice.index);
            break;
        case C::Hair:
            SetHair(choice.index);
            break;
        case C::NailShape:
            if (NailRootControl* nails = RequireNailRoot("SetRoleItem")) {
                // New models take the colour and pattern of the record, not of the old models.
                nails->InitNailModel(choice.index);
                // InitNailModel leaves new models in colour 1 and pattern 0, so these two calls
                // must follow it.
                nails->SetColor(RecordIndex(C::NailColor));
                nails->SetPattern(RecordIndex(C::NailSticker));
            }
            break;
        case C::NailColor:
            if (NailRootControl* nails = RequireNailRoot("SetRoleItem"))
                nails->SetColor(choice.index);
            break;
        case C::NailSticker:
            if (NailRootControl* nails = RequireNailRoot("SetRoleItem"))
                nails->SetPattern(choice.index);
            break;
        default:
            break;
    }
}

// Walks from role to body to renderer to material; a null at any step ends in the one warning
// below, which names the renderer id and the texture path.
void MakeupRoleControl::SetLayer(QuibRoleRendererID rendererId, const char* property,
                                 const char* format, int index) {
    role::QuibRoleBody* body = m_CurRole ? m_CurRole->Body() : nullptr;
    eng::SkinnedMeshRenderer* renderer = body ? body->GetRenderer(rendererId) : nullptr;
    std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) {
        Warn("SetRoleItem", "the character has no renderer [" +
                                std::to_string(static_cast<int>(rendererId)) + "] for " +
                                Numbered(format, index));
        return;
    }
    // The texture is replaced before unused assets are unloaded, so the former one can be released
    // if nothing else uses it.
    material->SetTexture(property, eng::Resources::Load<eng::Texture2D>(Numbered(format, index)));
    (void)eng::Resources::UnloadUnusedAssets();
}

void MakeupRoleControl::SetHair(int index) {
    role::QuibRoleDress* dress = m_CurRole ? m_CurRole->Dress() : nullptr;
    if (!dress) {
        Warn("SetHair", "the character has no dress, the hair is not changed");
        return;
    }
    // The new hair has a fresh material: tinted once it is worn, which may be after this control
    // has gone.
    const int colour = m_MakeupData ? m_MakeupData->hairColorIndex : MakeupRoleData::kHairColorMin;
    // The callback captures the character reference and the colour by value, not this control. A
    // character gone by then yields null, and TintHair only warns.
    dress->AddDressItem(MakeupRoleData::HairItemId(index),
                        [character = m_CurRole, colour](role::QuibDressItemModelSet*) {
                            TintHair(character.Get(), colour);
                        });
}

void MakeupRoleControl::SetHairColor(role::QuibRoleEntity* role, int colourIndex) {
    TintHair(role, colourIndex);
}

namespace {

// Looks up the palette entry first, then the worn hair's material, and changes nothing if either
// is missing.
void TintHair(role::QuibRoleEntity* role, int colourIndex) {
    const HairPaintingData* colour = HairColorData::Instance().GetPaintData(colourIndex);
    if (!colour) {
        Warn("SetHairColor", "hair colour [" + std::to_string(colourIndex) + "] is no colour");
        return;
    }
    std::shared_ptr<eng::Material> material = HairMaterial(role);
    if (!material) {
        Warn("SetHairColor", "the character wears no \"hair\" item, the colour is not set");
        return;
    }
    // An entry that keeps the natural hue zeroes _Hue, alpha included, and leaves the saturation
    // and light values as they were.
    if (!colour->replaceHue) {
        material->SetColor("_Hue", {0, 0, 0, 0});
        return;
    }
    // Saturation and value are fixed at one half, so only the hue varies: 180 gives roughly (0.25,
    // 0.50, 0.50). The palette's saturation and light corrections go to the material separately
    // below.
    eng::Color hue = eng::HsvToRgb(colour->hue / kHueScale, 0.5f, 0.5f);
    hue.a = 1;
    material->SetColor("_Hue", hue);
    material->SetFloat("_SaturMin", colour->saturationFix.x);
    material->SetFloat("_SaturRatio", colour->saturationFix.y);
    material->SetFloat("_SaturAdd", colour->saturationFix.z);
    material->SetFloat("_LightMax", colour->lightFix.x);
    material->SetFloat("_LightRatio", colour->lightFix.y);
    material->SetFloat("_LightAdd", colour->lightFix.z);
}

}  // namespace

// Warns and returns null when there is no nail root, so callers test the result and skip their
// nail step.
NailRootControl* MakeupRoleControl::RequireNailRoot(const char* operation) {
    if (!_nailRootControl) Warn(operation, "the character has no nail root, the nails are skipped");
    return _nailRootControl.Get();
}

// Gives 0 both without a record and for a category the record lacks, so callers cannot tell these
// from a recorded 0.
int MakeupRoleControl::RecordIndex(GameMakeupCategory category) const {
    const MakeupRoleItemData* entry = m_MakeupData ? m_MakeupData->GetItemData(category) : nullptr;
    return entry ? entry->index : 0;
}

}  // namespace game
