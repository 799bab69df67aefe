// The age popup from its shipped template: the fresh roller, taps that end drags, and what OK,
// skip and the back key save.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/App.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/TapPoint.h"
#include "engine/ui/Graphic.h"
#include "kernel/interfaces/IAudience.h"
#include "kernel/interfaces/IGameClock.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kit/KitFixture.h"
#include "kit/agegate/GameAgeGateManagerView.h"
#include "kit/core/QuibRoot.h"
#include "presentation/modals/AppModalHandle.h"

namespace kit::test {
namespace {

using eng::PathOf;

// Pins today to 1 June 2035, so the birth year expected from a saved age is plain arithmetic: age
// 13 gives 2022.
class FixedYear : public kernel::IGameClock {
public:
    kernel::LocalDateTime GetLocalTime() const override {
        const std::chrono::local_days day{std::chrono::year{2035} / 6 / 1};
        return kernel::LocalDateTime{day.time_since_epoch()};
    }
    std::optional<kernel::LocalDateTime> ParseTime(const std::string&) const override { return {}; }
    std::string ToServerString(kernel::LocalDateTime) const override { return {}; }
    kernel::LocalDateTime GetDateStart(kernel::LocalDateTime value) const override { return value; }
};

// Keeps the last birth year it was handed. An empty optional means SetBirthYear never ran, which
// the quit cases rely on.
struct Audience : kernel::IAudience {
    std::optional<int> birthYear;
    void SetBirthYear(int year) override { birthYear = year; }
    int GetAge() override { return -1; }
    kernel::YOXAAudienceMode GetAudienceMode() override {
        return kernel::YOXAAudienceMode::MIXED_UNKNOWN;
    }
};

// Records what the popup saves. Until SetAgeGateAge runs, age is empty and skip is false, which is
// exactly what a case that saves nothing expects.
struct GamesService : kernel::IGcGpgsService {
    std::optional<int32_t> age;
    bool skip = false;
    void SetAgeGateAge(int32_t value, bool skipped) override {
        age = value;
        skip = skipped;
    }
    void ShowAgeGatePopup() override {}
    bool AgeGateAgeSelected() const override { return age.has_value(); }
    bool IsGcGpgsAllowed() const override { return false; }
    void ShowLeaderboard() override {}
    void ShowAchievements() override {}
    void SetLeaderboardScoreByName(const std::string&, int32_t) override {}
    void SetAchievementProgressByName(const std::string&, int32_t) override {}
};

class AgeGate : public KitFixture {
protected:
    AgeGate() {
        Boot();
        // The doubles are in place before the template is instantiated, so the popup can only meet
        // them and not some earlier binding. They are members, so they already exist when this
        // body runs.
        QuibRoot::BindValue<kernel::IAudience>(&audience);
        QuibRoot::BindValue<kernel::IGameClock>(&clock);
        kernel::IGcGpgsService::Install(&games);
        QuibRoot::GetInstance<QuibPopupClosedSignal>()->AddListener(
            [this](const std::string& key) { closed.push_back(key); });
        // The shipped template, opened as the games-service wrapper opens it.
        const auto shipped = std::static_pointer_cast<eng::ObjectTemplate>(
            eng::ObjectTemplate::Load({std::filesystem::path(GLIMMER_CONTENT_DIR) /
                                           "Resources/GameAgeGatePopup.tmpl.json",
                                       "GameAgeGatePopup",
                                       "GameAgeGatePopup",
                                       {}}));
        // A constructor cannot use a fatal assertion, so a failed load just leaves popup null, and
        // the first test checks for that.
        if (!shipped) return;
        eng::SceneObject* object = eng::Instantiate(*shipped);
        auto handle = std::make_shared<presentation::AppModalHandle<>>(object);
        handle->SetMaskType(kernel::IModalMaskType::NonMasked);
        modals->Add(handle, true, false);
        popup = object->GetComponent<GameAgeGateManagerView>();
        engine.RunSeconds(1);  // shown
    }
    // Runs before the members are destroyed, so the installed pointer to games is cleared while
    // games still exists.
    ~AgeGate() override { kernel::IGcGpgsService::Install(nullptr); }

