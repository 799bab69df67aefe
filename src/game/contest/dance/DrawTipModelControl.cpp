/*
 * Builds a tip model from a template and turns the prompt's progress into its look. Create adds
 * the component and calls Init, which records the original colours and attaches the particle
 * effect. From then on SetIconState passes the progress to ApplyState, which derives the texture
 * scroll and the fade from that value and the recorded colours.
 */
#include "game/contest/dance/DrawTipModelControl.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Texture2D.h"
#include "kit/base/QuibTransformExtensions.h"
#include "kit/resources/QuibLoad.h"

namespace game {

namespace {

constexpr const char* kColor = "_Color";
constexpr const char* kTintColor = "_TintColor";
constexpr const char* kMainTex = "_MainTex";

}  // namespace

DrawTipModelControl* DrawTipModelControl::Create(std::string_view path, const std::string& name,
                                                 eng::SceneObject* parent) {
    eng::SceneObject* model =
        kit::QuibLoad::Instantiate(path, parent, kit::QuibLoad::TransStayOption::Local);
    if (!model) {
        eng::Console::LogError([&] { return "tip model: no template " + std::string(path); });
        return nullptr;
    }
    auto* control = model->AddComponent<DrawTipModelControl>();
    // Init attaches the particle effect as a child, so it has to run before the layer is set on
    // the model and its children; otherwise the particles would miss that layer.
    control->Init(name);
    // On the layer of its root, which only the tip's own camera draws.
    if (parent)
        kit::QuibTransformExtensions::SetSelfAndChildLayer(model->GetTransform(), parent->Layer());
    return control;
}

void DrawTipModelControl::Init(const std::string& name) {
    m_ModelName = name;
    // Looked up before the particle effect becomes a child, so that the search cannot return one
    // of its renderers.
    m_Render = Owner()->GetComponentInChildren<eng::Renderer>(true);
    if (m_Render && m_Render->GetMaterial()) {
        const auto& material = m_Render->GetMaterial();
        // Read before ApplyState first writes this property, since later fades take their red,
        // green and blue from here.
        m_TipColor = material->GetColor(kColor);
        // The shape is drawn on by scrolling the picture: beyond its edges it holds them, where
        // a repeated picture would show the whole shape again at the end of the scroll.
        if (auto* picture = dynamic_cast<eng::Texture2D*>(material->GetTexture(kMainTex).get()))
            picture->wrapMode = eng::TextureWrapMode::Clamp;
    }
    ApplyState(0);
    m_Particle =
        kit::QuibLoad::Instantiate(kParticlePath, Owner(), kit::QuibLoad::TransStayOption::Local);
    if (!m_Particle) return;
    // Emitters take over the model's mesh when it has a mesh renderer, and otherwise keep their
    // own shape.
    auto* meshRenderer = dynamic_cast<eng::MeshRenderer*>(m_Render.Get());
    for (eng::ParticleSystem* emitter :
         m_Particle->GetComponentsInChildren<eng::ParticleSystem>(true)) {
        if (meshRenderer) emitter->shapeMesh = meshRenderer->mesh;
    }
    m_ParticleRenderers.clear();
    m_ParticleColors.clear();
    for (eng::Renderer* renderer : m_Particle->GetComponentsInChildren<eng::Renderer>(true)) {
        // Skipped for both lists, because ApplyState pairs renderers and colours by index.
        if (!renderer->GetMaterial()) continue;
        m_ParticleRenderers.emplace_back(renderer);
        m_ParticleColors.push_back(renderer->GetMaterial()->GetColor(kTintColor));
    }
    m_Particle->SetActive(false);
    m_Particle->SetActive(true);
}

void DrawTipModelControl::SetIconState(float percent) {
    // Needs the previous progress, so it comes before ApplyState overwrites m_PrePercent. A step
    // from 0.2 to 0.3 passes the test.
    if (m_Particle && m_PrePercent < kDrawPart && percent > kDrawPart) m_Particle->SetActive(true);
    ApplyState(percent);
}

void DrawTipModelControl::ApplyState(float percent) {
    const float drawn = std::clamp(percent, 0.0f, kDrawPart);
    m_OffsetPercent = drawn / kDrawPart;
    const float alpha = 1 - (std::clamp(percent, kDrawPart, 1.0f) - kDrawPart) / (1 - kDrawPart);
    if (m_Render && m_Render->GetMaterial()) {
        const auto& material = m_Render->GetMaterial();
        material->SetTextureOffset(kMainTex, {-m_OffsetPercent, 0});
        material->SetColor(kColor, {m_TipColor.r, m_TipColor.g, m_TipColor.b, alpha});
    }
    if (m_Particle && m_Particle->ActiveInHierarchy()) {
        for (size_t i = 0; i < m_ParticleRenderers.size(); ++i) {
            if (!m_ParticleRenderers[i]) continue;
            const eng::Color c = m_ParticleColors[i];
            m_ParticleRenderers[i]->GetMaterial()->SetColor(kTintColor,
                                                            {c.r, c.g, c.b, 0.25f + 0.25f * alpha});
        }
    }
    m_PrePercent = percent;
}

}  // namespace game
