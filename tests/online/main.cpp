// The online tests' main: every layer's types up to the online services are registered before any
// test runs.
#include <gtest/gtest.h>

#include "data/RegisterData.h"
#include "economy/RegisterEconomy.h"
#include "engine/RegisterEngine.h"
#include "foundation/RegisterFoundation.h"
#include "kernel/RegisterKernel.h"
#include "meta/Registry.h"
#include "online/RegisterOnline.h"
#include "presentation/RegisterPresentation.h"
#include "publishing/RegisterPublishing.h"

int main(int argc, char** argv) {
    meta::Registry& registry = meta::Registry::Global();
    eng::RegisterEngine(registry);
    foundation::RegisterFoundation(registry);
    kernel::RegisterKernel(registry);
    data::RegisterData(registry);
    presentation::RegisterPresentation(registry);
    economy::RegisterEconomy(registry);
    publishing::RegisterPublishing(registry);
    online::RegisterOnline(registry);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
