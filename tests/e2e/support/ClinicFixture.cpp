/*
 * Plays the clinic scene with one simulated finger. Content edits go in first, then Visit boots
 * the game and enters the scene, and the gesture methods send touches and step frames so the UI
 * can react. The last touch point is kept in finger_: Press sets it, MoveTo starts from it and
 * Lift ends there, so a gesture has to run in that order. Treat joins the pieces, finding spots,
 * carrying the tool's trigger to them and waiting for the tool to come back.
 */
#include "ClinicFixture.h"

#include <algorithm>
#include <fstream>

#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "game/core/common/GameCenterRecordModel.h"
#include "game/styling/clinic/BoneGamePopup.h"
#include "game/styling/clinic/ClinicPieceDragItemView.h"
#include "kit/core/QuibRoot.h"

namespace game::test {

using clinic::ClinicItemId;
using clinic::ClinicItemView;
using clinic::ClinicSickItemView;

// Reads and writes the same file under the content folder, so several edits of one resource add
// up. A missing or malformed file makes the parse throw before `edit` is called.
void ClinicFixture::EditJson(const std::string& path,
                             const std::function<void(nlohmann::json&)>& edit) {
    const std::string relative = "Resources/" + path + ".json";
    std::ifstream file(content.Path() / relative);
    nlohmann::json document = nlohmann::json::parse(file);
    edit(document);
    content.Write(relative, document.dump());
}

// Filters the configured entries instead of building new ones: with entries 1, 2, 3 and ids {3, 1}
// the result is 1, 3. An id that the configuration lacks adds nothing.
void ClinicFixture::OfferOnly(const std::vector<ClinicItemId>& ids) {
    EditJson("clinic/clinic_config_data", [&](nlohmann::json& config) {
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& item : config["ItemDatas"]) {
            const auto id = static_cast<ClinicItemId>(item["ItemId"].get<int>());
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) kept.push_back(item);
        }
        // Replaced only after the loop, which is still walking the old array.
        config["ItemDatas"] = kept;
    });
}

void ClinicFixture::Visit(uint32_t seed) {
    Boot();
    // Seeded after the boot, so draws made while booting cannot shift the sequence, and before
    // entering, so the scene's own draws are covered.
    eng::Random::SeedStreams(seed);
    Enter(kit::QuibSceneID::Clinic);
    // A failed assertion leaves only this method; a test that must stop as well has to check for a
    // fatal failure.
    ASSERT_TRUE(InScene("StylingScene"));
    ASSERT_NE(Control(), nullptr);
    engine->RunFrames(2);
}

clinic::ClinicControl* ClinicFixture::Control() const {
    return eng::World::Current().FindObjectOfType<clinic::ClinicControl>();
}

clinic::ClinicToolUnit* ClinicFixture::ToolUnit() const {
    return eng::World::Current().FindObjectOfType<clinic::ClinicToolUnit>();
}

std::vector<ClinicItemView*> ClinicFixture::Tools() const {
    std::vector<ClinicItemView*> tools;
    // Without a control the list stays empty, and entries with no item set are skipped, so callers
    // get no null pointers.
    if (const clinic::ClinicControl* control = Control())
        for (const auto& [id, entity] : control->_itemEntitys)
            if (entity.Item) tools.push_back(entity.Item.Get());
    return tools;
}

ClinicItemView* ClinicFixture::Tool(ClinicItemId id) const {
    for (ClinicItemView* tool : Tools())
        if (tool->itemID == id) return tool;
    return nullptr;
}

std::vector<ClinicSickItemView*> ClinicFixture::Spots(ClinicItemId id) const {
    std::vector<ClinicSickItemView*> spots;
    // Activity is checked through the whole hierarchy, so a spot under a switched-off parent is
    // left out too.
    for (ClinicSickItemView* spot : eng::World::Current().FindObjectsOfType<ClinicSickItemView>())
        if (spot->itemId == id && spot->Owner()->ActiveInHierarchy()) spots.push_back(spot);
    return spots;
}

eng::Vector2 ClinicFixture::ScreenOf(const eng::SceneObject& object) {
    // Rects are placed when the canvas lays them out, as a touch would.
    if (eng::Canvas* canvas = eng::Canvas::RootOf(object)) canvas->Layout();
    const eng::Vector3 at = object.GetTransform().Position();
    return {at.x, at.y};
}

void ClinicFixture::Press(eng::Vector2 at) {
    finger_ = at;
    engine->Touch(0, eng::TouchPhase::Began, at);
    engine->RunFrames(1);
}

// Interpolates from a fixed start, one touch per frame: from x 100 to 160 in 4 steps the finger
// passes 115, 130, 145 and 160. With zero steps no touch is sent and the finger stays put.
void ClinicFixture::MoveTo(eng::Vector2 to, int steps) {
    const eng::Vector2 from = finger_;
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        finger_ = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        engine->Touch(0, eng::TouchPhase::Moved, finger_);
        engine->RunFrames(1);
    }
}

void ClinicFixture::Lift() {
    engine->Touch(0, eng::TouchPhase::Ended, finger_);
    engine->RunFrames(1);
}

