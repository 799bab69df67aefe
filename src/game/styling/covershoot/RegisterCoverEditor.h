#pragma once
// The cover shoot's camera, shots, upload screen, editor and records.
namespace meta {
class Registry;
}

namespace game {

void RegisterCoverEditor(meta::Registry& registry);

}  // namespace game
