#pragma once
// Everything alive in the engine: scene objects, their behaviours, the loaded scenes, and the
// bookkeeping that drives the hooks (creation, start, activation, deferred destruction).
// Its body is in engine/frame/World.cpp, which wires the floors above the root.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"

namespace eng {

class Behaviour;
class Camera;
class Component;
class Object;
class SceneObject;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    // --- scenes
    // Owned by the world; null before the first load.
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    // Scenes that are loaded, in load order; the survivors scene is not among them.
    std::vector<Scene*> LoadedScenes() const;
    // Owned by the world, for as long as it lives.
    Scene* SurvivorsScene() const { return survivors_.get(); }
    // Owned by the world until the scene is unloaded.
    Scene* AddScene(std::string name, int buildIndex);
    // Destroys the scene's objects (end of frame) and forgets the scene once they are gone.
    void UnloadScene(Scene* scene);

    // --- objects
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
    // Searches see objects destroyed this frame until the frame ends, like references do.
    // The world owns what the searches return; null when nothing matches.
    SceneObject* FindByName(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    // Owned by the world (as a component of its object); null when there is none.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Every camera alive, enabled or not, in the world's order (as FindObjectsOfType gives
    // them), kept as cameras come and go so that looking for one does not walk every object.
    const std::vector<Camera*>& Cameras() const { return cameras_; }

    // While a load batch is open, new behaviours wait for OnCreated until the outermost batch
    // ends; then they are created in the order they were added.
    void BeginLoadBatch() { ++batchDepth_; }
    void EndLoadBatch();

    RoutineScheduler& Routines() { return routines_; }

    // --- hooks driven by the frame loop
    void StartPending();
    void TickAll();
    void LateTickAll();
    void DrawOverlayAll();
    void Broadcast(const std::function<void(Behaviour&)>& hook);
    // Runs the deferred destruction: hooks, routines stopped, memory freed.
    void DestroyPending();
    // Destroys at once (used when a half-made load is thrown away and at shutdown).
    void DestroyImmediate(SceneObject* object);
    void DestroyAll();

private:
    friend class SceneObject;
    friend class Behaviour;
    // Owned by the world from the start.
    SceneObject* CreateObject(std::string name, SceneObject* parent);
    void AttachComponent(SceneObject& owner, Component& component);
    void MarkForDestruction(SceneObject* object);
    void MarkForDestruction(Component* component);
    // Recomputes active-in-hierarchy under `object` and runs the activation hooks that follow.
    void RefreshActivation(SceneObject& object);
    void Awaken(Behaviour& behaviour);
    void UpdateActiveState(Behaviour& behaviour);
    void RunDestructionHooks(SceneObject& object);
    void FreeMarked(std::vector<Object*>& marked);
    static void Guard(Behaviour& behaviour, void (Behaviour::*hook)(), const char* name);

    void ForgetFreed(const std::vector<Behaviour*>& freed);

    RoutineScheduler routines_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> pendingAwake_;
    std::vector<Camera*> cameras_;
    std::vector<Object*> destroyQueue_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    Scene* activeScene_ = nullptr;
    int batchDepth_ = 0;
    int nextSceneHandle_ = 1;
    int iterating_ = 0;  // > 0 while a hook pass walks the behaviour list
};

}  // namespace eng

#include "engine/SceneObject.h"

namespace eng {

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& o : objects_) {
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (T* t = o->template GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        for (T* t : o->template GetComponents<T>()) found.push_back(t);
    }
    return found;
}

}  // namespace eng
