/*
 * Places the tip anchors once at start, then creates, updates and removes the models under them.
 * Positions are worked out in a frame 768 units high and scaled to what the camera sees at kDepth.
 * An empty model Ref means a free slot, which the update and removal methods pass over.
 */
#include "game/contest/dance/DrawGesturesTip.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"

namespace game {

namespace {

// Destroys the model's whole scene object and empties the caller's Ref, so a second call on the
// same slot does nothing.
void DestroyModel(eng::Ref<DrawTipModelControl>& model) {
    if (model) eng::SceneObject::Destroy(model->Owner());
    model = {};
}

float ScreenAspect() {
    return static_cast<float>(eng::Screen::Width()) / static_cast<float>(eng::Screen::Height());
}

}  // namespace

void DrawGesturesTip::OnStarted() {
    if (m_IntroMode)
        InitIntroMode();
    else
        InitPos();
}

eng::Vector2 DrawGesturesTip::GetSceneSize(const eng::Camera& camera, float depth) {
    const eng::Vector3 centre = camera.Owner()->GetTransform().TransformPoint({0, 0, depth});
    // The corners below are unprojected at this screen depth, so they lie on the plane through the
    // centre point.
    const float screenDepth = camera.WorldToScreenPoint(centre).z;
    const auto width = static_cast<float>(eng::Screen::Width());
    const auto height = static_cast<float>(eng::Screen::Height());
    const eng::Vector3 low = camera.ScreenToWorldPoint({0, 0, screenDepth});
    const eng::Vector3 high = camera.ScreenToWorldPoint({width, height, screenDepth});
    const float sceneWidth = std::fabs(high.x - low.x);
    return {sceneWidth, sceneWidth * height / width};
}

void DrawGesturesTip::InitPos() {
    if (!m_Camera) return;
    const eng::Vector2 size = GetSceneSize(*m_Camera, kDepth);
    // The frame's width follows the screen's shape: 1024 units on a 4:3 screen, where pos01 lands
    // at 312/1024 of the visible width right of centre and 224/768 of its height below. On a wider
    // screen the 200 units from the right edge stay the same.
    const float a = ScreenAspect() * kReferenceHeight;
    const auto place = [&](eng::SceneObject* root, eng::Vector2 pos) {
        if (!root) return;
        root->GetTransform().SetLocalPosition(
            {size.x * (a / 2 - pos.x) / a,
             -size.y * (kReferenceHeight / 2 - pos.y) / kReferenceHeight, kDepth});
    };
    place(m_TipRoot_01.Get(), pos01);
    place(m_TipRoot_02.Get(), pos02);
}

void DrawGesturesTip::InitIntroMode() {
    if (!m_Camera || !m_TipRoot_01) return;
    const eng::Vector2 size = GetSceneSize(*m_Camera, kDepth);
    const float a = ScreenAspect() * kReferenceHeight;
    // Here the offset counts from the centre, not the edge: 314/1024 of the visible width on a 4:3
    // screen, at mid height.
    m_TipRoot_01->GetTransform().SetLocalPosition({size.x * kIntroOffset / a, 0, kDepth});
}

void DrawGesturesTip::SetIcon(const std::string& path, const std::string& name, int slot) {
    eng::Ref<DrawTipModelControl>* model = slot == 1   ? &m_TipModel_01
                                           : slot == 2 ? &m_TipModel_02
                                                       : nullptr;
    eng::SceneObject* root = slot == 1 ? m_TipRoot_01.Get() : m_TipRoot_02.Get();
    // Any slot but 1 or 2 leaves model null and stops here. A missing root stops here too, before
    // the old model is destroyed, so that one stays.
    if (!model || !root) return;
    DestroyModel(*model);
    *model = DrawTipModelControl::Create(path, name, root);
}

void DrawGesturesTip::SetIconState(float percent) {
    if (m_TipModel_01) m_TipModel_01->SetIconState(percent);
    if (m_TipModel_02) m_TipModel_02->SetIconState(percent);
}

// At most one model goes per call: if both slots hold the same name, the second stays until the
// next call.
void DrawGesturesTip::CompleteModel(const std::string& name) {
    if (m_TipModel_01 && m_TipModel_01->ModelName() == name)
        DestroyModel(m_TipModel_01);
    else if (m_TipModel_02 && m_TipModel_02->ModelName() == name)
        DestroyModel(m_TipModel_02);
}

void DrawGesturesTip::PlayMiss() {
    DestroyModel(m_TipModel_01);
    DestroyModel(m_TipModel_02);
}

}  // namespace game
