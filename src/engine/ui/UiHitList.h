#pragma once
// The raycast targets of every root canvas in drawing order, each with the map from world space
// into its rect's space, kept between pointer queries. A query first checks that nothing the
// list was built from changed (the canvases' settings and cameras, and in each canvas the
// objects, their order, activation and local poses, the ray-cast switches of graphics and
// groups) and lays out and rebuilds only when something did. What a walk cannot see for itself,
// UI components coming and going, switching on or off, and rect changes, is reported through
// Invalidate.
#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/ui/Canvas.h"

namespace eng {

class Graphic;
class Transform;

class UiHitList {
public:
    static void Invalidate() { ++version_; }
    // Every target whose rect holds the screen point, front-most first.
    [[nodiscard]] static std::vector<Graphic*> HitAll(Vector2 screen);

private:
    // An affine map: columns x, y, z and the translation t.
    struct Affine {
        Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, t{};
        friend bool operator==(const Affine&, const Affine&) = default;
        // The same map continued into a child with this local pose.
        Affine Into(const Transform& child) const;
        // World space into the space of `holder` (identity for none).
        static Affine Into(const Transform* holder);
    };
    // Everything a canvas's placement and rays depend on besides its own subtree.
    struct CanvasKey {
        RenderMode mode = RenderMode::ScreenSpaceOverlay;
        int sortingOrder = 0;
        float planeDistance = 0, referenceHeight = 0;
        int screenWidth = 0, screenHeight = 0;
        const Camera* camera = nullptr;
        Vector3 cameraPosition;
        Quaternion cameraRotation;
        float fieldOfView = 0, orthographicSize = 0;
        bool orthographic = false;
        Rect cameraRect;
        int pixelWidth = 0, pixelHeight = 0;
        Affine holder;
        friend bool operator==(const CanvasKey&, const CanvasKey&) = default;
        static CanvasKey Of(const Canvas& canvas);
    };
    // A local pose, compared bit for bit: quicker than as numbers, and a pose that is not a
    // number still counts as unchanged.
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        explicit Pose(const Transform& transform);
        [[nodiscard]] bool Same(const Pose& other) const;
    };
    struct Node {
        const Transform* transform;
        Pose pose;
        size_t children;
        bool active;
        // Inactive, kept from ray casts or without a usable rect: its children were not recorded.
        bool pruned;
    };
    struct Switch {
        const bool* flag;
        bool value;
    };
    // The linear part of a map from world space into a rect's space, as rows. Targets share it
    // (siblings mostly have the same rotation and scale), so a query works out its products with
    // the ray once for all of them.
    struct Linear {
        Vector3 rowX, rowY, rowZ;
    };
    // A ray through a linear part: the rows' products with its origin and direction.
    struct Projection {
        Vector3 origin, direction;
    };
    struct Target {
        Graphic* graphic;
        Rect rect;
        uint32_t linear;
        Vector3 offset;
        // Whether the ray meets the rect (on its plane, local z = 0).
        [[nodiscard]] bool Meets(const Projection& ray, bool bothSides) const;
    };
    struct Root {
        Canvas* canvas;
        CanvasKey key;
        size_t targetsEnd;
    };

    static bool Unchanged();
    static bool SameSubtree(const Transform& transform, size_t& node);
    static void Rebuild();
    static void Collect(SceneObject& object, const Affine& parentMap);
    static void AddTarget(Graphic* graphic, Rect rect, const Affine& toLocal);

    static inline uint64_t version_ = 1;
    static inline uint64_t builtVersion_ = 0;
    static inline std::vector<Root> roots_;
    static inline std::vector<Node> nodes_;
    static inline std::vector<Switch> switches_;
    static inline std::vector<Linear> linears_;
    static inline std::vector<Target> targets_;
    static inline std::vector<Projection> projections_;
};

}  // namespace eng
