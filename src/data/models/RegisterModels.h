#pragma once
// Registers the framework's models and sync signals, so that the injection container can make
// them, and the model records.
namespace meta {
class Registry;
}

namespace data {

void RegisterModels(meta::Registry& registry);

}  // namespace data
