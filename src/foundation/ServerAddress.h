#pragma once
// A server's address as the framework configures it: ip text and port, "ip:port" as text.
#include <string>

namespace foundation {

struct ServerAddress {
    std::string ip;
    int port = 0;

    std::string ToString() const { return ip + ":" + std::to_string(port); }

    template <class V>
    void Fields(V& v) {
        v("ip", ip);
        v("port", port);
    }
};

}  // namespace foundation
