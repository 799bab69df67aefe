/*
 * Owns the scenes and objects of the one running world and drives the hooks of their behaviours. A
 * behaviour is registered when attached, created and activated once its object is active, started
 * by StartPending, and ticked from then on while it stays active. Destruction takes two steps:
 * MarkForDestruction flags and queues, and DestroyPending runs the hooks and frees the memory.
 * Hooks may create or destroy objects in the middle of a walk, so the walks raise iterating_, and
 * ForgetFreed then blanks list entries instead of removing them.
 */
#include "engine/World.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <unordered_set>

#include "engine/Behaviour.h"
#include "engine/Console.h"
#include "engine/gfx/Camera.h"
#include "engine/gui/Gui.h"

namespace eng {

namespace {

World* currentWorld = nullptr;

// Keeps a throwing hook from ending the walk it runs in. The walks raise and lower iterating_ by
// hand, so an exception that got past here would leave it raised, and the lists would no longer be
// compacted.
template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Console::LogException(e.what());
    } catch (...) {
        Console::LogException("unknown exception in a hook");
    }
}

// Walks a list that hooks may grow (or null out) while it is walked: only the entries present at
// the start are visited.
template <class F>
void ForEachPresent(std::vector<Behaviour*>& list, F&& visit) {
    // Entries are read by index because a hook that attaches a behaviour can reallocate the
    // vector, which would invalidate iterators. The list must not shrink during the walk.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (Behaviour* b = list[i]) visit(*b);
    }
}

}  // namespace

World::World() {
    assert(currentWorld == nullptr && "one world at a time");
    currentWorld = this;
    // Held outside scenes_, so LoadedScenes does not list it.
    survivors_ = std::make_unique<Scene>(0, "DontDestroyOnLoad", -1);
    activeScene_ = AddScene("Untitled", -1);
}

World::~World() {
    // Runs while currentWorld is still set, so that destruction hooks can call World::Current().
    DestroyAll();
    routines_.Clear();
    currentWorld = nullptr;
}

World& World::Current() {
    assert(currentWorld && "no engine world exists");
    return *currentWorld;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& s : scenes_) {
        if (s->IsLoaded()) loaded.push_back(s.get());
    }
    return loaded;
}

Scene* World::AddScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(nextSceneHandle_++, std::move(name), buildIndex));
    return scenes_.back().get();
}

void World::UnloadScene(Scene* scene) {
    if (!scene || scene == survivors_.get()) return;
    // Cleared before LoadedScenes is asked below, or the scene could be chosen as its own
    // successor.
    scene->SetLoaded(false);
    for (SceneObject* root : scene->RootObjects()) MarkForDestruction(root);
    if (activeScene_ == scene) {
        const auto loaded = LoadedScenes();
        // The earliest added scene that is still loaded takes over. With none left the active
        // scene is null, and CreateObject then gives new objects a null scene.
        activeScene_ = loaded.empty() ? nullptr : loaded.front();
    }
}

// A plain name matches at any depth; a leading slash or a path ties the first part to a root
// object. For "/A/B/C" the loop looks for a root "A" and asks its transform for "B/C". If that
// fails the search goes on, since another root may share the name.
SceneObject* World::FindByName(std::string_view nameOrPath) const {
    const bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o->ActiveInHierarchy() || o->Name() != first) continue;
        if ((rooted || slash != std::string_view::npos) && o->Parent()) continue;
        if (slash == std::string_view::npos) return o.get();
        Transform* t = o->GetTransform().Find(nameOrPath.substr(slash + 1));
        if (t && t->Owner()->ActiveInHierarchy()) return t->Owner();
    }
    return nullptr;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->ActiveInHierarchy() && o->Tag() == tag) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& o : objects_) {
        if (o->ActiveInHierarchy() && o->Tag() == tag) found.push_back(o.get());
    }
    return found;
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    SceneObject* object = objects_.back().get();
    object->scene_ = activeScene_;
    if (parent) object->transform_.SetParent(&parent->transform_, false);
    return object;
}

// Behaviours are registered whatever the state of the object; only their creation waits for it.
// Under an inactive object nothing more happens here, and RefreshActivation creates the behaviour
// when the object becomes active.
void World::AttachComponent(SceneObject& owner, Component& component) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    if (auto* camera = dynamic_cast<Camera*>(behaviour)) {
        // Objects are made in the order of their ids: after the cameras of this object and of
        // every earlier one.
        const auto at = std::upper_bound(
            cameras_.begin(), cameras_.end(), owner.InstanceId(),
            [](int id, const Camera* other) { return id < other->Owner()->InstanceId(); });
        cameras_.insert(at, camera);
    }
    behaviours_.push_back(behaviour);
    pendingStart_.push_back(behaviour);
    if (batchDepth_ > 0) {
        pendingAwake_.push_back(behaviour);
    } else if (owner.ActiveInHierarchy()) {
        Awaken(*behaviour);
    }
}

