#pragma once
// Value types of the picture and physics parts of the engine: four-component vectors, rectangles
// (origin at the bottom left), rays, axis-aligned boxes and byte colours.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Math.h"

namespace eng {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    friend bool operator==(Vector4, Vector4) = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    friend bool operator==(Rect, Rect) = default;
};

// A half-line; the direction is kept at unit length.
struct Ray {
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction);
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2; }
    static Bounds FromMinMax(Vector3 min, Vector3 max);
    // Grows the box to hold the point.
    void Encapsulate(Vector3 point);
    // The entry distance of the ray into the box (0 when it starts inside), or a negative value
    // when it misses.
    float IntersectRay(const Ray& ray) const;
    friend bool operator==(Bounds, Bounds) = default;
};

// A colour of four 8-bit channels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Color32, Color32) = default;
};

// Each channel clamped to [0, 1], times 255, truncated.
Color32 ToColor32(Color c);
// Each byte divided by 255.
Color ToColor(Color32 c);

inline Vector3 Normalized(Vector3 v) {
    const float m = v.Magnitude();
    return m > 1e-12f ? v * (1 / m) : Vector3{};
}

}  // namespace eng
