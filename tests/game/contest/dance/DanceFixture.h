#pragma once
// The dance's stroke input and prompt view over the shipped content: the rules engine running,
// the dance object ("contest_dance": stroke input, recogniser, tip view) and the dance interface
// ("UI_Dance") made as the dance makes them, and the prompt signals recorded. Drags are handed to
// the stroke input as the kit's drag signal carries them.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/test/ConsoleCapture.h"
#include "game/contest/ContestFixture.h"
#include "game/contest/dance/DrawGesturesTip.h"
#include "game/contest/dance/DrawTest.h"
#include "game/contest/dance/DrawTip.h"
#include "kit/touch/GestureSignals.h"
#include "platform/gesture/GestureRecords.h"
#include "platform/shape/PointCloudRecognizer.h"

namespace game::test {

class DanceFixture : public ContestFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The prompt's templates in the recogniser, as the dance loads them.
    void LoadTemplates(int32_t id);
    void LoadAllTemplates();
    // A drag report in the given state at the screen position.
    void Drag(gest::GestureRecognitionState state, eng::Vector2 position,
              eng::Vector2 deltaMove = {10, 0});
    // A finished stroke scoring these templates.
    static shape::Result Stroke(std::vector<std::pair<std::string, float>> scores);
    // "performance P, gesture id S" of each judgement the rules engine made.
    std::vector<std::string> Judged() const;
    // Whether the sound plays on the main layer.
    static bool Playing(const std::string& sound);
    // The active copies of a result image (its template stays inactive).
    int Effects(const eng::Image* image) const;

    eng::test::ConsoleCapture console;
    std::shared_ptr<kit::DragGestureSignal> drag;
    eng::Ref<eng::SceneObject> dance;
    eng::Ref<DrawTest> draw;
    eng::Ref<DrawTip> tip;
    eng::Ref<DrawGesturesTip> tips;
    eng::Ref<shape::PointCloudRecognizer> recognizer;
    std::vector<eng::Vector3> successes;
    int misses = 0;
    std::vector<shape::Result> strokes;
};

}  // namespace game::test
