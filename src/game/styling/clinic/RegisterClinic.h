#pragma once
// The clinic station's types.
namespace meta {
class Registry;
}  // namespace meta

namespace game::clinic {

void RegisterClinic(meta::Registry& registry);

}  // namespace game::clinic