    // The path is relative to the popup's own object. Inactive objects are found too, which the
    // check on the hidden AgeItem needs; an unknown path gives null.
    eng::SceneObject* Find(const std::string& relative) const {
        eng::Transform* found = popup->Owner()->GetTransform().Find(relative);
        return found ? found->Owner() : nullptr;
    }
    // False when the path finds nothing as well as when the engine reports that the tap failed.
    [[nodiscard]] bool Tap(const std::string& relative) {
        eng::SceneObject* object = Find(relative);
        return object && engine.TapObject(PathOf(*object));
    }
    // Taps the arrow once per row and waits for the roller to settle.
    void MoveRows(int down) {
        // The sign picks the arrow: 13 taps Down thirteen times, -13 taps Up thirteen times, and 0
        // taps nothing. The wait for the roller comes once, after the whole batch.
        for (int i = 0; i < std::abs(down); ++i)
            ASSERT_TRUE(Tap(down > 0 ? "Panel/Content/Down" : "Panel/Content/Up"));
        ASSERT_TRUE(engine.RunUntil([this] { return !popup->Roller().Scrolling(); }, 300));
        // One more frame after the roller stops, so the view has updated before callers read
        // curAge and the buttons.
        engine.RunFrames(1);
    }
    // A missing object counts as not shown.
    bool Shown(const std::string& relative) const {
        eng::SceneObject* object = Find(relative);
        return object && object->ActiveInHierarchy();
    }

