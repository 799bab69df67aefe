/*
 * Resolves the configured bone and renderer names against the dress unit at Init, then keeps the
 * renderer map current through the dress unit's change event. Bones are looked up once, while a
 * renderer id can pass from one worn item to another. InitRenderers fills rendererNameIdDic_,
 * which OnRendererChanged uses to turn the object name in an event back into an id.
 */
#include "kit/role/QuibRoleBody.h"

#include "engine/Console.h"
#include "kit/base/QuibDataExtensions.h"
#include "kit/role/QuibRoleBodyHolder.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/role/QuibRoleHolder.h"

namespace role {

void QuibRoleBody::Init(QuibRoleEntity* owner) {
    QuibRoleUnitBase::Init(owner);
    QuibRoleHolder* roleHolder = owner ? owner->RoleHolder() : nullptr;
    bodyHolder_ = roleHolder ? roleHolder->BodyHolder() : nullptr;
    bodyProvider_ = owner ? owner->Dress() : nullptr;
    if (!bodyHolder_ || !bodyProvider_) {
        LogError("Init", "body holder or provider NOT exists!");
        return;
    }
    InitBones();
    InitRenderers();
    // Subscribed last, once rendererNameIdDic_ is filled, because the handler ignores names it
    // does not find there. The handler captures this, so the id is kept for OnDestroyed to
    // unsubscribe with.
    rendererChangedId_ = bodyProvider_->AddRendererChangedHandler(
        [this](eng::SkinnedMeshRenderer* renderer, bool added) {
            OnRendererChanged(renderer, added);
        });
}

eng::SceneObject* QuibRoleBody::GetBone(QuibRoleBoneID boneId) const {
    const eng::Ref<eng::SceneObject>* bone = boneDic_.Find(boneId);
    return bone ? bone->Get() : nullptr;
}

eng::SkinnedMeshRenderer* QuibRoleBody::GetRenderer(QuibRoleRendererID renderId) const {
    const eng::Ref<eng::SkinnedMeshRenderer>* renderer = rendererDic_.Find(renderId);
    return renderer ? renderer->Get() : nullptr;
}

void QuibRoleBody::OnDestroyed() {
    if (bodyProvider_) bodyProvider_->RemoveRendererChangedHandler(rendererChangedId_);
    QuibRoleUnitBase::OnDestroyed();
}

void QuibRoleBody::InitBones() {
    for (const auto& [idName, boneName] : bodyHolder_->bodyBones) {
        QuibRoleBoneID boneId{};
        if (!kit::QuibDataExtensions::ToEnum(idName, boneId)) {
            LogError("InitBones", "bone id [" + idName + "] NOT exists!");
        } else if (eng::SceneObject* bone = bodyProvider_->GetBone(boneName)) {
            boneDic_.Set(boneId, bone);
        } else {
            LogError("InitBones", "bone name [" + boneName + "] NOT exists!");
        }
    }
}

void QuibRoleBody::InitRenderers() {
    for (const auto& [idName, rendererName] : bodyHolder_->bodyRenderers) {
        QuibRoleRendererID rendererId{};
        if (!kit::QuibDataExtensions::ToEnum(idName, rendererId)) {
            LogError("InitRenderers", "renderer id [" + idName + "] NOT exists!");
        } else if (!rendererNameIdDic_.TryAdd(rendererName, rendererId)) {
            // Events find the id by name, so a name can serve one id; a second id with that name
            // gets no entry.
            LogError("InitRenderers", "renderer name [" + rendererName + "] ALREADY exists!");
        } else {
            // Stores null when nothing worn carries the name yet. The name stays registered, so a
            // later added event fills the id.
            rendererDic_.Set(rendererId, bodyProvider_->GetRenderer(rendererName));
        }
    }
}

void QuibRoleBody::OnRendererChanged(eng::SkinnedMeshRenderer* renderer, bool added) {
    if (!renderer) return;
    QuibRoleRendererID rendererId{};
    const std::string& name = renderer->Owner()->Name();
    if (!rendererNameIdDic_.TryGetValue(name, rendererId)) return;
    if (added) {
        rendererDic_.Set(rendererId, renderer);
        return;
    }
    // Another worn item may carry a renderer of the same name: it stays (or becomes) the mapped
    // one.
    eng::Ref<eng::SkinnedMeshRenderer> mapped;
    if (rendererDic_.TryGetValue(rendererId, mapped) && mapped && mapped.Get() != renderer) return;
    // Say items A and B both carry a renderer named Body and B's is mapped: when B comes off, the
    // lookup gives A's. The renderer being removed is never kept, as it is about to be destroyed.
    eng::SkinnedMeshRenderer* other = bodyProvider_ ? bodyProvider_->GetRenderer(name) : nullptr;
    rendererDic_.Set(rendererId, other != renderer ? other : nullptr);
}

void QuibRoleBody::LogError(const std::string& operation, const std::string& text) const {
    eng::Console::LogError("[" + Owner()->Name() + "<QuibRoleBody>]->" + operation + ": " + text);
}

}  // namespace role
