#pragma once
// What an executor of the make-up control shares: the body renderer it works on, the mesh
// collider the touch rays hit (added when the renderer's object has none, given a baked copy of
// the posed mesh when asked) and the current item. Clear puts the collider back as it was.
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/phys/MeshCollider.h"
#include "engine/phys/RaycastHit.h"
#include "kit/role/paint/IQuibMakeupData.h"
#include "kit/role/paint/QuibMakeupItemData.h"
#include "kit/role/paint/QuibMakeupPaintKit.h"

namespace role {

class QuibMakeupControlExecutorBase {
public:
    virtual ~QuibMakeupControlExecutorBase() = default;
    QuibMakeupControlExecutorBase(const QuibMakeupControlExecutorBase&) = delete;
    QuibMakeupControlExecutorBase& operator=(const QuibMakeupControlExecutorBase&) = delete;

    // Gives the collider back its own mesh, removes a collider the executor added and forgets
    // renderer and collider; the paint kit's texture stays.
    virtual void Clear();
    virtual void SwitchItem(const std::shared_ptr<QuibMakeupItemData>& oldData,
                            const std::shared_ptr<QuibMakeupItemData>& newData) = 0;
    // Applies the current item over the whole target at once.
    virtual void PaintDirectly() = 0;
    // A stroke step at the screen position; false when the touch missed the target.
    virtual bool OnPaint(eng::Vector2 screenPos) = 0;
    // Ends the stroke; true when it hit at least once.
    virtual bool OnPaintEnd() = 0;

    void OnCategoryItemChanged(const std::shared_ptr<QuibMakeupItemData>& itemData);
    // Clears the current canvas layer of the paint kit (paint executors only).
    void ClearPatting();

    QuibMakeupPaintKit* PaintKit() const { return m_PaintKit.get(); }
    const std::shared_ptr<QuibMakeupItemData>& ItemData() const { return m_ItemData; }
    // Owned by the world; null once gone.
    eng::SkinnedMeshRenderer* Renderer() const { return m_Renderer.Get(); }
    eng::MeshCollider* Collider() const { return m_MeshCollider.Get(); }

protected:
    // Works on the first active skinned renderer under target; makeupData is the control's and
    // outlives the executor.
    QuibMakeupControlExecutorBase(eng::SceneObject* target, const IQuibMakeupData& makeupData,
                                  bool bakeMesh);

    // The touch ray from the main camera through the screen position against the collider, as
    // far as the camera sees.
    std::optional<eng::RaycastHit> CastTouch(eng::Vector2 screenPos) const;
    // Gives the collider the renderer's shared mesh, dropping a mesh the executor baked.
    void UseSharedMesh();

    const IQuibMakeupData& makeupData_;
    std::shared_ptr<QuibMakeupItemData> m_ItemData;
    eng::Ref<eng::SkinnedMeshRenderer> m_Renderer;
    eng::Ref<eng::MeshCollider> m_MeshCollider;
    bool m_ColliderIsOwned = false;
    std::unique_ptr<QuibMakeupPaintKit> m_PaintKit;
    std::shared_ptr<eng::Mesh> m_OriginMesh;
    bool m_BakeMesh = false;
};

}  // namespace role
