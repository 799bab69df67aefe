#pragma once
// JSON forms of the engine's own field types, for content files and saved records:
//   Vector2/Vector3   {"x": 1, "y": 2, "z": 3} or [1, 2, 3]
//   Quaternion        {"x", "y", "z", "w"}; Euler angles in degrees ({"x","y","z"} or [x, y, z])
//   Color             {"r", "g", "b", "a"} or [r, g, b, a] (a defaults to 1)
//   Vector4           {"x", "y", "z", "w"} or [x, y, z, w]
//   Rect              {"x", "y", "width", "height"} or [x, y, width, height]
//   Ref<T>            {"ref": "id"} or {"ref": "id#Type"} (scenes and templates only)
//   shared_ptr<Asset> {"asset": "path"} (path in the resources folder, without the file's kind)
// Include this header wherever a type with such fields is registered or read, and only in source
// files: it brings the whole JSON library.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Asset.h"
#include "engine/ContentReadContext.h"
#include "engine/Geometry.h"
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

// The value types' mappings are defined in EngineJson.cpp.
template <>
struct JsonTraits<eng::Vector2> {
    static void Read(const Json& json, eng::Vector2& v, ReadContext& context);
    static Json Write(const eng::Vector2& v);
};

template <>
struct JsonTraits<eng::Vector3> {
    static void Read(const Json& json, eng::Vector3& v, ReadContext& context);
    static Json Write(const eng::Vector3& v);
};

template <>
struct JsonTraits<eng::Vector4> {
    static void Read(const Json& json, eng::Vector4& v, ReadContext& context);
    static Json Write(const eng::Vector4& v);
};

template <>
struct JsonTraits<eng::Quaternion> {
    static void Read(const Json& json, eng::Quaternion& q, ReadContext& context);
    static Json Write(const eng::Quaternion& q);
};

template <>
struct JsonTraits<eng::Color> {
    static void Read(const Json& json, eng::Color& c, ReadContext& context);
    static Json Write(const eng::Color& c);
};

template <>
struct JsonTraits<eng::Rect> {
    static void Read(const Json& json, eng::Rect& r, ReadContext& context);
    static Json Write(const eng::Rect& r);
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
