// The publishing tests' main: every layer's types up to publishing are registered first.
#include <gtest/gtest.h>

#include "data/RegisterData.h"
#include "economy/RegisterEconomy.h"
#include "engine/RegisterEngine.h"
#include "foundation/RegisterFoundation.h"
#include "kernel/RegisterKernel.h"
#include "kit/RegisterKit.h"
#include "meta/Registry.h"
#include "platform/RegisterPlatform.h"
#include "presentation/RegisterPresentation.h"
#include "publishing/RegisterPublishing.h"

int main(int argc, char** argv) {
    meta::Registry& registry = meta::Registry::Global();
    eng::RegisterEngine(registry);
    platform::RegisterPlatform(registry);
    foundation::RegisterFoundation(registry);
    kernel::RegisterKernel(registry);
    data::RegisterData(registry);
    presentation::RegisterPresentation(registry);
    kit::RegisterKit(registry);
    economy::RegisterEconomy(registry);
    publishing::RegisterPublishing(registry);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
