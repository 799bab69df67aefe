#pragma once
// The body unit of a character: its bones and body renderers by the kit's ids, mapped through the
// role's body holder onto the names the dress unit knows. The renderers follow the worn items: an
// id gives null while no worn item provides a renderer of its configured name.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "foundation/Dictionary.h"
#include "kit/role/IQuibRoleBodyProvider.h"
#include "kit/role/QuibRoleUnitBase.h"
#include "kit/role/RoleTypes.h"

namespace role {

class QuibRoleBodyHolder;
class QuibRoleDress;

class QuibRoleBody : public QuibRoleUnitBase {
public:
    // Maps what the owner's body holder names; with no holder or no dress unit it maps nothing.
    void Init(QuibRoleEntity* owner) override;

    // Null when absent.
    // The bones and renderers are owned by the world.
    eng::SceneObject* GetBone(QuibRoleBoneID boneId) const;
    eng::SkinnedMeshRenderer* GetRenderer(QuibRoleRendererID renderId) const;

    void OnDestroyed() override;

private:
    void InitBones();
    void InitRenderers();
    void OnRendererChanged(eng::SkinnedMeshRenderer* renderer, bool added);
    void LogError(const std::string& operation, const std::string& text) const;

    QuibRoleBodyHolder* bodyHolder_ = nullptr;
    // The owner's dress unit, used through its provider side.
    eng::Ref<QuibRoleDress> bodyProvider_;
    IQuibRoleBodyProvider::RendererChangedEvent::Id rendererChangedId_{};
    foundation::Dictionary<QuibRoleBoneID, eng::Ref<eng::SceneObject>> boneDic_;
    foundation::Dictionary<QuibRoleRendererID, eng::Ref<eng::SkinnedMeshRenderer>> rendererDic_;
    foundation::Dictionary<std::string, QuibRoleRendererID> rendererNameIdDic_;
};

}  // namespace role
