#pragma once
// A prompt's tip model: the shape drawn by scrolling its material's "_MainTex" offset in the
// first quarter of the prompt's window, then faded out over the rest, with the tracing particle
// effect emitting from the model's mesh once the shape is drawn.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/gfx/Renderer.h"

namespace game {

class DrawTipModelControl : public eng::Behaviour {
public:
    static constexpr const char* kParticlePath = "particle_tracing_line_01";
    // The part of the window in which the shape draws itself.
    static constexpr float kDrawPart = 0.25f;

    eng::Ref<eng::Renderer> m_Render;
    eng::Ref<eng::SceneObject> m_Particle;
    std::vector<eng::Ref<eng::Renderer>> m_ParticleRenderers;
    std::string m_ModelName;
    float m_OffsetPercent = 0;
    float m_PrePercent = 0;
    eng::Color m_TipColor = eng::Color::White();
    std::vector<eng::Color> m_ParticleColors;

    // The object template at `path` under `parent`, keeping its local values, with this
    // component added and initialised; null (after an error line) without the template.
    // Owned by the world, as a component of the new object.
    static DrawTipModelControl* Create(std::string_view path, const std::string& name,
                                       eng::SceneObject* parent);

    void Init(const std::string& name);
    // The prompt's progress through its window, 0..1.
    void SetIconState(float percent);
    const std::string& ModelName() const { return m_ModelName; }
    bool ShowFinished() const { return m_OffsetPercent == 1; }

private:
    void ApplyState(float percent);
};

}  // namespace game
