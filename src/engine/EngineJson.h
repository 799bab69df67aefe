#pragma once
// JSON forms of the engine's own field types, for content files and saved records:
//   Vector2/Vector3   {"x": 1, "y": 2, "z": 3} or [1, 2, 3]
//   Quaternion        {"x", "y", "z", "w"}; Euler angles in degrees ({"x","y","z"} or [x, y, z])
//   Color             {"r", "g", "b", "a"} or [r, g, b, a] (a defaults to 1)
//   Ref<T>            {"ref": "id"} or {"ref": "id#Type"} (scenes and templates only)
//   shared_ptr<Asset> {"asset": "path"} (path in the resources folder, without the file's kind)
// Include this header wherever a type with such fields is registered.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Asset.h"
#include "engine/ContentReadContext.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "meta/Json.h"
#include "meta/TypeName.h"

namespace eng::detail {

// Reads the named number members of an object, or the numbers of an array in the same order;
// `required` of them must be there, the others keep their values.
void ReadFloats(const meta::Json& json, float* const* members, const char* const* names, int count,
                int required, meta::ReadContext& context);

// The target of a reference, as a T: the object itself, or for component types the first T on a
// referenced scene object.
template <class T>
T* RefTarget(Object* target) {
    if (auto* t = dynamic_cast<T*>(target)) return t;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* object = dynamic_cast<SceneObject*>(target)) return object->GetComponent<T>();
    }
    return nullptr;
}

}  // namespace eng::detail

namespace meta {

template <>
struct JsonTraits<eng::Vector2> {
    static void Read(const Json& json, eng::Vector2& v, ReadContext& context) {
        float* members[] = {&v.x, &v.y};
        const char* names[] = {"x", "y"};
        eng::detail::ReadFloats(json, members, names, 2, 2, context);
    }
    static Json Write(const eng::Vector2& v) {
        return {{"x", WriteJson(v.x)}, {"y", WriteJson(v.y)}};
    }
};

template <>
struct JsonTraits<eng::Vector3> {
    static void Read(const Json& json, eng::Vector3& v, ReadContext& context) {
        float* members[] = {&v.x, &v.y, &v.z};
        const char* names[] = {"x", "y", "z"};
        eng::detail::ReadFloats(json, members, names, 3, 3, context);
    }
    static Json Write(const eng::Vector3& v) {
        return {{"x", WriteJson(v.x)}, {"y", WriteJson(v.y)}, {"z", WriteJson(v.z)}};
    }
};

template <>
struct JsonTraits<eng::Quaternion> {
    static void Read(const Json& json, eng::Quaternion& q, ReadContext& context);
    static Json Write(const eng::Quaternion& q) {
        return {{"x", WriteJson(q.x)},
                {"y", WriteJson(q.y)},
                {"z", WriteJson(q.z)},
                {"w", WriteJson(q.w)}};
    }
};

template <>
struct JsonTraits<eng::Color> {
    static void Read(const Json& json, eng::Color& c, ReadContext& context) {
        float* members[] = {&c.r, &c.g, &c.b, &c.a};
        const char* names[] = {"r", "g", "b", "a"};
        c.a = 1;
        eng::detail::ReadFloats(json, members, names, 4, 3, context);
    }
    static Json Write(const eng::Color& c) {
        return {{"r", WriteJson(c.r)},
                {"g", WriteJson(c.g)},
                {"b", WriteJson(c.b)},
                {"a", WriteJson(c.a)}};
    }
};

template <class T>
struct JsonTraits<eng::Ref<T>> {
    static constexpr bool kReadsNull = true;
    static void Read(const Json& json, eng::Ref<T>& ref, ReadContext& context) {
        ref.Reset();
        if (json.is_null()) return;
        auto* content = dynamic_cast<eng::ContentReadContext*>(&context);
        if (!content)
            return context.Error(
                "object references are only allowed in scenes and object templates");
        eng::Object* target = content->ResolveRef(json);
        if (!target) return;
        T* typed = eng::detail::RefTarget<T>(target);
        if (!typed)
            return context.Error("the reference does not lead to a " +
                                 std::string(FullTypeName<T>()));
        ref = typed;
    }
    // The instance id, which a copy of a scene object maps to its own objects.
    static Json Write(const eng::Ref<T>& ref) {
        if (!ref) return nullptr;
        return {{"instance", static_cast<const eng::Object*>(ref.Get())->InstanceId()}};
    }
};

template <class T>
requires std::is_base_of_v<eng::Asset, T>
struct JsonTraits<std::shared_ptr<T>> {
    static constexpr bool kReadsNull = true;
    static void Read(const Json& json, std::shared_ptr<T>& asset, ReadContext& context) {
        asset = std::static_pointer_cast<T>(
            eng::ReadAssetValue(json, &eng::IsAssetOf<T>, FullTypeName<T>(), context));
    }
    static Json Write(const std::shared_ptr<T>& asset) { return eng::WriteAssetValue(asset.get()); }
};

}  // namespace meta
