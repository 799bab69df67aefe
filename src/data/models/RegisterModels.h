#pragma once
// Registers the framework's models and sync signals, so that the injection container can make
// them, the model records, and the holders content files name (PrefabData, StringListAsset).
// Register the engine's types first (StringListAsset derives its data asset base).
namespace meta {
class Registry;
}

namespace data {

void RegisterModels(meta::Registry& registry);

}  // namespace data
