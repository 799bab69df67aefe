#pragma once
// A character's flat blob shadow: after every frame's animation it moves to the followed bone
// (its parent when it follows nothing), optionally held at a fixed height, and takes the set
// angles. Its size, strength (the alpha of the material colour) and render queue are applied when
// it becomes active and again on every later change.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "kit/base/QuibDetectableValue.h"
#include "kit/base/QuibOptionalProperty.h"

namespace role {

class QuibRoleShadow : public eng::Behaviour {
public:
    template <class V>
    void Fields(V& v) {
        v("m_FollowTarget", m_FollowTarget);
        v("m_FollowOffset", m_FollowOffset);
        v("m_FollowFreezePosY", m_FollowFreezePosY);
        v("m_FollowInLocalSpace", m_FollowInLocalSpace);
        v("m_ShadowSize", m_ShadowSize);
        v("m_ShadowStrength", m_ShadowStrength);
        v("m_ShadowStrengthProperty", m_ShadowStrengthProperty);
        v("m_ShadowRenderQueue", m_ShadowRenderQueue);
        v("m_ShadowAngles", m_ShadowAngles);
        v("m_ShadowAnglesInLocalSpace", m_ShadowAnglesInLocalSpace);
    }

    // Owned by the world; null once gone.
    eng::SceneObject* FollowTarget() const { return m_FollowTarget.Get(); }
    void SetFollowTarget(eng::SceneObject* target) { m_FollowTarget = target; }
    eng::Vector3 FollowOffset() const { return m_FollowOffset; }
    void SetFollowOffset(eng::Vector3 offset) { m_FollowOffset = offset; }
    bool FollowInLocalSpace() const { return m_FollowInLocalSpace; }
    void SetFollowInLocalSpace(bool local) { m_FollowInLocalSpace = local; }
    eng::Vector3 ShadowAngles() const { return m_ShadowAngles; }
    void SetShadowAngles(eng::Vector3 angles) { m_ShadowAngles = angles; }
    bool ShadowAnglesInLocalSpace() const { return m_ShadowAnglesInLocalSpace; }
    void SetShadowAnglesInLocalSpace(bool local) { m_ShadowAnglesInLocalSpace = local; }

    // Holds the shadow at that height; the height is 0 while it is not held.
    void EnableFollowFreezeY(float freezePos);
    void DisableFollowFreezeY() { m_FollowFreezePosY.SetUsed(false); }
    float FollowFreezeY() const { return m_FollowFreezePosY.Value(); }

    // A write beyond the value's tolerance is applied at once once the shadow has been active.
    eng::Vector3 ShadowSize() const { return m_ShadowSize.Value(); }
    void SetShadowSize(eng::Vector3 size) { m_ShadowSize.SetValue(size); }
    float ShadowStrength() const { return m_ShadowStrength.Value(); }
    void SetShadowStrength(float strength) { m_ShadowStrength.SetValue(strength); }
    int ShadowRenderQueue() const { return m_ShadowRenderQueue.Value(); }
    void SetShadowRenderQueue(int queue) { m_ShadowRenderQueue.SetValue(queue); }

    void OnActivated() override;
    void LateTick() override;

private:
    void OnShadowSizeChanged(eng::Vector3 size);
    void OnShadowStrengthChanged(float strength);
    void OnShadowRenderQueueChanged(int queue);
    // The renderer's own material instance, found once.
    eng::Material* ShadowMaterial();

    eng::Ref<eng::SceneObject> m_FollowTarget;
    eng::Vector3 m_FollowOffset{};
    kit::QuibOptionalFloatProperty m_FollowFreezePosY{0.01f};
    bool m_FollowInLocalSpace = true;
    kit::QuibDetectableVector3Value m_ShadowSize{{11, 1, 11}, 0.0001f};
    kit::QuibDetectableFloatValue m_ShadowStrength{0.3f, 0.0001f};
    std::string m_ShadowStrengthProperty = "_Color";
    std::shared_ptr<eng::Material> m_ShadowMaterial;
    kit::QuibDetectableIntValue m_ShadowRenderQueue{3001};
    eng::Vector3 m_ShadowAngles{};
    bool m_ShadowAnglesInLocalSpace = true;
    bool handlersSet_ = false;
};

}  // namespace role
