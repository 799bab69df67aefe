#pragma once
// Registers the data store's types: the database start-up module, the model bases' records and
// the framework's own models.
namespace meta {
class Registry;
}

namespace data {

void RegisterData(meta::Registry& registry);

}  // namespace data
