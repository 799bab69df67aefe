/*
 * Casts rays against a mesh through a binary tree of axis-aligned boxes whose leaves hold short
 * runs of triangles. LocalRaycast builds the tree when there is none or when its version differs
 * from the mesh's, then turns the triangle found into a hit, blending the mesh's texture
 * coordinates by the barycentric weights. The tree works on its own copies of the corners, so the
 * mesh is read again only for those coordinates. Indices that do not fit the vertices give an
 * empty tree, which no ray hits.
 */
#include "engine/phys/MeshCollider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>

#include "engine/Console.h"
#include "engine/SceneObject.h"

namespace eng {

namespace {

struct Triangle {
    Vector3 a, b, c;
    // Place in the mesh's list, counted in triangles. Build reorders the copies, so the position
    // in triangles_ does not tell it.
    int index;
};

struct Node {
    std::array<float, 3> lo, hi;
    int first =
        0;  // leaves: the first triangle; inner nodes: the left child (the right follows it)
    int count = 0;  // triangles of a leaf; 0 for inner nodes
};

constexpr int kLeafSize = 4;

float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Entry distance of the ray into the box, or -1 when it misses within `limit`.
float EnterBox(const Node& node, const std::array<float, 3>& origin,
               const std::array<float, 3>& inverse, float limit) {
    // Starting at 0 makes a ray that begins inside the box enter at 0, which callers must tell
    // apart from the -1 of a miss.
    float enter = 0, leave = limit;
    for (int i = 0; i < 3; ++i) {
        float t0 = (node.lo[i] - origin[i]) * inverse[i];
        // For a box from 2 to 4, an origin at 0 and a direction of 0.5, the inverse is 2 and the
        // ray is between the faces from t = 4 to t = 8.
        float t1 = (node.hi[i] - origin[i]) * inverse[i];
        if (t0 > t1) std::swap(t0, t1);
        // NaN (a zero direction on a box face) must not shrink the interval.
        if (t0 > enter) enter = t0;
        if (t1 < leave) leave = t1;
        if (enter > leave) return -1;
    }
    return enter;
}

}  // namespace

// The tree for one version of the mesh. Each leaf covers a contiguous run of triangles_, and
// nodes_[0] is the root whenever there is a triangle. Cast only reads it; a changed mesh gets a
// new tree.
class MeshCollider::Tree {
public:
    explicit Tree(const Mesh& mesh) : version(mesh.Version()) {
        const auto& v = mesh.Vertices();
        const auto& t = mesh.Triangles();
        // Vertices set after the triangles may leave them pointing past the end: such a mesh has
        // no shape until the two agree again.
        const auto outside = [&v](int index) {
            return index < 0 || static_cast<size_t>(index) >= v.size();
        };
        if (std::any_of(t.begin(), t.end(), outside)) {
            fits = false;
            return;
        }
        triangles_.reserve(t.size() / 3);
        // One or two indices left over at the end make no triangle and are dropped: 7 indices give
        // 2 triangles.
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            triangles_.push_back({v[static_cast<size_t>(t[i])], v[static_cast<size_t>(t[i + 1])],
                                  v[static_cast<size_t>(t[i + 2])], static_cast<int>(i / 3)});
        }
        if (!triangles_.empty()) {
            // An estimate, not a bound: 10 triangles reserve 5 nodes but need 7, as they split
            // into 5 and 5, then each into 2 and 3. Growth moves the nodes, so Build addresses
            // them by index and holds no reference across an append.
            nodes_.reserve(triangles_.size() / kLeafSize * 2 + 1);
            nodes_.emplace_back();
            Build(0, 0, static_cast<int>(triangles_.size()));
        }
    }

    // A hit in the tree's terms: u and v are the weights of corners b and c, and corner a has the
    // rest, 1 - u - v.
    struct Found {
        float distance;
        float u, v;
        int triangle;
        Vector3 normal;
    };

