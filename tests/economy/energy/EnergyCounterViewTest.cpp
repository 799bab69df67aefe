// The energy counter: the objects of a full, partly filled or empty store, the amount, and the
// countdown refreshed while shown.
#include <gtest/gtest.h>

#include "economy/ViewsFixture.h"
#include "economy/energy/EnergyCounterView.h"
#include "economy/energy/EnergyFixture.h"

namespace economytest {
namespace {

class EnergyCounter : public WithViews<Energy> {
protected:
    // The engine made after the energy fixture starts with fresh preferences.
    void SetUp() override {
        data::QxPlayerPrefs::SetValue(economy::EnergySystemService::kFirstTimerPref, 1);
    }
    economy::EnergyCounterView& MakeCounter() {
        return MakeView<economy::EnergyCounterView>([&](auto& v, eng::SceneObject& object) {
            amount = Child<eng::Text>(object, "amount");
            timer = Child<eng::Text>(object, "timer");
            v.energyCounter = eng::Ref<eng::Text>(amount);
            v.timerCounter = eng::Ref<eng::Text>(timer);
            for (auto* list : {&v.fullEnergyList, &v.partialEnergyList, &v.emptyEnergyList}) {
                objects.push_back(eng::SceneObject::Create("state", &object));
                list->push_back(eng::Ref<eng::SceneObject>(objects.back()));
            }
        });
    }
    // Which of full, partial and empty show: "F.." etc.
    std::string Shown() const {
        std::string text;
        for (const char* at = "FPE"; *at; ++at) {
            text += objects[static_cast<std::size_t>(at - "FPE")]->ActiveSelf() ? *at : '.';
        }
        return text;
    }
    eng::Text* amount = nullptr;
    eng::Text* timer = nullptr;
    std::vector<eng::SceneObject*> objects;
};

TEST_F(EnergyCounter, ShowsTheStoresStateAndCountsDownWhileShown) {
    HoldEnergy(2, clock->now - 100s);
    auto& counter = MakeCounter();
    EXPECT_EQ(amount->text, "2");
    EXPECT_EQ(Shown(), ".P.");
    EXPECT_EQ(timer->text, "3:20");
    Service().ConsumeEnergy(2);
    EXPECT_EQ(amount->text, "0");
    EXPECT_EQ(Shown(), "..E");
    Service().ChargeEnergy(5, false);
    EXPECT_EQ(Shown(), "F..");
    engine.RunSeconds(1.5f);
    EXPECT_EQ(timer->text, "Full");
    (void)counter;
}

TEST_F(EnergyCounter, AMaximumOfNoneIsEmptyAndFullAtOnceAndEndsShowingFull) {
    Parameter(economy::EnergySystemService::kMaxChargeParameter, "int", "0");
    HoldEnergy(std::nullopt, clock->now);
    MakeCounter();
    EXPECT_EQ(amount->text, "0");
    EXPECT_EQ(Shown(), "F..");
    EXPECT_EQ(timer->text, "Full");
}

}  // namespace
}  // namespace economytest
