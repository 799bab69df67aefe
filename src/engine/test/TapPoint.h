#pragma once
// Where a player would touch a UI object: the centre of its laid-out rect, as its canvas is seen.
// The test driver and the input script both tap through this, so they agree on what a tap hits.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace eng::test {

// The screen point, or no point with `error` saying why: the object is missing or inactive, has
// no laid-out rect under a canvas, or another object is hit first there.
[[nodiscard]] std::optional<Vector2> FindTapPoint(std::string_view path, std::string& error);

}  // namespace eng::test
