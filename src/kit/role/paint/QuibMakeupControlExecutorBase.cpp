/*
 * Gives executors a mesh collider to test touches against and puts the object back afterwards. The
 * constructor finds or adds the collider and remembers its mesh; CastTouch turns a screen position
 * into a hit on it. Clear restores what the constructor changed, after which touches miss because
 * the collider reference is empty.
 */
#include "kit/role/paint/QuibMakeupControlExecutorBase.h"

#include "engine/gfx/Camera.h"

namespace role {

QuibMakeupControlExecutorBase::QuibMakeupControlExecutorBase(eng::SceneObject* target,
                                                             const IQuibMakeupData& makeupData,
                                                             bool bakeMesh)
    : makeupData_(makeupData) {
    m_Renderer = target ? target->GetComponentInChildren<eng::SkinnedMeshRenderer>() : nullptr;
    eng::SkinnedMeshRenderer* renderer = m_Renderer.Get();
    if (!renderer) return;
    eng::SceneObject* owner = renderer->Owner();
    eng::MeshCollider* collider = owner->GetComponent<eng::MeshCollider>();
    if (!collider) {
        collider = owner->AddComponent<eng::MeshCollider>();
        // Marks the collider for removal in Clear; one that was already on the object is kept.
        m_ColliderIsOwned = true;
    }
    m_MeshCollider = collider;
    // Must be read before either branch below replaces the mesh, since Clear restores this value.
    m_OriginMesh = collider->SharedMesh();
    if (!bakeMesh) {
        collider->SetSharedMesh(renderer->sharedMesh);
        return;
    }
    // A mesh someone else put on the collider is theirs to keep up to date.
    if (m_OriginMesh && m_OriginMesh != renderer->sharedMesh) return;
    auto baked = std::make_shared<eng::Mesh>();
    // Skinning deforms the visible surface away from the shared mesh, so the collider gets a
    // snapshot of the current pose.
    renderer->BakeMesh(*baked);
    collider->SetSharedMesh(std::move(baked));
    m_BakeMesh = true;
}

void QuibMakeupControlExecutorBase::Clear() {
    // If the collider is already gone there is nothing to restore, and a second Clear comes
    // through here harmlessly too.
    if (eng::MeshCollider* collider = m_MeshCollider.Get()) {
        // The baked mesh is released with the collider's hold on it.
        collider->SetSharedMesh(m_OriginMesh);
        m_BakeMesh = false;
        if (m_ColliderIsOwned) eng::SceneObject::Destroy(collider);
    }
    m_ColliderIsOwned = false;
    m_MeshCollider = nullptr;
    m_Renderer = nullptr;
}

// Replaces a baked snapshot with the renderer's undeformed mesh, or with none if the renderer is
// gone.
void QuibMakeupControlExecutorBase::UseSharedMesh() {
    if (eng::MeshCollider* collider = m_MeshCollider.Get())
        collider->SetSharedMesh(m_Renderer ? m_Renderer->sharedMesh : nullptr);
    m_BakeMesh = false;
}

void QuibMakeupControlExecutorBase::OnCategoryItemChanged(
    const std::shared_ptr<QuibMakeupItemData>& itemData) {
    // SwitchItem runs before the member is updated, so an override sees the old item both as its
    // argument and in m_ItemData.
    SwitchItem(m_ItemData, itemData);
    m_ItemData = itemData;
}

void QuibMakeupControlExecutorBase::ClearPatting() {
    // Executors without a paint kit have no canvas layer to reset.
    if (m_PaintKit) m_PaintKit->ResetCurrentLayer();
}

std::optional<eng::RaycastHit> QuibMakeupControlExecutorBase::CastTouch(
    eng::Vector2 screenPos) const {
    eng::Camera* camera = eng::Camera::Main();
    eng::MeshCollider* collider = m_MeshCollider.Get();
    if (!camera || !collider) return std::nullopt;
    const eng::Ray ray = camera->ScreenPointToRay({screenPos.x, screenPos.y, 0});
    // Tests this collider alone, so objects in front of the face do not block the touch; hits
    // beyond the camera's far plane are ignored.
    return collider->Raycast(ray, camera->farClipPlane);
}

}  // namespace role
