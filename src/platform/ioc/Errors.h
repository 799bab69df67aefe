#pragma once
// The container's two error kinds. A binder error is a mistake in making bindings (a key bound
// twice, a bad runtime option); an injection error is a request the bindings cannot answer (an
// unbound key, an unknown or unregistered type, a type that does not implement its key).
#include <stdexcept>
#include <string>

namespace ioc {

class BinderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ioc
