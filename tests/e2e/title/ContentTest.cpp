#include <gtest/gtest.h>

#include "engine/test/ContentCheck.h"
#include "engine/test/TestEngine.h"

namespace {

// The shipped content: every scene, resource and bundle loads without a single error, with the
// types of every library known.
TEST(Content, ShippedContentLoadsCleanly) {
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    std::string text;
    for (const auto& problem : eng::test::CheckContent()) text += problem + "\n";
    EXPECT_TRUE(text.empty()) << text;
}

}  // namespace
