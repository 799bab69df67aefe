#pragma once
// The answer to a runtime-permission request: (permission name, granted) pairs in order.
#include <string>
#include <utility>
#include <vector>

namespace publishing {

class PermissionRequestResult {
public:
    using Pair = std::pair<std::string, bool>;

    // One pair per index; a name without a flag is left out.
    static PermissionRequestResult Create(const std::vector<std::string>& permissions,
                                          const std::vector<bool>& granted);
    // The native answer: names and flags alternating, ";"-separated. Flags read without case
    // ("true"/"false", anything else false); a part beyond the last whole pair is ignored.
    static void Parse(const std::string& text, std::vector<std::string>& permissions,
                      std::vector<bool>& granted);

    // The first pair of that exact name; false when there is none.
    [[nodiscard]] bool IsGranted(const std::string& name) const;
    const std::vector<Pair>& Pairs() const { return pairs_; }
    // "[(name, true), (name, false)]"
    std::string ToString() const;

private:
    std::vector<Pair> pairs_;
};

}  // namespace publishing
