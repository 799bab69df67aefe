#pragma once
// The animation of a tool's content: what follows the finger while the tool is dragged and what
// it plays when it reaches the patient.
namespace eng {
class SceneObject;
}  // namespace eng

namespace game::clinic {

class IDragItemAnim {
public:
    virtual ~IDragItemAnim() = default;
    virtual void Play() = 0;
    // The object that follows the finger.
    // Owned by the world; ask again rather than keep it.
    virtual eng::SceneObject* DragTrans() = 0;
    virtual void Init() = 0;
};

}  // namespace game::clinic
