// The database and model tests read plain log lines, which the console filters out by default in
// optimised builds: every kind is shown for the whole program, whatever the build type.
#include <gtest/gtest.h>

#include "engine/Console.h"

namespace {

class AllConsoleKinds : public testing::Environment {
public:
    void SetUp() override { eng::Console::SetFilter(eng::Console::kAllKinds); }
};

[[maybe_unused]] testing::Environment* const kAllConsoleKinds =
    testing::AddGlobalTestEnvironment(new AllConsoleKinds);

}  // namespace