void World::EndLoadBatch() {
    assert(batchDepth_ > 0);
    // Batches nest: with two open, the first call lowers the depth to 1 and returns, and the
    // second one handles what both gathered.
    if (--batchDepth_ > 0) return;
    ++iterating_;
    // The size is read again on each round, so entries that hooks append are reached too.
    // Behaviours freed meanwhile show up as null, because iterating_ is raised.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        if (Behaviour* b = pendingAwake_[i]) Awaken(*b);
    }
    --iterating_;
    pendingAwake_.clear();
}

// May be called twice for one behaviour, as when AttachComponent and RefreshActivation both queued
// it in a batch: created_ guards OnCreated, and UpdateActiveState returns when nothing changed.
void World::Awaken(Behaviour& b) {
    if (!b.created_) {
        if (!b.Owner()->ActiveInHierarchy()) return;  // waits for its object's activation
        b.created_ = true;
        Guarded([&] { b.OnCreated(); });
    }
    UpdateActiveState(b);
}

void World::UpdateActiveState(Behaviour& b) {
    const bool active = b.created_ && b.enabled_ && b.Owner()->ActiveInHierarchy();
    if (active == b.activeNow_) return;
    // Recorded before the hook runs, so a hook that switches the state again re-enters here and
    // compares with the new value.
    b.activeNow_ = active;
    if (active) {
        Guarded([&] { b.OnActivated(); });
    } else {
        Guarded([&] { b.OnDeactivated(); });
    }
}

void World::RefreshActivation(SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const bool active = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
    // No change here means none below, since the descendants' states already follow from this one.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    auto& components = object.components_;
    const size_t count = components.size();
    // The count leaves out components that a hook adds, which AttachComponent handles itself; the
    // second test covers a hook that removes some.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components[i].get());
        if (!b) continue;
        if (active && !b->created_ && batchDepth_ > 0) {
            pendingAwake_.push_back(b);
        } else if (active) {
            Awaken(*b);
        } else {
            UpdateActiveState(*b);
            routines_.StopAll(b);
        }
    }
    // Copied because hooks may reparent children during the loop; a child that has moved away is
    // skipped. The children read this object's flag, which is why it was set above.
    const auto children = object.transform_.Children();
    for (Transform* child : children) {
        if (child->Parent() == &object.transform_) RefreshActivation(*child->Owner());
    }
}

void World::StartPending() {
    ++iterating_;
    ForEachPresent(pendingStart_, [](Behaviour& b) {
        if (!b.started_ && b.activeNow_ && !b.IsDestroyPending()) {
            b.started_ = true;
            Guarded([&] { b.OnStarted(); });
        }
    });
    --iterating_;
    // Behaviours that are still inactive stay in the list and are tried again at the next call.
    std::erase_if(pendingStart_, [](Behaviour* b) { return !b || b->started_; });
}

// A behaviour must have started, so one attached during this walk gets its first tick only after a
// later StartPending.
void World::TickAll() {
    ++iterating_;
    ForEachPresent(behaviours_, [](Behaviour& b) {
        if (b.started_ && b.activeNow_ && !b.IsDestroyPending()) Guarded([&] { b.Tick(); });
    });
    --iterating_;
}

void World::LateTickAll() {
    ++iterating_;
    ForEachPresent(behaviours_, [](Behaviour& b) {
        if (b.started_ && b.activeNow_ && !b.IsDestroyPending()) Guarded([&] { b.LateTick(); });
    });
    --iterating_;
}

void World::DrawOverlayAll() {
    Gui::BeginPass();
    ++iterating_;
    ForEachPresent(behaviours_, [](Behaviour& b) {
        // Unlike the ticks, drawing does not wait for OnStarted.
        if (!b.activeNow_ || b.IsDestroyPending()) return;
        Gui::BeginBehaviour();
        Guarded([&] { b.DrawOverlay(); });
    });
    --iterating_;
    Gui::EndPass();
}

void World::Broadcast(const std::function<void(Behaviour&)>& hook) {
    ++iterating_;
    ForEachPresent(behaviours_, [&](Behaviour& b) {
        if (b.activeNow_) Guarded([&] { hook(b); });
    });
    --iterating_;
}

// Flags the whole subtree at once, so the ticks skip it from now on, while its memory stays valid
// until DestroyPending. Only the top object enters the queue.
void World::MarkForDestruction(SceneObject* object) {
    if (!object || object->destroyPending_) return;
    bool queuedInside = false;
    object->VisitSubtree(true, [&](const SceneObject& o) {
        auto& mo = const_cast<SceneObject&>(o);
        // Read before the flag is overwritten; afterwards a part queued earlier would look like
        // one just flagged.
        queuedInside |= mo.destroyPending_;
        mo.destroyPending_ = true;
        for (auto& c : mo.components_) {
            queuedInside |= c->destroyPending_;
            c->destroyPending_ = true;
        }
        return true;
    });
    // Parts queued on their own before go with this object: queued twice, their hooks would run
    // twice, and a copy of the queue could outlive them.
    if (queuedInside) {
        std::unordered_set<const Object*> inside;
        object->VisitSubtree(true, [&](const SceneObject& o) {
            inside.insert(&o);
            for (const auto& c : o.components_) inside.insert(c.get());
            return true;
        });
        std::erase_if(destroyQueue_, [&](const Object* o) { return inside.contains(o); });
    }
    destroyQueue_.push_back(object);
}

