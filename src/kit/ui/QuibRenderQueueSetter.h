#pragma once
// Gives a material (by default its renderer's own copy) a drawing order, on the first frame or on
// demand.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/gfx/Material.h"
#include "kit/ui/QuibRenderQueue.h"

namespace kit {

class QuibRenderQueueSetter : public eng::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("m_ExecuteOnStart", m_ExecuteOnStart);
        v("m_TargetMaterial", m_TargetMaterial);
        v("m_TargetQueue", m_TargetQueue);
    }

    // The material set in the editor, else the renderer's own copy; null without either.
    [[nodiscard]] std::shared_ptr<eng::Material> TargetMaterial();
    void SetTargetMaterial(std::shared_ptr<eng::Material> material) {
        m_TargetMaterial = std::move(material);
    }
    [[nodiscard]] const QuibRenderQueue& TargetQueue() const { return m_TargetQueue; }

    void Execute();
    void SetQueue(RenderQueueLevel level, int offset);

    void OnStarted() override;

private:
    bool m_ExecuteOnStart = true;
    std::shared_ptr<eng::Material> m_TargetMaterial;
    QuibRenderQueue m_TargetQueue{RenderQueueLevel::Transparent, 0};
};

}  // namespace kit
