#pragma once
// The cover shoot's stage choice popup as the map's photo entrance opens it; the popup's own
// component implements it.
namespace game {

class IMapStagePopup {
public:
    virtual ~IMapStagePopup() = default;
    virtual void Show() = 0;
};

}  // namespace game
