#pragma once
namespace meta {
class Registry;
}

namespace eng {

// Canvases, rects, graphics, controls and the UI event system.
void RegisterUi(meta::Registry& registry);

}  // namespace eng