    Audience audience;
    FixedYear clock;
    GamesService games;
    std::vector<std::string> closed;
    GameAgeGateManagerView* popup = nullptr;
};

TEST_F(AgeGate, AFreshPopupCentresThePlaceholderWithOkHidden) {
    ASSERT_NE(popup, nullptr);
    const auto& rows = popup->ageGateItemList();
    // The placeholder plus ages 1 to 99. A row's index therefore equals its age, while the object
    // names count from one, so row 0 is AgeItem_1.
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[0]->targetAge, -1);
    EXPECT_EQ(rows[0]->Owner()->GetComponentInChildren<eng::Text>()->text, "--");
    EXPECT_EQ(rows[0]->Owner()->Name(), "AgeItem_1");
    EXPECT_EQ(rows[13]->Owner()->GetComponentInChildren<eng::Text>()->text, "13");
    EXPECT_EQ(rows[99]->Owner()->GetComponentInChildren<eng::Text>()->text, "99+");
    EXPECT_FALSE(Find("Panel/List/AgeItem")->ActiveSelf());
    EXPECT_TRUE(Shown("Panel/Content/DisableOK"));
    EXPECT_FALSE(Shown("Panel/Content/OK"));
    // The centred row is drawn large and opaque, its neighbour smaller and faded.
    const eng::Text* centre = rows[0]->Owner()->GetComponentInChildren<eng::Text>();
    const eng::Text* next = rows[1]->Owner()->GetComponentInChildren<eng::Text>();
    EXPECT_FLOAT_EQ(centre->Owner()->GetTransform().LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(centre->color.a, 1);
    // The neighbour sits a full row from the centre, where the roller's blend reaches 1 and the
    // scale has dropped from 1.1 to 0.9.
    EXPECT_FLOAT_EQ(next->Owner()->GetTransform().LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(next->color.a, 0.5f);

    MoveRows(13);
    EXPECT_EQ(popup->curAge, 13);
    EXPECT_TRUE(Shown("Panel/Content/OK"));
    EXPECT_FALSE(Shown("Panel/Content/DisableOK"));
    MoveRows(-13);  // back to the placeholder: no age, no OK
    EXPECT_EQ(popup->curAge, -1);
    EXPECT_FALSE(Shown("Panel/Content/OK"));
    EXPECT_TRUE(Shown("Panel/Content/DisableOK"));
}

TEST_F(AgeGate, ATapOnARowBringsItToTheCentreButATapEndingADragDoesNot) {
    GameAgeGateDragView& row = *popup->ageGateItemList()[2];
    // The flags replay the order of events. A release on the row sends its click before the drag
    // ends, and that click must not count. A release elsewhere sends none, so the next tap must
    // count again.
    struct Case {
        const char* what;
        bool drag;
        bool clickBeforeEnd;
        bool clickAfter;
        int clicks;
    };
    const Case cases[] = {
        {"a plain tap", false, false, true, 1},
        {"a drag released on the row", true, true, false, 0},
        {"a drag released off the row, then a tap", true, false, true, 1},
    };
    for (const Case& c : cases) {
        int clicks = 0;
        // The address of clicks is the listener's key, so the removal below takes off this
        // listener alone. It has to go each round, because the lambda refers to a local that is
        // about to end.
        row.onClickSignal.AddListener([&](eng::SceneObject*) { ++clicks; }, &clicks);
        const eng::PointerEvent event;
        if (c.drag) row.OnBeginDrag(event);
        if (c.clickBeforeEnd) row.OnPointerClick(event);
        if (c.drag) row.OnEndDrag(event);
        if (c.clickAfter) row.OnPointerClick(event);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        row.onClickSignal.RemoveListeners(&clicks);
    }
    // No frame runs inside the loop, so the counted taps only request the scroll; it plays out
    // here.
    engine.RunSeconds(2);
    EXPECT_EQ(popup->curAge, 2);  // the taps that counted scrolled to the row
}

enum class Leave { Ok, Skip, Back };

// An empty saved means that neither double may be called. With closes false, the test expects a
// quit request and no closed signal.
struct SaveCase {
    const char* what;
    int rowsDown;
    Leave leave;
    std::optional<int> saved;
    bool skip;
    bool closes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in SaveCase's namespace.
// Failures then show the case's name.
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.what; }

class AgeGateSaving : public AgeGate, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(AgeGateSaving, SavesTheChosenAgeOrQuits) {
    const SaveCase& c = GetParam();
    MoveRows(c.rowsDown);
    switch (c.leave) {
        case Leave::Ok:
            ASSERT_TRUE(Tap("Panel/Content/OK"));
            break;
        case Leave::Skip:
            ASSERT_TRUE(Tap("Panel/Content/Skip"));
            break;
        case Leave::Back:
            engine.PressBack();
            engine.RunFrames(1);
            break;
    }
    // Gives the popup time to finish closing before the closed signal and the quit flag are read.
    engine.RunSeconds(1);
    EXPECT_EQ(games.age, c.saved);
    EXPECT_EQ(games.skip, c.skip);
    if (c.saved) {
        // For the skip case this is 2035 - 11 = 2024, so the stored default age sets the birth
        // year too, not the row at the centre.
        EXPECT_EQ(audience.birthYear, 2035 - *c.saved);
    } else {
        EXPECT_FALSE(audience.birthYear.has_value());
    }
    // Compares the whole list, so a second closed signal for the same popup would fail as well.
    EXPECT_EQ(closed,
              c.closes ? std::vector<std::string>{"GameAgeGatePopup"} : std::vector<std::string>{});
    EXPECT_EQ(eng::App::QuitRequested(), !c.closes);
}

// Back at 12 and at 13 mark both sides of the age limit: one quits, the other saves as OK does.
// Skip starts from row 20 to show that the centred age is ignored and 11 is stored.
INSTANTIATE_TEST_SUITE_P(
    AgeGate, AgeGateSaving,
    ::testing::Values(SaveCase{"ok at 13", 13, Leave::Ok, 13, false, true},
                      SaveCase{"skip stores the default age", 20, Leave::Skip, 11, true, true},
                      SaveCase{
                          "back at 12 quits and saves nothing", 12, Leave::Back, {}, false, false},
                      SaveCase{"back at 13 saves and closes", 13, Leave::Back, 13, false, true},
                      SaveCase{"back on a fresh popup quits", 0, Leave::Back, {}, false, false}));

}  // namespace
}  // namespace kit::test
