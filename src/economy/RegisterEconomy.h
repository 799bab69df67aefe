#pragma once
namespace meta {
class Registry;
}

namespace economy {

// Registers every economy type: records, models, services, signals, commands and views.
void RegisterEconomy(meta::Registry& registry);

}  // namespace economy
