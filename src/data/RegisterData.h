#pragma once
// Registers the data store's types that content files name (the database start-up module).
namespace meta {
class Registry;
}

namespace data {

void RegisterData(meta::Registry& registry);

}  // namespace data
