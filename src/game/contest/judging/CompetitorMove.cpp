/*
 * Derives both ends of a card's slide from the seat's local position, so moving the seat shifts
 * both together.
 */
#include "game/contest/judging/CompetitorMove.h"

#include "engine/SceneObject.h"

namespace game {

eng::Vector3 CompetitorMove::ShowPosition() const {
    return Owner()->GetTransform().LocalPosition();
}

eng::Vector3 CompetitorMove::HidePosition() const {
    const eng::Vector3 show = ShowPosition();
    return {show.x + offset.x, show.y + offset.y, show.z + offset.z};
}

}  // namespace game
