#pragma once
// The economy's views over a model fixture: an engine in virtual time, the bindings every view
// takes, and views made inactive, set up, injected by the fixture's context and then woken, as a
// scene load wakes them.
#include <functional>
#include <string>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/signals/KernelSignals.h"
#include "meta/TypeBuilder.h"

namespace economytest {

template <class Base>
class WithViews : public Base {
protected:
    WithViews() {
        this->registry.template Type<kernel::StartSignal>();
        this->registry.template Type<kernel::StartSceneSignal>();
        this->registry.template Type<kernel::GameStateModel>();
        auto& in = this->Injection();
        in.template Bind<kernel::StartSignal>().ToSingleton().CrossContext();
        in.template Bind<kernel::StartSceneSignal>().ToSingleton().CrossContext();
        in.template Bind<kernel::GameStateModel>().ToSingleton().CrossContext();
    }

    template <class V>
    V& MakeView(const std::function<void(V&, eng::SceneObject&)>& setUp = {}) {
        eng::SceneObject* object = eng::SceneObject::Create("view");
        object->SetActive(false);
        V& view = *object->template AddComponent<V>();
        if (setUp) setUp(view, *object);
        this->context->AddView(view);
        object->SetActive(true);
        return view;
    }
    // A child with a component of type C.
    template <class C>
    static C* Child(eng::SceneObject& parent, const std::string& name) {
        return eng::SceneObject::Create(name, &parent)->template AddComponent<C>();
    }

    eng::test::TestEngine engine;
};

}  // namespace economytest
