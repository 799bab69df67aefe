#pragma once
// An item button on the dress-up's panel as the first-time guidance sees it: the dress item it
// stands for and the button's object.
namespace eng {
class SceneObject;
}
namespace role {
class QuibRoleDressItemHolder;
}

namespace game {

class IDressupPanelItem {
public:
    virtual ~IDressupPanelItem() = default;
    // Owned by the role's dress holders; null when the button has none.
    virtual role::QuibRoleDressItemHolder* DressItemHolder() = 0;
    // The button's object, owned by the world.
    virtual eng::SceneObject* ItemObject() = 0;
};

}  // namespace game
