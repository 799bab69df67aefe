#pragma once
// One data-driven injection binding: the registered name of the type to bind (as a rule an
// interface), of the type that implements it, and the container's options for the entry
// ("ToSingleton", "CrossContext", "ToName" followed by the name). Maps to JSON as
// {"Bind", "To", "Options"}, the form the container consumes. A plain value: copying it copies the
// options too.
#include <string>
#include <vector>

namespace data {

struct BindingData {
    std::string Bind;
    std::string To;
    std::vector<std::string> Options;

    template <class V>
    void Fields(V& v) {
        v("Bind", Bind);
        v("To", To);
        v("Options", Options);
    }

    // "{ Bind:<Bind>, To:<To>, Options:[a,b] }"
    std::string ToString() const;
};

}  // namespace data
