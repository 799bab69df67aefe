#pragma once
// A small character configuration in test content: categories "base" (the skeleton, head and
// body), "hair" (Head_Hair), "top" (main, Top_Leotards; top_a covers only Top_Skin_Arm) and
// "empty"; the role dress "common" with the scenes "common" [hair_a, x, top_a] and "contest"
// [top_a, top_b (price 5, Gold)], the role dress "other"; the role body "common"; the roles
// "quib" (naming a missing dress) and "bare" (an empty object). Item models are small templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kit/role/QuibAssetConfigHolder.h"

namespace role::test {

class RoleFixture : public ::testing::Test {
protected:
    RoleFixture();

    // The root read from the default file, its files loaded and the tree linked.
    std::unique_ptr<QuibAssetConfigHolder> LoadTree() const;

    eng::test::ConsoleCapture console_;
    eng::test::TestContent content_;
    std::unique_ptr<eng::test::TestEngine> engine_;
};

}  // namespace role::test
