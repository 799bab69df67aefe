#pragma once
// The kit's unit of start-up and tear-down: a view that, when a module container adds it, binds
// its signals, data, objects and sub-modules into the game context in that order, and unbinds
// them in reverse when removed. Overrides call the base first in the Init stages and last in the
// Clean stages. The binding helpers name every binding by the module's id; sub-modules are added
// to the main controller, beside their parent (their templates live in QuibModuleContainer.h, so
// a module that adds sub-modules includes it).
#include <memory>
#include <string_view>

#include "kit/core/QuibModuleId.h"
#include "kit/core/QuibRoot.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibModuleBase : public presentation::GameView {
public:
    const QuibModuleId& ID() const { return m_ID; }
    // Renames the object "Module_<class>", with "_<id>" when there is an id.
    void SetID(QuibModuleId id);

    void Init(QuibModuleId moduleId);
    void Clean();

    // Never called by the kit.
    virtual void StartModule() {}

protected:
    virtual void InitSignals() {}
    virtual void CleanSignals() {}
    virtual void StuffSignals() {}
    virtual void InitDatas() {}
    virtual void CleanDatas() {}
    virtual void StuffDatas() {}
    virtual void InitObjects() {}
    virtual void CleanObjects() {}
    virtual void StuffObjects() {}
    virtual void InitSubModules() {}
    virtual void CleanSubModules() {}
    virtual void StuffSubModules() {}

    // The bindings below are owned by the game context; null without one (see QuibRoot).
    template <class T, class... More>
    ioc::Binding* Bind() {
        return QuibRoot::Bind<T, More...>(m_ID.Key());
    }
    template <class T, class TType>
    ioc::Binding* BindType() {
        return QuibRoot::BindType<T, TType>(m_ID.Key());
    }
    template <class T>
    ioc::Binding* BindType(const meta::TypeInfo& type) {
        return QuibRoot::BindType<T>(type, m_ID.Key());
    }
    template <class T, class V>
    ioc::Binding* BindValue(V value) {
        return QuibRoot::BindValue<T>(std::move(value), m_ID.Key());
    }
    template <class T>
    void Unbind() {
        QuibRoot::Unbind<T>(m_ID.Key());
    }
    template <class T>
    ioc::Binding* StuffBind() {
        return QuibRoot::StuffBind<T>(m_ID.Key());
    }
    template <class T, class TType>
    ioc::Binding* StuffBindType() {
        return QuibRoot::StuffBindType<T, TType>(m_ID.Key());
    }
    template <class T>
    ioc::Binding* StuffBindType(const meta::TypeInfo& type) {
        return QuibRoot::StuffBindType<T>(type, m_ID.Key());
    }
    template <class T, class V>
    ioc::Binding* StuffBindValue(V value) {
        return QuibRoot::StuffBindValue<T>(std::move(value), m_ID.Key());
    }
    // Every dispatch of the signal, whatever the module's id.
    template <class T, class TCommand>
    ioc::CommandBinding* BindCommand() {
        return QuibRoot::BindCommand<T, TCommand>();
    }

    // The sub-modules are owned by the world, as components under this module; null when refused.
    template <class T>
    T* BindSubModule(T* module, QuibModuleId moduleId = {});
    template <class T>
    T* BindSubModule(std::string_view assetPath, QuibModuleId moduleId = {});
    template <class T, class TModule>
    T* BindSubModule(std::string_view assetPath, QuibModuleId moduleId = {});
    template <class T>
    T* BindSubModule(const meta::TypeInfo* moduleType, std::string_view assetPath,
                     QuibModuleId moduleId = {});
    template <class T>
    void UnbindSubModule(QuibModuleId moduleId = {});

private:
    QuibModuleId m_ID;
};

}  // namespace kit
