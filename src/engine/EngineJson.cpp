/*
 * Converts the engine's vectors, colours, rectangles and rotations to and from JSON. The Read
 * functions pair pointers to a value's members with their key names, in matching order, and leave
 * the parsing and error reports to ReadFloats; only the quaternion first has to decide which of
 * its two forms it is given. The Write functions produce the object form, which the matching Read
 * accepts.
 */
#include "engine/EngineJson.h"

namespace eng::detail {

// The required members must come first in both lists, since a member is optional by its position:
// with 4 names and 3 required, [1, 0, 0] passes and leaves the fourth untouched. An array is
// checked completely before any member is written, whereas an object's members are written one by
// one, up to the first problem.
void ReadFloats(const meta::Json& json, float* const* members, const char* const* names, int count,
                int required, meta::ReadContext& context) {
    if (json.is_array()) {
        const int size = static_cast<int>(json.size());
        if (size < required || size > count)
            return context.Error("expected " + std::to_string(required) + " numbers");
        for (int i = 0; i < size; ++i) {
            if (!json[i].is_number()) return context.Error("expected a number");
        }
        for (int i = 0; i < size; ++i) *members[i] = json[i].get<float>();
        return;
    }
    if (!json.is_object()) return context.Error("expected an object or an array of numbers");
    size_t found = 0;
    for (int i = 0; i < count; ++i) {
        const auto it = json.find(names[i]);
        if (it == json.end()) {
            if (i < required) return context.Error(std::string("missing \"") + names[i] + "\"");
            continue;
        }
        if (!it->is_number())
            return context.Error(std::string("\"") + names[i] + "\" is not a number");
        *members[i] = it->get<float>();
        ++found;
    }
    // If every key was matched the sizes are equal and the scan is skipped. {"x", "y", "q"} read
    // as a Vector2 has size 3 with 2 found, so the scan runs and reports "q".
    if (context.UnknownKeysAreErrors() && json.size() > found) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            bool known = false;
            for (int i = 0; i < count; ++i) known |= it.key() == names[i];
            if (!known) context.Error("unknown key \"" + it.key() + "\"");
        }
    }
}

}  // namespace eng::detail

namespace meta {

void JsonTraits<eng::Vector2>::Read(const Json& json, eng::Vector2& v, ReadContext& context) {
    float* members[] = {&v.x, &v.y};
    const char* names[] = {"x", "y"};
    eng::detail::ReadFloats(json, members, names, 2, 2, context);
}

Json JsonTraits<eng::Vector2>::Write(const eng::Vector2& v) {
    return {{"x", WriteJson(v.x)}, {"y", WriteJson(v.y)}};
}

void JsonTraits<eng::Vector3>::Read(const Json& json, eng::Vector3& v, ReadContext& context) {
    float* members[] = {&v.x, &v.y, &v.z};
    const char* names[] = {"x", "y", "z"};
    eng::detail::ReadFloats(json, members, names, 3, 3, context);
}

Json JsonTraits<eng::Vector3>::Write(const eng::Vector3& v) {
    return {{"x", WriteJson(v.x)}, {"y", WriteJson(v.y)}, {"z", WriteJson(v.z)}};
}

void JsonTraits<eng::Vector4>::Read(const Json& json, eng::Vector4& v, ReadContext& context) {
    float* members[] = {&v.x, &v.y, &v.z, &v.w};
    const char* names[] = {"x", "y", "z", "w"};
    eng::detail::ReadFloats(json, members, names, 4, 4, context);
}

Json JsonTraits<eng::Vector4>::Write(const eng::Vector4& v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}};
}

void JsonTraits<eng::Color>::Read(const Json& json, eng::Color& c, ReadContext& context) {
    float* members[] = {&c.r, &c.g, &c.b, &c.a};
    const char* names[] = {"r", "g", "b", "a"};
    // Alpha is optional, and ReadFloats leaves a missing one as it was; without this line a colour
    // read over an existing value would keep the old alpha.
    c.a = 1;
    eng::detail::ReadFloats(json, members, names, 4, 3, context);
}

Json JsonTraits<eng::Color>::Write(const eng::Color& c) {
    return {
        {"r", WriteJson(c.r)}, {"g", WriteJson(c.g)}, {"b", WriteJson(c.b)}, {"a", WriteJson(c.a)}};
}

void JsonTraits<eng::Rect>::Read(const Json& json, eng::Rect& r, ReadContext& context) {
    float* members[] = {&r.x, &r.y, &r.width, &r.height};
    const char* names[] = {"x", "y", "width", "height"};
    eng::detail::ReadFloats(json, members, names, 4, 4, context);
}

Json JsonTraits<eng::Rect>::Write(const eng::Rect& r) {
    return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

// "w" has to be written: Read takes an object without it for Euler angles.
Json JsonTraits<eng::Quaternion>::Write(const eng::Quaternion& q) {
    return {
        {"x", WriteJson(q.x)}, {"y", WriteJson(q.y)}, {"z", WriteJson(q.z)}, {"w", WriteJson(q.w)}};
}

void JsonTraits<eng::Quaternion>::Read(const Json& json, eng::Quaternion& q, ReadContext& context) {
    // Only the key "w" selects the quaternion form. An array is read as Euler angles, so one of
    // four numbers is an error.
    if (json.is_object() && json.contains("w")) {
        float* members[] = {&q.x, &q.y, &q.z, &q.w};
        const char* names[] = {"x", "y", "z", "w"};
        return eng::detail::ReadFloats(json, members, names, 4, 4, context);
    }
    eng::Vector3 euler;
    // The context may already hold errors from other fields, so success is judged by whether the
    // count grew. After a failure q keeps its value.
    const auto before = context.ErrorCount();
    JsonTraits<eng::Vector3>::Read(json, euler, context);
    if (context.ErrorCount() == before) q = eng::Quaternion::Euler(euler);
}

}  // namespace meta
