#pragma once
// The game booted from a copy of the shipped content into the contest scene: the shipped one, or
// a test scene over the scene table's ContestSceneModule with a scene manager (back to the title)
// and the objects a test gives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/test/LogCapture.h"

namespace e2e {

// Drags the object at `from` onto the screen point of the object at `to`.
[[nodiscard]] bool DragOnto(eng::test::TestEngine& engine, const std::string& from,
                            const std::string& to);

class ContestSceneFixture : public ::testing::Test {
protected:
    // The shipped scenes.
    ContestSceneFixture();
    // `objects`: the scene's objects after the manager, as JSON object texts joined by commas.
    explicit ContestSceneFixture(std::string_view objects);
    ~ContestSceneFixture() override;

    // Boots the game (GameBoot.h) and enters the contest scene; then steps frames until `ready`
    // holds with touch on (a test failure when either never comes).
    void BootIntoContest(const std::function<bool()>& ready);
    // Drags the object at `from` onto the screen point of the object at `to`.
    [[nodiscard]] bool DragOnto(const std::string& from, const std::string& to);

    foundation::test::LoggerSandbox sandbox;
    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    eng::test::TempFolder data;
    std::unique_ptr<eng::test::TestEngine> engine;
};

}  // namespace e2e
