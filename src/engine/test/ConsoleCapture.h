#pragma once
// Collects console entries while it lives, and keeps them off stderr, so tests can assert on
// exact log lines. It keeps the kinds it is asked for (all by default) whatever filter the code
// under test sets, so what a test sees never depends on the build type.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Console.h"

namespace eng::test {

class ConsoleCapture {
public:
    struct Entry {
        LogKind kind;
        std::string text;
    };

    explicit ConsoleCapture(bool quiet = true, uint32_t kinds = Console::kAllKinds);
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::vector<std::string> Texts(LogKind kind) const;
    // Entries whose text contains `fragment`, of any kind.
    int Count(std::string_view fragment) const;
    int Count(LogKind kind) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    Console::ListenerId id_;
    bool wasStderr_;
    uint32_t oldFilter_;
    uint32_t oldKept_;
};

}  // namespace eng::test
