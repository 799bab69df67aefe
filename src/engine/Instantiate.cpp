/*
 * Makes copies by way of an ObjectDescription: a template brings its own, a live object is first
 * described by ObjectBuilder::Describe, and BuildOne builds either.
 */
#include "engine/Instantiate.h"

#include "engine/Console.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"

namespace eng {

namespace {

SceneObject* BuildOne(const ObjectDescription& description, SceneObject* parent, StayOption stay,
                      std::vector<std::string> errors) {
    // Errors from describing stop the copy before anything is built. When a build gives no root,
    // its own errors are logged instead.
    if (errors.empty()) {
        auto result = ObjectBuilder::Build(description, parent, stay, false);
        if (!result.roots.empty()) return result.roots.front();
        errors = std::move(result.errors);
    }
    for (const auto& e : errors) Console::LogError(e);
    return nullptr;
}

}  // namespace

SceneObject* Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent,
                         StayOption stay) {
    return BuildOne(objectTemplate.Description(), parent, stay, {});
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent, StayOption stay) {
    std::vector<std::string> errors;
    const ObjectDescription description = ObjectBuilder::Describe(original, errors);
    return BuildOne(description, parent, stay, std::move(errors));
}

}  // namespace eng
