#pragma once
// Keeps instances of object templates for reuse, so that a view opened and closed again and again
// is not built and destroyed each time. A component, normally on the kernel object: the pool and
// the free instances under it then survive scene loads.
//
// An instance is either free (inactive, a child of the pool's object, in its template's free list,
// oldest release first) or allocated (active, wherever its user put it), never both. Releasing an
// instance the pool did not hand out destroys it; releasing one that is already free is ignored
// with a warning. Instances destroyed by someone else are never handed out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/Dictionary.h"

namespace eng {
class ObjectTemplate;
class SceneObject;
}  // namespace eng

namespace foundation {

class ObjectPool : public eng::Component {
public:
    using Template = std::shared_ptr<const eng::ObjectTemplate>;
    // Loads a template by path; null when there is none. The kernel installs one that asks its
    // asset manager; without a loader no path gives a template.
    using TemplateLoader = std::function<Template(std::string_view path)>;
    static void SetTemplateLoader(TemplateLoader loader);

    // Makes `count` instances at once and puts them at the end of the free list.
    void AddToPool(const Template& objectTemplate, int count);
    void AddToPool(std::string_view path, int count);

    // A free instance (the one released longest ago) or a new one, active, under the pool's object.
    // The pooled objects are owned by the world; the pool keeps only references.
    eng::SceneObject* Allocate(const Template& objectTemplate);
    // With a world pose for a reused instance; a new one gets the pose relative to the pool's
    // object.
    eng::SceneObject* Allocate(const Template& objectTemplate, eng::Vector3 position,
                               eng::Quaternion rotation);
    // Null when the path has no template.
    eng::SceneObject* Allocate(std::string_view path);

    void Release(eng::SceneObject* instance);

    bool IsInstanceAllocated(const eng::SceneObject* instance) const;
    bool IsInPool(const Template& objectTemplate) const;
    bool IsInPool(std::string_view path) const;

    // Forgets the template: its free instances are destroyed, its allocated ones stay with their
    // users (a later Release destroys them), and its paths are dropped.
    void RemoveFromPool(const Template& objectTemplate);
    void RemoveFromPool(std::string_view path);
    // Destroys every free and every allocated instance and forgets everything.
    void RemoveFromPoolAll();

    // Diagnostics for a debugger or a debug panel: writes "============DebugPrint" to the console,
    // then one line per template, "=========<template name> <free instances>".
    void DebugPrint() const;

private:
    struct FreeList {
        Template objectTemplate;
        std::vector<eng::Ref<eng::SceneObject>> instances;
    };
    struct Allocation {
        eng::Ref<eng::SceneObject> instance;
        Template objectTemplate;
    };

    FreeList& FreeListOf(const Template& objectTemplate);
    eng::SceneObject* TakeFree(FreeList& list);
    eng::SceneObject* MakeInstance(const Template& objectTemplate);
    void PutUnderPool(eng::SceneObject& instance);
    eng::SceneObject* Hand(const Template& objectTemplate, eng::SceneObject* instance);
    Template LoadTemplate(std::string_view path) const;
    bool IsFree(const eng::SceneObject* instance) const;

    Dictionary<const eng::ObjectTemplate*, FreeList> freeLists_;
    Dictionary<int, Allocation> allocated_;  // by instance id
    Dictionary<std::string, Template> paths_;

    static inline TemplateLoader loader_;
};

}  // namespace foundation
