#pragma once
// Registers the task machinery's behaviours and injectables, so that scenes, object templates and
// the injection contexts can name them.
namespace meta {
class Registry;
}

namespace kernel {

void RegisterTasks(meta::Registry& registry);

}  // namespace kernel
