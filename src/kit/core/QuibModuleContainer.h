#pragma once
// Holds modules as child objects, grouped by the type each was added as and keyed by its id's
// key. Adding binds the module into the game context as a value of that type (named by the id),
// then runs its Init stages, then records it; removing runs its Clean stages, unbinds it,
// forgets it and destroys its object. Two modules of one type need distinct keys.
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/Ref.h"
#include "kit/core/QuibModuleBase.h"
#include "kit/resources/QuibLoad.h"
#include "meta/RuntimeTypeName.h"

namespace kit {

class QuibModuleContainer : public presentation::GameView {
public:
    using ModuleDic = std::map<std::string, eng::Ref<QuibModuleBase>>;

    // An existing module; null when refused (the module is neither registered nor destroyed).
    // The added modules are owned by the world, as components under the container.
    template <class T>
    T* AddModule(T* module, QuibModuleId moduleId = {});
    // From the template at assetPath (a bare object when empty or missing), taking or adding T;
    // a refused module's new object is destroyed.
    template <class T>
    T* AddModule(std::string_view assetPath, QuibModuleId moduleId = {});
    // The same with the component TModule, registered as T.
    template <class T, class TModule>
    T* AddModule(std::string_view assetPath, QuibModuleId moduleId = {});
    // The same with a component of a registered type chosen at run time (none: T itself).
    template <class T>
    T* AddModule(const meta::TypeInfo* moduleType, std::string_view assetPath,
                 QuibModuleId moduleId = {});

    // Owned by the world, as a component under the container; null when there is none.
    template <class T>
    T* GetModule(const QuibModuleId& moduleId = {});
    template <class T>
    void RemoveModule(const QuibModuleId& moduleId = {});

    const std::map<std::type_index, ModuleDic>& TypeModuleDic() const { return m_TypeModuleDic; }
    template <class T>
    ModuleDic& GetModuleDic() {
        return m_TypeModuleDic[typeid(T)];
    }
    static const std::string& GetModuleKeyById(const QuibModuleId& moduleId) {
        return moduleId.Key();
    }

private:
    // Logs the duplicate and answers false when the key is taken.
    bool CanEnter(const ModuleDic& dic, const QuibModuleId& moduleId,
                  const QuibModuleBase& module) const;
    void PlaceUnderContainer(QuibModuleBase& module);
    // Owned by the world.
    eng::SceneObject* MakeObject(std::string_view assetPath);
    void LogAbsent(const char* operation, const char* what, const QuibModuleId& moduleId,
                   const std::string& typeName) const;
    void LogNotModule(const QuibModuleId& moduleId, const std::string& typeName) const;
    static bool IsModuleType(const meta::TypeInfo& type, std::type_index as);

    std::map<std::type_index, ModuleDic> m_TypeModuleDic;
};

template <class T>
T* QuibModuleContainer::AddModule(T* module, QuibModuleId moduleId) {
    static_assert(std::is_base_of_v<QuibModuleBase, T>, "a module derives from QuibModuleBase");
    if (!module) return nullptr;
    ModuleDic& dic = GetModuleDic<T>();
    if (!CanEnter(dic, moduleId, *module)) return nullptr;
    PlaceUnderContainer(*module);
    QuibRoot::BindValue<T>(module, moduleId.Key());
    module->Init(moduleId);
    dic[moduleId.Key()] = module;
    return module;
}

template <class T>
T* QuibModuleContainer::AddModule(std::string_view assetPath, QuibModuleId moduleId) {
    return AddModule<T, T>(assetPath, std::move(moduleId));
}

template <class T, class TModule>
T* QuibModuleContainer::AddModule(std::string_view assetPath, QuibModuleId moduleId) {
    static_assert(std::is_base_of_v<T, TModule>, "the component must be a T");
    eng::SceneObject* object = MakeObject(assetPath);
    TModule* made = QuibLoad::GetOrAddComponent<TModule>(object);
    if (T* added = AddModule<T>(static_cast<T*>(made), std::move(moduleId))) return added;
    eng::SceneObject::Destroy(object);
    return nullptr;
}

template <class T>
T* QuibModuleContainer::AddModule(const meta::TypeInfo* moduleType, std::string_view assetPath,
                                  QuibModuleId moduleId) {
    if (!moduleType) return AddModule<T>(assetPath, std::move(moduleId));
    if (!IsModuleType(*moduleType, typeid(T))) {
        LogNotModule(moduleId, moduleType->FullName());
        return nullptr;
    }
    eng::SceneObject* object = MakeObject(assetPath);
    T* made = dynamic_cast<T*>(QuibLoad::GetOrAddComponent(*moduleType, object));
    if (T* added = AddModule<T>(made, std::move(moduleId))) return added;
    eng::SceneObject::Destroy(object);
    return nullptr;
}

template <class T>
T* QuibModuleContainer::GetModule(const QuibModuleId& moduleId) {
    ModuleDic& dic = GetModuleDic<T>();
    const auto it = dic.find(moduleId.Key());
    if (it != dic.end() && it->second) return static_cast<T*>(it->second.Get());
    LogAbsent("GetModule", "can NOT get module", moduleId, meta::RuntimeShortName(typeid(T)));
    return nullptr;
}

template <class T>
void QuibModuleContainer::RemoveModule(const QuibModuleId& moduleId) {
    ModuleDic& dic = GetModuleDic<T>();
    const auto it = dic.find(moduleId.Key());
    if (it == dic.end()) {
        LogAbsent("RemoveModule", "NOT need remove module", moduleId,
                  meta::RuntimeShortName(typeid(T)));
        return;
    }
    eng::Ref<QuibModuleBase> module = it->second;
    if (module) module->Clean();
    QuibRoot::Unbind<T>(moduleId.Key());
    dic.erase(moduleId.Key());
    if (module) eng::SceneObject::Destroy(module->Owner());
}

// The sub-module operations of every module add to the main controller's container.
// Owned by the world.
QuibModuleContainer* MainModuleContainer();

template <class T>
T* QuibModuleBase::BindSubModule(T* module, QuibModuleId moduleId) {
    QuibModuleContainer* container = MainModuleContainer();
    return container ? container->AddModule<T>(module, std::move(moduleId)) : nullptr;
}
template <class T>
T* QuibModuleBase::BindSubModule(std::string_view assetPath, QuibModuleId moduleId) {
    QuibModuleContainer* container = MainModuleContainer();
    return container ? container->AddModule<T>(assetPath, std::move(moduleId)) : nullptr;
}
template <class T, class TModule>
T* QuibModuleBase::BindSubModule(std::string_view assetPath, QuibModuleId moduleId) {
    QuibModuleContainer* container = MainModuleContainer();
    return container ? container->AddModule<T, TModule>(assetPath, std::move(moduleId)) : nullptr;
}
template <class T>
T* QuibModuleBase::BindSubModule(const meta::TypeInfo* moduleType, std::string_view assetPath,
                                 QuibModuleId moduleId) {
    QuibModuleContainer* container = MainModuleContainer();
    return container ? container->AddModule<T>(moduleType, assetPath, std::move(moduleId))
                     : nullptr;
}
template <class T>
void QuibModuleBase::UnbindSubModule(QuibModuleId moduleId) {
    if (QuibModuleContainer* container = MainModuleContainer())
        container->RemoveModule<T>(moduleId);
}

}  // namespace kit
