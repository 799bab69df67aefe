#pragma once
// Registers the engine types that content files and other libraries name: the component and
// behaviour bases (record them as the base of your components, so that scene files can make
// them: registry.Type<MyView>().Base<eng::Behaviour>()) and the data asset base.
namespace meta {
class Registry;
}

namespace eng {

void RegisterEngine(meta::Registry& registry);

}  // namespace eng
