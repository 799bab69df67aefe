/*
 * Takes a panel from its source to the screen and back. Open gets the object from the pool, a
 * template or the held reference, puts it under the parent, finds its view, hands over the data
 * and subscribes to its closing before opening it. When no panel can be had, CloseCompleteEvent is
 * raised instead, so that a caller waiting for the close is not left hanging. Destroy chooses how
 * to give the object back by where it came from.
 */
#include "presentation/modals/AppModalHandle.h"

#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "kernel/app/GameApplication.h"

namespace presentation {
namespace {

constexpr const char* kTag = "AppModalHandle";

void LogError(const std::string& text) { eng::Console::LogError(std::string(kTag) + ": " + text); }

}  // namespace

AppModalHandleBase::AppModalHandleBase(eng::SceneObject* object) {
    templateObject = eng::Ref<eng::SceneObject>(object);
    Init();
}

AppModalHandleBase::AppModalHandleBase(std::string path) : templatePath(std::move(path)) { Init(); }

void AppModalHandleBase::Init() {
    kernel::IGameApplication* kernel = kernel::GameApplication::Instance();
    if (!kernel) return;
    _assetManager = kernel->AssetManager();
    // The pool is looked up on the kernel's own object, which needs the kernel to be a component
    // too. Without a pool, path handles instantiate their template.
    if (auto* owner = dynamic_cast<eng::Component*>(kernel))
        _objectPool = owner->GetComponent<foundation::ObjectPool>();
}

std::string AppModalHandleBase::Name() const {
    if (const auto* object = std::get_if<eng::Ref<eng::SceneObject>>(&templateObject)) {
        return *object ? (*object)->Name() : std::string();
    }
    if (const auto* loaded = std::get_if<Template>(&templateObject)) {
        // The roots are indices into objects, so the empty case is tested before the lookup and
        // falls back to the template's own name.
        const eng::ObjectDescription& description = (*loaded)->Description();
        return description.roots.empty() ? (*loaded)->Name()
                                         : description.objects[description.roots[0]].name;
    }
    return {};
}

bool AppModalHandleBase::IsPooled() const {
    foundation::ObjectPool* pool = _objectPool.Get();
    if (!pool) return false;
    // Once loaded, the template itself is the key; until then only the path is known. A handle
    // around an object has neither, so it goes through CreateView.
    if (const auto* loaded = std::get_if<Template>(&templateObject)) return pool->IsInPool(*loaded);
    return templatePath && pool->IsInPool(*templatePath);
}

void AppModalHandleBase::Open() {
    // Opening again while the panel lives does nothing. After Destroy, or once the panel is gone,
    // the reference is empty and a new showing can start.
    if (_view) return;
    eng::SceneObject* object = IsPooled() ? GetViewFromCache() : CreateView();
    // The step that failed has already reported the handle closed.
    if (!object) return;
    presentation::AppModalView* view = _view.Get();
    GiveData(*object);
    // Weak, so the subscription does not keep the handle alive. The handle must be owned by a
    // shared_ptr, or the lock fails and the closing goes unheard.
    const std::weak_ptr<AppModalHandleBase> self = weak_from_this();
    viewSubscription_ = view->CloseCompleteEvent.Subscribe([self] {
        if (const auto handle = self.lock()) handle->OnViewClosed();
    });
    OpenHandlerEvent.Raise();
    // Comes last, so a view that closes during its own opening already has its data and a
    // listener.
    view->Open();
}

eng::SceneObject* AppModalHandleBase::CreateView() {
    eng::SceneObject* object = nullptr;
    if (HoldsObject()) {
        const auto* held = std::get_if<eng::Ref<eng::SceneObject>>(&templateObject);
        object = held ? held->Get() : nullptr;
        if (!object) {
            LogError("Open: the panel object of this handle no longer exists");
            ReportClosed();
            return nullptr;
        }
        // Read before PlaceUnderParent moves the object, since Destroy returns it to this parent.
        originParent = object->Parent();
    } else {
        const Template loaded =
            _assetManager ? _assetManager->GetResource<eng::ObjectTemplate>(*templatePath, true)
                          : nullptr;
        if (!loaded) {
            LogError("Open: the panel template at \"" + *templatePath + "\" was not found");
            ReportClosed();
            return nullptr;
        }
        // From here on Name can answer, and IsPooled asks by template instead of by path.
        templateObject = loaded;
        object = eng::Instantiate(*loaded);
        if (!object) {
            LogError("Open: the panel template at \"" + *templatePath + "\" could not be made");
            ReportClosed();
            return nullptr;
        }
    }
    PlaceUnderParent(*object, false);
    return TakeView(*object, "Open ") ? object : nullptr;
}

eng::SceneObject* AppModalHandleBase::GetViewFromCache() {
    // Open comes here only after IsPooled has found a live pool, so the reference can be
    // dereferenced.
    foundation::ObjectPool& pool = *_objectPool;
    const auto* loaded = std::get_if<Template>(&templateObject);
    eng::SceneObject* object = loaded ? pool.Allocate(*loaded) : pool.Allocate(*templatePath);
    if (!object) {
        // The pool knows the template but gave nothing: report closed rather than hang.
        LogError("GetViewFromCache: the pool gave no instance of " +
                 (templatePath ? "\"" + *templatePath + "\"" : Name()));
        ReportClosed();
        return nullptr;
    }
    // An instance already under the right parent is left as it is.
    PlaceUnderParent(*object, true);
    return TakeView(*object, "GetViewFromCache ") ? object : nullptr;
}

presentation::AppModalView* AppModalHandleBase::TakeView(eng::SceneObject& object,
                                                         const char* operation) {
    auto* view = object.GetComponent<presentation::AppModalView>();
    if (!view) {
        LogError(operation + object.Name() + " does not contain AppModalBase component");
        eng::SceneObject::Destroy(&object);
        ReportClosed();
        return nullptr;
    }
    _view = view;
    return view;
}

void AppModalHandleBase::PlaceUnderParent(eng::SceneObject& object, bool onlyWhenElsewhere) {
    eng::SceneObject* parent = parent_.Get();
    if (!parent) return;
    if (onlyWhenElsewhere && object.Parent() == parent) return;
    object.GetTransform().SetParent(&parent->GetTransform(), false);
}

// Raises no CloseHandlerEvent, unlike OnViewClosed, because the panel never opened.
void AppModalHandleBase::ReportClosed() { CloseCompleteEvent.Raise(*this); }

void AppModalHandleBase::OnViewClosed() {
    // The close handlers run first, while the panel still exists: the manager answers the second
    // event by calling Destroy.
    CloseHandlerEvent.Raise();
    CloseCompleteEvent.Raise(*this);
}

void AppModalHandleBase::Close() {
    // Only asks the view to close; the handle's events follow when the view raises its own
    // CloseCompleteEvent.
    if (presentation::AppModalView* view = _view.Get()) view->Close();
}

void AppModalHandleBase::MoveToBackground() {
    if (presentation::AppModalView* view = _view.Get()) view->MoveToBackground();
}

void AppModalHandleBase::RetunToForeground() {
    if (presentation::AppModalView* view = _view.Get()) view->RetunToForeground();
}

void AppModalHandleBase::Destroy() {
    presentation::AppModalView* view = _view.Get();
    // Cleared before anything else, so a repeated Destroy stops at the next check.
    _view.Reset();
    if (!view) return;
    // A pooled instance may be shown again by another handle; with the old subscription left in
    // place, its closing would be reported by this handle too.
    view->CloseCompleteEvent.Unsubscribe(viewSubscription_);
    viewSubscription_ = 0;
    eng::SceneObject* object = view->Owner();
    if (HoldsObject()) {
        if (eng::SceneObject* parent = originParent.Get()) {
            object->GetTransform().SetParent(&parent->GetTransform(), true);
        } else {
            // An object that had no parent, or whose parent is gone, has nowhere to return to.
            eng::SceneObject::Destroy(object);
        }
    } else if (foundation::ObjectPool* pool = _objectPool.Get();
               pool && pool->IsInstanceAllocated(object)) {
        // The pool is asked about this very instance, not its template: a panel instantiated
        // before the pool knew the template was not allocated there and is destroyed below.
        pool->Release(object);
    } else {
        eng::SceneObject::Destroy(object);
    }
}

}  // namespace presentation
