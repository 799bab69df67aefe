#pragma once
// The game's title, a record of the kernel's editor configuration.
#include <string>

namespace kernel {

struct GameIdentity {
    std::string title;

    template <class V>
    void Fields(V& v) {
        v("title", title);
    }
};

}  // namespace kernel
