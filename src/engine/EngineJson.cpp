#include "engine/EngineJson.h"

namespace eng::detail {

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

void JsonTraits<eng::Quaternion>::Read(const Json& json, eng::Quaternion& q, ReadContext& context) {
    if (json.is_object() && json.contains("w")) {
        float* members[] = {&q.x, &q.y, &q.z, &q.w};
        const char* names[] = {"x", "y", "z", "w"};
        return eng::detail::ReadFloats(json, members, names, 4, 4, context);
    }
    eng::Vector3 euler;
    const auto before = context.ErrorCount();
    JsonTraits<eng::Vector3>::Read(json, euler, context);
    if (context.ErrorCount() == before) q = eng::Quaternion::Euler(euler);
}

}  // namespace meta