    // Walks the tree depth first with its own stack. Each hit lowers the limit to its distance, so
    // boxes and triangles farther away than the best hit drop out.
    std::optional<Found> Cast(Vector3 o, Vector3 d, float maxDistance) const {
        if (nodes_.empty()) return std::nullopt;
        const std::array<float, 3> origin{o.x, o.y, o.z};
        // A zero component gives an infinity. With the origin between the two faces, the ends in
        // EnterBox then become infinities of opposite sign and that axis does not narrow the
        // interval.
        const std::array<float, 3> inverse{1 / d.x, 1 / d.y, 1 / d.z};
        std::optional<Found> best;
        float limit = maxDistance;
        // One node is popped for at most two pushed, so each level adds at most one entry. Build
        // halves the count at each level, which keeps even an int's full range of triangles to
        // about 30 levels.
        int stack[64];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& node = nodes_[static_cast<size_t>(stack[--top])];
            // Tested again although the parent tested it before pushing, because the limit may
            // have dropped since.
            if (EnterBox(node, origin, inverse, limit) < 0) continue;
            if (node.count > 0) {
                for (int i = node.first; i < node.first + node.count; ++i) {
                    if (auto f = HitTriangle(triangles_[static_cast<size_t>(i)], o, d, limit)) {
                        limit = f->distance;
                        best = f;
                    }
                }
                continue;
            }
            // Nearer child last, so that it is taken first and narrows the limit.
            const Node& left = nodes_[static_cast<size_t>(node.first)];
            const Node& right = nodes_[static_cast<size_t>(node.first + 1)];
            const float tl = EnterBox(left, origin, inverse, limit);
            const float tr = EnterBox(right, origin, inverse, limit);
            const bool hitLeft = tl >= 0, hitRight = tr >= 0;
            if (hitLeft && hitRight && tl <= tr) {
                stack[top++] = node.first + 1;
                stack[top++] = node.first;
            } else if (hitLeft && hitRight) {
                stack[top++] = node.first;
                stack[top++] = node.first + 1;
            } else if (hitLeft) {
                stack[top++] = node.first;
            } else if (hitRight) {
                stack[top++] = node.first + 1;
            }
        }
        return best;
    }

    std::uint64_t version;
    // False when a triangle points past the vertices; the tree is then empty.
    bool fits = true;

private:
    // Solves o + d * t = a + e1 * u + e2 * v by Cramer's rule and gives up as soon as one unknown
    // is out of range. The sign of the determinant is not tested, so both windings are hit.
    static std::optional<Found> HitTriangle(const Triangle& tri, Vector3 o, Vector3 d,
                                            float limit) {
        const Vector3 e1 = tri.b - tri.a, e2 = tri.c - tri.a;
        const Vector3 p = Vector3::Cross(d, e2);
        const float det = Vector3::Dot(e1, p);
        // Near zero the ray runs parallel to the triangle's plane or the triangle has no area, and
        // the division below would be meaningless.
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        const float inv = 1 / det;
        const Vector3 s = o - tri.a;
        const float u = Vector3::Dot(s, p) * inv;
        if (u < 0 || u > 1) return std::nullopt;
        const Vector3 q = Vector3::Cross(s, e1);
        const float v = Vector3::Dot(d, q) * inv;
        // Both weights can be within 0 to 1 and still miss: u = 0.7 and v = 0.6 lie beyond the
        // edge from b to c.
        if (v < 0 || u + v > 1) return std::nullopt;
        const float t = Vector3::Dot(e2, q) * inv;
        if (t <= 0 || t > limit) return std::nullopt;
        Vector3 normal = Normalized(Vector3::Cross(e1, e2));
        if (Vector3::Dot(normal, d) > 0) normal = -normal;  // the side the ray came from
        return Found{t, u, v, tri.index, normal};
    }

    // Fills the existing slot nodeIndex with the box around `count` triangles from `first`, then
    // either makes it a leaf or splits the run in two and recurses. It reorders triangles only
    // within its own run, so leaves built earlier stay valid.
    void Build(int nodeIndex, int first, int count) {
        Node node;
        // The box starts inside out, so that the first corner sets both ends.
        node.lo = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
        node.hi = {-node.lo[0], -node.lo[1], -node.lo[2]};
        for (int i = first; i < first + count; ++i) {
            for (Vector3 p :
                 {triangles_[static_cast<size_t>(i)].a, triangles_[static_cast<size_t>(i)].b,
                  triangles_[static_cast<size_t>(i)].c}) {
                for (int a = 0; a < 3; ++a) {
                    node.lo[a] = std::min(node.lo[a], Axis(p, a));
                    node.hi[a] = std::max(node.hi[a], Axis(p, a));
                }
            }
        }
        if (count <= kLeafSize) {
            node.first = first;
            node.count = count;
            nodes_[static_cast<size_t>(nodeIndex)] = node;
            return;
        }
        int axis = 0;
        for (int a = 1; a < 3; ++a) {
            if (node.hi[a] - node.lo[a] > node.hi[axis] - node.lo[axis]) axis = a;
        }
        // Three times the centroid's coordinate, which sorts the same without a division.
        const auto centre = [axis](const Triangle& t) {
            return Axis(t.a, axis) + Axis(t.b, axis) + Axis(t.c, axis);
        };
        const int half = count / 2;
        // Only partitions around the middle, which is cheaper than a full sort. Splitting by count
        // leaves both halves non-empty even when all centres coincide, so the recursion ends; 9
        // triangles give 4 and 5.
        std::nth_element(
            triangles_.begin() + first, triangles_.begin() + first + half,
            triangles_.begin() + first + count,
            [&](const Triangle& x, const Triangle& y) { return centre(x) < centre(y); });
        node.first = static_cast<int>(nodes_.size());
        node.count = 0;
        nodes_[static_cast<size_t>(nodeIndex)] = node;
        // Both children are appended before either is built: the left one's descendants would
        // otherwise come between them, and Cast finds the right child at first + 1.
        nodes_.emplace_back();
        nodes_.emplace_back();
        Build(node.first, first, half);
        Build(node.first + 1, first + half, count - half);
    }

    std::vector<Triangle> triangles_;
    std::vector<Node> nodes_;
};

