#pragma once
// What a camera render draws: the renderers on the layers of its culling mask (meshes, skinned
// meshes in their baked pose, sprites, lines, particle systems as small quads), opaque queues
// first front to back, then the queues from 3000 up with alpha blending, by sorting order and
// then back to front. The canvases seen through the camera are among these: a camera canvas at
// its plane distance, a world canvas where it stands, each with the canvas's sorting order.
// Sprites, lines and particles blend whatever their queue, as their shaders do.
//
// An item that cannot be drawn (a vertex that is not finite, an index past the vertices) draws
// nothing, with one warning naming its object; the render goes on.
namespace eng {

class Camera;
class RenderTarget;

class SceneRenderer {
public:
    // Makes DrawCamera the cameras' scene drawer.
    static void Install();
    static void DrawCamera(Camera& camera, RenderTarget& target);
};

}  // namespace eng
