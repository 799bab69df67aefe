/*
 * Keeps a shadow object under its target and its look in step with the set values. OnActivated
 * applies size, strength and render queue and subscribes to their changes, while LateTick rewrites
 * position and angles each time it runs. Strength and render queue both act on one material,
 * fetched from the renderer on first need.
 */
#include "kit/role/QuibRoleShadow.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"

namespace role {

void QuibRoleShadow::EnableFollowFreezeY(float freezePos) {
    m_FollowFreezePosY.SetUsed(true);
    m_FollowFreezePosY.SetValue(freezePos);
}

void QuibRoleShadow::OnActivated() {
    OnShadowSizeChanged(m_ShadowSize.Value());
    OnShadowStrengthChanged(m_ShadowStrength.Value());
    OnShadowRenderQueueChanged(m_ShadowRenderQueue.Value());
    // The values are applied on every activation, but the handlers are added once; otherwise each
    // reactivation would make a change run them one more time.
    if (handlersSet_) return;
    handlersSet_ = true;
    m_ShadowSize.onValueChanged.Subscribe([this](eng::Vector3 size) { OnShadowSizeChanged(size); });
    m_ShadowStrength.onValueChanged.Subscribe(
        [this](float strength) { OnShadowStrengthChanged(strength); });
    m_ShadowRenderQueue.onValueChanged.Subscribe(
        [this](int queue) { OnShadowRenderQueueChanged(queue); });
}

void QuibRoleShadow::LateTick() {
    eng::SceneObject* parent = Owner()->Parent();
    // The parent is stored as the target, so it stays followed until another target is set or it
    // is gone.
    if (!m_FollowTarget) m_FollowTarget = parent;
    eng::SceneObject* target = m_FollowTarget.Get();
    if (!target) return;
    eng::Transform& transform = Owner()->GetTransform();
    const bool freeze = m_FollowFreezePosY.Used();
    if (m_FollowInLocalSpace && parent) {
        eng::Vector3 position = m_FollowOffset;
        // The parent is its own origin in local space, so the offset alone is enough when it is
        // the target. For a bone at local height 1 and an offset of 0.1, the shadow sits at 1.1.
        if (target != parent)
            position = position + parent->GetTransform().InverseTransformPoint(
                                      target->GetTransform().Position());
        // Replaces the height after the offset is added, so the offset's y has no effect while
        // frozen. Here the height is in the parent's space, in the other branch in world space.
        if (freeze) position.y = m_FollowFreezePosY.Value();
        transform.SetLocalPosition(position);
    } else {
        eng::Vector3 position = target->GetTransform().Position() + m_FollowOffset;
        if (freeze) position.y = m_FollowFreezePosY.Value();
        transform.SetPosition(position);
    }
    if (m_ShadowAnglesInLocalSpace) {
        transform.SetLocalEulerAngles(m_ShadowAngles);
    } else {
        transform.SetEulerAngles(m_ShadowAngles);
    }
}

void QuibRoleShadow::OnShadowSizeChanged(eng::Vector3 size) {
    Owner()->GetTransform().SetLocalScale(size);
}

void QuibRoleShadow::OnShadowStrengthChanged(float strength) {
    eng::Material* material = ShadowMaterial();
    if (!material || !material->HasProperty(m_ShadowStrengthProperty)) return;
    eng::Color color = material->GetColor(m_ShadowStrengthProperty);
    // A strength of 1.5 gives alpha 1; the colour's other channels are kept.
    color.a = std::clamp(strength, 0.0f, 1.0f);
    material->SetColor(m_ShadowStrengthProperty, color);
}

void QuibRoleShadow::OnShadowRenderQueueChanged(int queue) {
    if (eng::Material* material = ShadowMaterial()) material->SetRenderQueue(queue);
}

eng::Material* QuibRoleShadow::ShadowMaterial() {
    if (!m_ShadowMaterial) {
        if (auto* renderer = Owner()->GetComponent<eng::Renderer>())
            m_ShadowMaterial = renderer->GetMaterial();
    }
    return m_ShadowMaterial.get();
}

}  // namespace role
