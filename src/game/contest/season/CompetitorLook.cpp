/*
 * Helpers for drawing a contestant: loading the poster, copying the material and mixing colours.
 * They keep no state, so each call asks anew and the caller holds on to the result.
 */
#include "game/contest/season/CompetitorLook.h"

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"
#include "game/core/RoleSnapshoter.h"
#include "kit/tools/QBTool.h"

namespace game {

CompetitorLook::Poster CompetitorLook::LoadPoster() {
    Poster poster;
    poster.texture = RoleSnapshoter::Instance().LoadSnapshot(RoleSnapshotId::Poster);
    poster.sprite = kit::QBTool::TextureToSprite(poster.texture);
    return poster;
}

std::shared_ptr<eng::Material> CompetitorLook::CopyMaterial() {
    if (auto material = eng::Resources::Load<eng::Material>(kMaterialPath))
        return material->Clone();
    eng::Console::LogError(std::string("CompetitorLook->CopyMaterial: the material [") +
                           kMaterialPath + "] is missing");
    return nullptr;
}

eng::Color CompetitorLook::Blend(eng::Color from, eng::Color to, float p) {
    // Weighted so that p = 1 gives exactly `to`.
    const float q = 1 - p;
    return {from.r * q + to.r * p, from.g * q + to.g * p, from.b * q + to.b * p,
            from.a * q + to.a * p};
}

}  // namespace game
