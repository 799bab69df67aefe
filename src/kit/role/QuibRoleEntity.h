#pragma once
// A dressable character in a scene: one object carrying its units keyed by class (the dress unit
// first, then the body unit), an optional blob shadow, an animation player made on first use, the
// role holder it is built from and the key under which its worn items are recorded in the saved
// dress state.
#include <string>
#include <typeinfo>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "foundation/Dictionary.h"
#include "kit/role/QuibRoleUnitBase.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "meta/RuntimeTypeName.h"
#include "presentation/views/GameView.h"

namespace role {

class QuibRoleBody;
class QuibRoleControl;
class QuibRoleDress;
class QuibRoleHolder;
class QuibRoleShadow;

// Game data attached to a character; the kit reads nothing of it.
class IQuibRoleCustomData {
public:
    virtual ~IQuibRoleCustomData() = default;
};

class QuibRoleEntity : public presentation::GameView {
public:
    eng::Ref<QuibRoleControl> roleControl;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(roleControl);
    }

    // Builds the character: the dress unit, and once it is ready the body unit, the shadow when
    // the holder wants one, and the parent's layer on the whole hierarchy.
    void Init(QuibRoleHolder* roleHolder);

    // The registered unit of class T, else the object's T (added when missing), initialised
    // with this entity and registered under the class's name.
    // The units are owned by the world, as components of this object.
    template <class T>
    T* AddUnit() {
        if (T* unit = GetUnit<T>()) return unit;
        T* unit = Owner()->GetComponent<T>();
        if (!unit) unit = Owner()->AddComponent<T>();
        unit->Init(this);
        unitDic_.Set(UnitKey<T>(), unit);
        return unit;
    }
    // Null when no unit of class T is registered.
    template <class T>
    T* GetUnit() const {
        const eng::Ref<QuibRoleUnitBase>* unit = unitDic_.Find(UnitKey<T>());
        return unit ? dynamic_cast<T*>(unit->Get()) : nullptr;
    }
    // Forgets the unit of class T and destroys its component; the object stays.
    template <class T>
    void RemoveUnit() {
        eng::Ref<QuibRoleUnitBase> unit;
        if (!unitDic_.TryGetValue(UnitKey<T>(), unit)) return;
        unitDic_.Remove(UnitKey<T>());
        if (unit) eng::SceneObject::Destroy(unit.Get());
    }

    bool IsReady() const { return isReady_; }
    // Dress, body, shadow and animation are owned by the world, as components.
    QuibRoleDress* Dress() const { return dress_.Get(); }
    // Never null once initialised: until the dress is ready, a body that maps nothing.
    QuibRoleBody* Body() const { return body_.Get(); }
    // Null when the role holder disables shadows.
    QuibRoleShadow* Shadow() const { return shadow_.Get(); }
    // The player on the first active animator in the hierarchy (this object first), added there
    // when missing; null without an animator.
    kit::QBCharacterAnimation* Animation();

    // Null until set; the holder belongs to the character configuration.
    // Owned by the asset control's configuration; not by the entity.
    QuibRoleHolder* RoleHolder() const { return roleHolder_; }
    void SetRoleHolder(QuibRoleHolder* roleHolder) { roleHolder_ = roleHolder; }

    const std::string& DressRecrodKey() const { return dressRecrodKey_; }
    void SetDressRecrodKey(std::string key) { dressRecrodKey_ = std::move(key); }
    // Whether the dress unit records what the character wears.
    bool IsDressRecordActive() const { return isDressRecordActive_; }
    void SetIsDressRecordActive(bool active) { isDressRecordActive_ = active; }

    // Not owned.
    IQuibRoleCustomData* CustomData() const { return customData_; }
    void SetCustomData(IQuibRoleCustomData* customData) { customData_ = customData; }

private:
    template <class T>
    static std::string UnitKey() {
        return meta::RuntimeShortName(typeid(T));
    }
    // The rest of Init, once the dress unit is ready.
    void OnDressReady();
    void InitShadow();

    bool isReady_ = false;
    foundation::Dictionary<std::string, eng::Ref<QuibRoleUnitBase>> unitDic_;
    eng::Ref<QuibRoleDress> dress_;
    eng::Ref<QuibRoleBody> body_;
    std::string dressRecrodKey_;
    bool isDressRecordActive_ = false;
    eng::Ref<kit::QBCharacterAnimation> animation_;
    eng::Ref<QuibRoleShadow> shadow_;
    QuibRoleHolder* roleHolder_ = nullptr;
    IQuibRoleCustomData* customData_ = nullptr;
};

}  // namespace role
