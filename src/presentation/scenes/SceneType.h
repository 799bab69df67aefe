#pragma once
// What kind of scene a controller runs; carried as a description, consulted by nothing.
#include <cstdint>

namespace presentation {

enum class SceneType : std::int32_t {
    Technical = 0,
    Menu = 1,
    Gameplay = 2,
    Advertising = 3,
    Testing = 4
};

}  // namespace presentation
