#pragma once
// A notification the device received: its texts, its id and the data the sender attached.
#include <cstdint>
#include <map>
#include <string>

namespace publishing {

struct NotificationData {
    std::string title;
    std::string text;
    int32_t id = 0;
    std::map<std::string, std::string> userData;

    template <class V>
    void Fields(V& v) {
        v("title", title);
        v("text", text);
        v("id", id);
        v("userData", userData);
    }
};

}  // namespace publishing