void World::MarkForDestruction(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    destroyQueue_.push_back(component);
}

// Every behaviour in the subtree is deactivated before the first OnDestroyed runs. The list is
// gathered beforehand because hooks may change the tree. Behaviours that were never created get
// neither hook.
void World::RunDestructionHooks(SceneObject& object) {
    std::vector<Behaviour*> behaviours;
    object.VisitSubtree(true, [&](const SceneObject& o) {
        for (auto& c : o.components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
        }
        return true;
    });
    for (Behaviour* b : behaviours) {
        routines_.StopAll(b);
        if (b->activeNow_) {
            b->activeNow_ = false;
            Guarded([&] { b->OnDeactivated(); });
        }
    }
    for (Behaviour* b : behaviours) {
        if (b->created_) Guarded([&] { b->OnDestroyed(); });
    }
}

void World::DestroyPending() {
    // Hooks can queue more objects, so this repeats until the queue stays empty. All hooks of a
    // batch run before FreeMarked, so they can still reach the other objects in it.
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Object* o : batch) {
            if (auto* so = dynamic_cast<SceneObject*>(o)) {
                RunDestructionHooks(*so);
            } else if (auto* b = dynamic_cast<Behaviour*>(o)) {
                routines_.StopAll(b);
                if (b->activeNow_) {
                    b->activeNow_ = false;
                    Guarded([&] { b->OnDeactivated(); });
                }
                if (b->created_) Guarded([&] { b->OnDestroyed(); });
            }
        }
        FreeMarked(batch);
    }
    // Drops the entries blanked during a walk. Doing so inside a walk would shift the entries
    // under its index.
    if (iterating_ == 0) {
        std::erase(behaviours_, nullptr);
        std::erase(pendingStart_, nullptr);
    }
    std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& s) {
        return !s->IsLoaded() && s.get() != activeScene_ && s->RootObjects().empty();
    });
}

void World::FreeMarked(std::vector<Object*>& marked) {
    std::vector<Behaviour*> freed;
    std::unordered_set<const SceneObject*> dying;
    for (Object* o : marked) {
        if (auto* so = dynamic_cast<SceneObject*>(o)) {
            // Detached first, so that a surviving parent keeps no pointer to a freed child.
            so->transform_.Detach();
            so->VisitSubtree(true, [&](const SceneObject& x) {
                dying.insert(&x);
                for (auto& c : x.components_) {
                    if (auto* b = dynamic_cast<Behaviour*>(c.get())) freed.push_back(b);
                }
                return true;
            });
        }
    }
    for (Object* o : marked) {
        auto* c = dynamic_cast<Component*>(o);
        if (!c || dying.contains(c->Owner())) continue;  // goes with its object
        if (auto* b = dynamic_cast<Behaviour*>(c)) freed.push_back(b);
        std::erase_if(c->Owner()->components_, [c](const auto& p) { return p.get() == c; });
    }
    // Must come before the objects are erased. Lone components are already freed at this point, so
    // their pointers may only be compared, not followed.
    ForgetFreed(freed);
    if (!dying.empty()) {
        std::erase_if(objects_, [&](const auto& p) { return dying.contains(p.get()); });
    }
}

void World::ForgetFreed(const std::vector<Behaviour*>& freed) {
    if (freed.empty()) return;
    const std::unordered_set<Behaviour*> gone(freed.begin(), freed.end());
    std::erase_if(cameras_, [&](Camera* camera) { return gone.contains(camera); });
    for (auto* list : {&behaviours_, &pendingStart_, &pendingAwake_}) {
        // During a walk the slots must stay in place: removing one would move the later behaviours
        // down, and the walk would miss one.
        if (iterating_ > 0) {
            for (Behaviour*& b : *list) {
                if (gone.contains(b)) b = nullptr;
            }
        } else {
            std::erase_if(*list, [&](Behaviour* b) { return gone.contains(b); });
        }
    }
}

// Destroys the object now, along with whatever its hooks queue meanwhile. An object queued earlier
// is taken out of the kept entries, so it is not destroyed a second time.
void World::DestroyImmediate(SceneObject* object) {
    if (!object) return;
    MarkForDestruction(object);
    // Only this object's subtree: keep whatever else is queued for the end of the frame.
    std::vector<Object*> rest;
    for (Object* o : destroyQueue_) {
        if (o != object) rest.push_back(o);
    }
    destroyQueue_ = {object};
    DestroyPending();
    destroyQueue_ = std::move(rest);
}

void World::DestroyAll() {
    for (const auto& o : objects_) {
        // Roots are enough, as each takes its subtree along.
        if (!o->Parent()) MarkForDestruction(o.get());
    }
    DestroyPending();
}

}  // namespace eng
