#pragma once
// The booted game in the clinic (scene id Clinic) with a finger of its own: it presses, moves and
// lifts through the UI as a player would, and finds the visit's tools, spots and puzzle pieces.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StylingFixture.h"
#include "game/styling/clinic/ClinicControl.h"
#include "game/styling/clinic/ClinicItemView.h"
#include "game/styling/clinic/ClinicSickItemView.h"
#include "game/styling/clinic/ClinicToolUnit.h"

namespace game::test {

class ClinicFixture : public StylingFixture {
protected:
    // The shipped resource (path without ".json"), edited and written back before Boot.
    void EditJson(const std::string& path, const std::function<void(nlohmann::json&)>& edit);
    // The pool holds only these treatments of the shipped configuration, in its order.
    void OfferOnly(const std::vector<clinic::ClinicItemId>& ids);

    // Boots and enters the clinic with the random streams seeded, the visit's draws among them;
    // the treatments are loaded.
    void Visit(uint32_t seed = 7);

    clinic::ClinicControl* Control() const;
    clinic::ClinicToolUnit* ToolUnit() const;
    // The visit's tool buttons in panel order.
    std::vector<clinic::ClinicItemView*> Tools() const;
    clinic::ClinicItemView* Tool(clinic::ClinicItemId id) const;
    // The active spots of the tool, in scene order.
    std::vector<clinic::ClinicSickItemView*> Spots(clinic::ClinicItemId id) const;
    // Where a player touches the object on the screen (the UI is an overlay).
    static eng::Vector2 ScreenOf(const eng::SceneObject& object);

    void Press(eng::Vector2 at);
    // Moves the finger there in a few frames.
    void MoveTo(eng::Vector2 to, int steps = 4);
    void Lift();
    // Presses the tool and drags it just off its button, so that it follows the finger.
    void PickUp(clinic::ClinicItemView& tool);
    // Drags the held tool's trigger onto the spot.
    void DragOnto(const clinic::ClinicItemView& tool, const eng::SceneObject& spot);
    // Runs until the tools are unlocked and the tool has flown back.
    [[nodiscard]] bool Rested(const clinic::ClinicItemView& tool, int maxFrames = 300);
    // Holds the wiping tool on the spot, moving a pixel each frame, until the spot is gone.
    [[nodiscard]] bool Wipe(const clinic::ClinicItemView& tool, const eng::SceneObject& spot);
    // The full treatment of the tool with every spot it has; the x-ray includes its puzzle.
    void Treat(clinic::ClinicItemView& tool);
    // Drags each piece of the open puzzle onto its target.
    void SolvePuzzle();
    int MediccareCount() const;

    eng::Vector2 finger_;
};

}  // namespace game::test
