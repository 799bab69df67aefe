#include "game/contest/judging/ContestRaterStar.h"

#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"

namespace game {

void ContestRaterStar::OnStarted() {
    m_render = Owner()->GetComponent<eng::MeshRenderer>();
    // The first access gives the renderer its own copy of the shared material.
    if (m_render) (void)m_render->GetMaterial();
}

void ContestRaterStar::SetResult(bool isWin) {
    if (!m_render) return;
    if (const auto material = m_render->GetMaterial())
        material->SetColor(kColorProperty, isWin ? win : fail);
}

}  // namespace game
