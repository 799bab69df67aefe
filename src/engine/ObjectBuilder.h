#pragma once
// Makes scene objects from an ObjectDescription: all objects and components first, then every
// field (references resolved to the new objects), then, when the load batch closes, OnCreated and
// OnActivated object by object in description order. All or nothing: on any error the objects made
// so far are thrown away without hooks, and the errors are returned.
#include <functional>
#include <string>
#include <vector>

#include "engine/ObjectDescription.h"

namespace eng {

class SceneObject;

// How a new root is placed under a parent: World keeps its pose as a world pose, Local keeps its
// values relative to the parent, None puts it at the parent's origin (identity rotation, unit
// scale). Without a parent World and Local are alike.
enum class StayOption { None = 0, Local = 1, World = 2 };

class ObjectBuilder {
public:
    struct Result {
        std::vector<SceneObject*> roots;  // empty on failure
        std::vector<std::string> errors;
    };

    // Builds into the active scene, the roots under `parent` when given. `checkKeys` reports field
    // names that no field claims (descriptions already checked may skip it).
    static Result Build(const ObjectDescription& description, SceneObject* parent, StayOption stay,
                        bool checkKeys);
    // Builds and throws away, without any hook: the errors a real build would meet.
    static std::vector<std::string> Check(const ObjectDescription& description);
    // As Check, but first hands the built roots to `look` (a content check reads the objects as
    // authored, fields and references resolved, no hook run); `look` is not called on errors.
    static std::vector<std::string> Inspect(
        const ObjectDescription& description,
        const std::function<void(const std::vector<SceneObject*>& roots)>& look);
    // Describes a live object and its subtree (its world pose as the root's pose), so that it can
    // be built again: a copy whose references into the subtree lead to the copies.
    static ObjectDescription Describe(const SceneObject& original,
                                      std::vector<std::string>& errors);
};

}  // namespace eng
