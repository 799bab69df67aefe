#pragma once
// Names of types known only at run time (the dynamic type of an object), for log lines about
// types that are not registered.
#include <string>
#include <typeindex>

namespace meta {

// "game::Foo<int>" as the compiler spells it.
std::string RuntimeFullName(std::type_index type);
// "Foo<int>".
std::string RuntimeShortName(std::type_index type);

}  // namespace meta
