#pragma once
// One showing of one modal panel. Built from the resource path of the panel's object template or
// around a scene object, it is given to the modality manager, which sets its parent and opens it:
// the panel comes from the kernel's object pool when the pool holds its template, else it is
// instantiated from the template (looked up in the framework folders first), or, for a handle
// built around an object, is that object. The data goes to the panel's IModalDataReceiver<T>
// before the panel opens. When the panel has closed (or could not be shown at all) the handle
// raises CloseCompleteEvent with itself; the manager then calls Destroy, which puts a pooled
// instance back, returns an object to its first parent, and destroys anything else.
//
// The handle keeps the panel by weak reference: a panel destroyed by someone else reads empty.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "foundation/pool/ObjectPool.h"
#include "kernel/interfaces/IAssetManager.h"
#include "kernel/interfaces/IModalHandle.h"
#include "kernel/services/ServiceRef.h"
#include "kernel/tasks/Event.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/modals/IModalDataReceiver.h"

namespace presentation {

// The handle's work, whatever the type of its data.
class AppModalHandleBase : public kernel::IModalHandle,
                           public std::enable_shared_from_this<AppModalHandleBase> {
public:
    using Template = std::shared_ptr<const eng::ObjectTemplate>;

    int AddCloseCompleteHandler(CloseCompleteHandler handler) override {
        return CloseCompleteEvent.Subscribe(std::move(handler));
    }
    void RemoveCloseCompleteHandler(int id) override { CloseCompleteEvent.Unsubscribe(id); }
    int AddOpenHandler(Handler handler) override {
        return OpenHandlerEvent.Subscribe(std::move(handler));
    }
    void RemoveOpenHandler(int id) override { OpenHandlerEvent.Unsubscribe(id); }
    int AddCloseHandler(Handler handler) override {
        return CloseHandlerEvent.Subscribe(std::move(handler));
    }
    void RemoveCloseHandler(int id) override { CloseHandlerEvent.Unsubscribe(id); }
    kernel::IModalMaskType MaskType() const override { return maskType_; }
    void SetMaskType(kernel::IModalMaskType maskType) override { maskType_ = maskType; }
    eng::Ref<eng::SceneObject> Parent() const override { return parent_; }
    void SetParent(eng::Ref<eng::SceneObject> parent) override { parent_ = parent; }
    // The name of the template or object; empty while no template is known.
    std::string Name() const override;
    void Open() override;
    void Close() override;
    void MoveToBackground() override;
    void RetunToForeground() override;
    void Destroy() override;

    // The open panel's view, or null.
    // Owned by the world, as a component of the panel's object.
    presentation::AppModalView* AppModalView() const { return _view.Get(); }
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

    kernel::Event<kernel::IModalHandle&> CloseCompleteEvent;
    kernel::Event<> OpenHandlerEvent;
    kernel::Event<> CloseHandlerEvent;

    // Empty for a handle built around an object.
    std::optional<std::string> templatePath;
    // The object the handle was built around, or a path handle's template once loaded.
    std::variant<std::monostate, eng::Ref<eng::SceneObject>, Template> templateObject;
    // A handle built around an object: that object's parent when the handle took it.
    eng::Ref<eng::SceneObject> originParent;

protected:
    explicit AppModalHandleBase(eng::SceneObject* object);
    explicit AppModalHandleBase(std::string path);

    // Hands the data to the panel's receiver, when it has one.
    virtual void GiveData(eng::SceneObject& panel) = 0;

private:
    void Init();
    bool HoldsObject() const { return !templatePath.has_value(); }
    bool IsPooled() const;
    // The view objects made or taken from the pool here are owned by the world.
    eng::SceneObject* CreateView();
    eng::SceneObject* GetViewFromCache();
    // The panel's view, or null after destroying the object and reporting the handle closed.
    // Owned by the world, as a component of `object`.
    presentation::AppModalView* TakeView(eng::SceneObject& object, const char* operation);
    void PlaceUnderParent(eng::SceneObject& object, bool onlyWhenElsewhere);
    void ReportClosed();
    void OnViewClosed();

    kernel::IModalMaskType maskType_ = kernel::IModalMaskType::Masked;
    eng::Ref<eng::SceneObject> parent_;
    eng::Ref<presentation::AppModalView> _view;
    kernel::ServiceRef<kernel::IAssetManager> _assetManager;
    std::string _id;
    eng::Ref<foundation::ObjectPool> _objectPool;
    int viewSubscription_ = 0;
};

// T is the type of the data given to the panel; AppModalHandle<> carries untyped data.
template <class T = std::any>
class AppModalHandle : public AppModalHandleBase {
public:
    explicit AppModalHandle(eng::SceneObject* object) : AppModalHandleBase(object) {}
    explicit AppModalHandle(std::string path) : AppModalHandleBase(std::move(path)) {}
    AppModalHandle(eng::SceneObject* object, T data)
        : AppModalHandleBase(object), Data(std::move(data)) {}
    AppModalHandle(std::string path, T data)
        : AppModalHandleBase(std::move(path)), Data(std::move(data)) {}
    AppModalHandle(std::string path, kernel::IModalMaskType maskType)
        : AppModalHandleBase(std::move(path)) {
        SetMaskType(maskType);
    }

    T Data{};

protected:
    void GiveData(eng::SceneObject& panel) override {
        if (auto* receiver = panel.GetComponent<IModalDataReceiver<T>>()) receiver->SetData(Data);
    }
};

}  // namespace presentation
