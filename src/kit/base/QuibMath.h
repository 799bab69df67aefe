#pragma once
// The kit's numeric helpers on floats, vectors and rectangles. Random numbers come from the
// engine's one generator, so seeded runs repeat.
#include "engine/Geometry.h"
#include "engine/Math.h"

namespace kit {

class QuibMath {
public:
    // Both below 0, both above 0, or both exactly 0.
    static bool IsSameSign(float f1, float f2);

    // Within errorRange of each other (every component, for vectors).
    static bool Approximately(float f1, float f2, float errorRange);
    static bool Approximately(eng::Vector2 v1, eng::Vector2 v2, float errorRange);
    static bool Approximately(eng::Vector3 v1, eng::Vector3 v2, float errorRange);

    // Into [-180, 180]; 180 and -180 stay as they are. A value that is not finite gives NaN.
    static float WrapAngle(float angle);

    // From min up to but excluding max; min when the range is empty.
    static int RandomInRange(int min, int max);
    // From min to max, both included; min when max is not above min.
    static float RandomInRange(float min, float max);
    // Per component between the smaller and the larger of the two values, both included.
    static eng::Vector2 RandomInRange(eng::Vector2 min, eng::Vector2 max);
    static eng::Vector3 RandomInRange(eng::Vector3 min, eng::Vector3 max);

    // Component-wise quotients.
    static eng::Vector3 Divide(eng::Vector3 vec1, eng::Vector3 vec2);
    static eng::Vector3 Divide(float f, eng::Vector3 vec2);

    // Position and size multiplied by the scale (component-wise; a scale rectangle scales the
    // position by its position and the size by its size).
    static eng::Rect Scale(eng::Rect rect, float scale);
    static eng::Rect Scale(eng::Rect rect, eng::Vector2 scale);
    static eng::Rect Scale(eng::Rect rect, eng::Rect scale);

    // To the nearest whole number, a half going to the even neighbour.
    static float Round(float value);
    static eng::Vector2 Round(eng::Vector2 vec);
    static eng::Vector3 Round(eng::Vector3 vec);
    static eng::Rect Round(eng::Rect rect);
};

}  // namespace kit
