/*
 * Looks up the material on first need and writes the stored queue value to it, at start when
 * m_ExecuteOnStart is set or at once through SetQueue.
 */
#include "kit/ui/QuibRenderQueueSetter.h"

#include "engine/SceneObject.h"
#include "engine/gfx/Renderer.h"

namespace kit {

std::shared_ptr<eng::Material> QuibRenderQueueSetter::TargetMaterial() {
    // A found material is kept for later calls; a null result is looked up again next time.
    if (!m_TargetMaterial) {
        if (auto* renderer = GetComponent<eng::Renderer>())
            m_TargetMaterial = renderer->GetMaterial();
    }
    return m_TargetMaterial;
}

void QuibRenderQueueSetter::Execute() {
    if (const auto material = TargetMaterial()) material->SetRenderQueue(m_TargetQueue.Value());
}

void QuibRenderQueueSetter::SetQueue(RenderQueueLevel level, int offset) {
    m_TargetQueue = QuibRenderQueue(level, offset);
    Execute();
}

void QuibRenderQueueSetter::OnStarted() {
    if (m_ExecuteOnStart) Execute();
}

}  // namespace kit