void ClinicFixture::PickUp(ClinicItemView& tool) {
    Press(ScreenOf(*tool.Owner()));
    // The target is relative to the point just pressed; over the default 4 steps the finger moves
    // 15 by 5 each frame.
    MoveTo({finger_.x + 60, finger_.y + 20});
    // A content that first shows now starts in the next frame.
    engine->RunFrames(1);
}

void ClinicFixture::DragOnto(const ClinicItemView& tool, const eng::SceneObject& spot) {
    // The trigger sits off the finger by its place in the drag target.
    const eng::Vector2 trigger = ScreenOf(*tool.trigger);
    // The finger has to stop short of the spot by this offset. With the finger at (300, 200) and
    // the trigger at (280, 260) the offset is (-20, 60), so a spot at (500, 400) sends the finger
    // to (520, 340). It is measured once, so the tool must already be following the finger at a
    // steady distance.
    const eng::Vector2 toTrigger{trigger.x - finger_.x, trigger.y - finger_.y};
    const eng::Vector2 target = ScreenOf(spot);
    MoveTo({target.x - toTrigger.x, target.y - toTrigger.y}, 6);
}

bool ClinicFixture::Rested(const ClinicItemView& tool, int maxFrames) {
    // Held through a Ref so that a tool destroyed while frames run gives false on timeout instead
    // of being read through a dead pointer. The cast is there only because Ref takes a non-const
    // pointer.
    eng::Ref<ClinicItemView> held(const_cast<ClinicItemView*>(&tool));
    return engine->RunUntil([&] { return held && held->CanDraged && !held->InDrag(); }, maxFrames);
}

bool ClinicFixture::Wipe(const ClinicItemView& tool, const eng::SceneObject& spot) {
    // Taken before the drag, since the drag may already clear the spot; the loop then sends
    // nothing more.
    eng::Ref<eng::SceneObject> held(const_cast<eng::SceneObject*>(&spot));
    DragOnto(tool, spot);
    for (int frame = 0; frame < 120 && held; ++frame) {
        // Alternates right and left, x 500 going to 501, 500, 501, so each frame has a real move
        // while the finger never drifts off the spot.
        const float nudge = frame % 2 == 0 ? 1.0f : -1.0f;
        finger_ = {finger_.x + nudge, finger_.y};
        engine->Touch(0, eng::TouchPhase::Moved, finger_);
        engine->RunFrames(1);
    }
    return !held;
}

void ClinicFixture::Treat(ClinicItemView& tool) {
    const ClinicItemId id = tool.itemID;
    // This treatment takes one drop that opens a popup, so it is played here in full and returns
    // before the general spot loop.
    if (id == ClinicItemId::Perspective) {
        PickUp(tool);
        const std::vector<ClinicSickItemView*> hitAreas = Spots(id);
        ASSERT_EQ(hitAreas.size(), 1u) << "one fracture's hit area shows";
        DragOnto(tool, *hitAreas.front()->Owner());
        Lift();
        ASSERT_TRUE(engine->RunUntil(
            [] { return eng::World::Current().FindObjectOfType<clinic::BoneGamePopup>(); }, 90));
        engine->RunSeconds(0.6f);  // the popup has scaled in
        SolvePuzzle();
        ASSERT_TRUE(Rested(tool));
        return;
    }
    const int spots = static_cast<int>(Spots(id).size());
    ASSERT_GE(spots, tool.SickCount);
    for (int n = 0; n < tool.SickCount; ++n) {
        // Looked up again on each pass: the method relies on a treated spot having left the active
        // list, which makes the front one the next to treat.
        ClinicSickItemView* spot = Spots(id).front();
        PickUp(tool);
        if (clinic::IsWipingTreatment(id)) {
            ASSERT_TRUE(Wipe(tool, *spot->Owner())) << static_cast<int>(id);
            // Each cleared spot but the last leaves the tool in hand.
            if (n + 1 < tool.SickCount) continue;
        } else {
            DragOnto(tool, *spot->Owner());
        }
        Lift();
        ASSERT_TRUE(Rested(tool)) << static_cast<int>(id);
    }
    if (clinic::IsWipingTreatment(id)) Lift();
}

void ClinicFixture::SolvePuzzle() {
    auto* popup = eng::World::Current().FindObjectOfType<clinic::BoneGamePopup>();
    ASSERT_NE(popup, nullptr);
    for (const auto& piece : popup->boneControl->m_PieceDragItem) {
        Press(ScreenOf(*piece->Owner()));
        MoveTo(ScreenOf(*piece->targetTrans), 6);
        Lift();
        // A piece that was accepted can no longer be dragged, which is how a good drop is told
        // from a missed one. A miss is reported but the remaining pieces are still tried.
        EXPECT_FALSE(piece->isCanDrag);
    }
}

// Returns -1 when there is no model and 0 when the model has no entry for the key, so the two
// cases stay distinct.
int ClinicFixture::MediccareCount() const {
    auto* model = kit::QuibRoot::GetInstance<GameCenterRecordModel>();
    if (!model) return -1;
    const auto data = model->GetState();
    const auto found = data.m_RoleBehaviorData.find("key_mediccare");
    return found == data.m_RoleBehaviorData.end() ? 0 : found->second;
}

}  // namespace game::test
