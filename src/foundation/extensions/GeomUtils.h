#pragma once
namespace foundation {

class GeomUtils {
public:
    // The angle brought into [-360, 360] by whole turns; 360 and -360 stay as they are, and so
    // do infinities and NaN.
    static float ClampDegrees(float angle);
};

}  // namespace foundation
