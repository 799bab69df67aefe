#pragma once
// JSON forms of the picture types used as fields:
//   Rect     {"x", "y", "width", "height"} or [x, y, width, height]
//   Vector4  {"x", "y", "z", "w"} or [x, y, z, w]
#include "engine/EngineJson.h"
#include "engine/Geometry.h"

namespace meta {

template <>
struct JsonTraits<eng::Rect> {
    static void Read(const Json& json, eng::Rect& r, ReadContext& context) {
        float* members[] = {&r.x, &r.y, &r.width, &r.height};
        const char* names[] = {"x", "y", "width", "height"};
        eng::detail::ReadFloats(json, members, names, 4, 4, context);
    }
    static Json Write(const eng::Rect& r) {
        return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
    }
};

template <>
struct JsonTraits<eng::Vector4> {
    static void Read(const Json& json, eng::Vector4& v, ReadContext& context) {
        float* members[] = {&v.x, &v.y, &v.z, &v.w};
        const char* names[] = {"x", "y", "z", "w"};
        eng::detail::ReadFloats(json, members, names, 4, 4, context);
    }
    static Json Write(const eng::Vector4& v) {
        return {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}};
    }
};

}  // namespace meta