// Defined here, where Tree is complete, because the unique_ptr to it has to be able to delete it.
MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

std::optional<RaycastHit> MeshCollider::LocalRaycast(Vector3 origin, Vector3 direction,
                                                     float maxDistance) {
    if (!sharedMesh_) return std::nullopt;
    if (!tree_ || tree_->version != sharedMesh_->Version()) {
        // Read from the old tree before it is replaced. Having no tree counts as fitting, so a
        // mesh that is wrong from the start is warned about too.
        const bool fitted = !tree_ || tree_->fits;
        tree_ = std::make_unique<Tree>(*sharedMesh_);
        // One warning per mismatch, not one per cast or per edit while it lasts.
        if (fitted && !tree_->fits) {
            Console::LogWarning("MeshCollider on \"" + Owner()->Name() +
                                "\": the mesh's triangles point past its " +
                                std::to_string(sharedMesh_->VertexCount()) +
                                " vertices; it has no collision shape until they agree");
        }
    }
    const auto found = tree_->Cast(origin, direction, maxDistance);
    if (!found) return std::nullopt;
    RaycastHit hit;
    hit.distance = found->distance;
    hit.normal = found->normal;
    hit.triangleIndex = found->triangle;
    // With u = 0.25 and v = 0.5, corner a weighs 0.25; the three weights add up to 1.
    const float w = 1 - found->u - found->v;
    hit.barycentricCoordinate = {w, found->u, found->v};
    const auto& tris = sharedMesh_->Triangles();
    const size_t base = static_cast<size_t>(found->triangle) * 3;
    const auto interpolate = [&](const std::vector<Vector2>& uv) {
        // A channel without one entry per vertex, such as an empty one, gives zero coordinates;
        // the vertex indices could run past its end.
        if (uv.size() != sharedMesh_->Vertices().size()) return Vector2{};
        const Vector2 a = uv[static_cast<size_t>(tris[base])],
                      b = uv[static_cast<size_t>(tris[base + 1])];
        const Vector2 c = uv[static_cast<size_t>(tris[base + 2])];
        return a * w + b * found->u + c * found->v;
    };
    hit.textureCoord = interpolate(sharedMesh_->Uv());
    hit.textureCoord2 = interpolate(sharedMesh_->Uv2());
    return hit;
}

}  // namespace eng
