/*
 * Turns the native answer text into parallel lists of names and flags, and such lists into a
 * result that can be queried and printed. Parse and Create are separate steps: the bridges pass
 * the two lists around, and pairs are built only where a result object is wanted.
 */
#include "publishing/permissions/PermissionRequestResult.h"

#include <algorithm>
#include <cctype>

namespace publishing {

PermissionRequestResult PermissionRequestResult::Create(const std::vector<std::string>& permissions,
                                                        const std::vector<bool>& granted) {
    PermissionRequestResult result;
    // The shorter list sets the length, so three names with two flags give two pairs.
    const std::size_t n = std::min(permissions.size(), granted.size());
    for (std::size_t i = 0; i < n; ++i) result.pairs_.emplace_back(permissions[i], granted[i]);
    return result;
}

void PermissionRequestResult::Parse(const std::string& text, std::vector<std::string>& permissions,
                                    std::vector<bool>& granted) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        // For the last part, end is npos and substr takes the rest of the text. Empty text
        // therefore yields one empty part, which makes no pair.
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // "a;TRUE;b" splits into three parts, so n is 1: "a" is granted and "b" is ignored.
    const std::size_t n = parts.size() / 2;
    permissions.assign(n, {});
    granted.assign(n, false);
    for (std::size_t k = 0; k < n; ++k) {
        permissions[k] = parts[2 * k];
        std::string flag = parts[2 * k + 1];
        // The unsigned char parameter matters, as tolower is undefined for negative char values.
        std::transform(flag.begin(), flag.end(), flag.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        granted[k] = flag == "true";
    }
}

bool PermissionRequestResult::IsGranted(const std::string& name) const {
    const auto it = std::find_if(pairs_.begin(), pairs_.end(),
                                 [&](const Pair& pair) { return pair.first == name; });
    return it != pairs_.end() && it->second;
}

std::string PermissionRequestResult::ToString() const {
    std::string text = "[";
    for (const Pair& pair : pairs_) {
        if (text.size() > 1) text += ", ";
        text += "(" + pair.first + ", " + (pair.second ? "true" : "false") + ")";
    }
    return text + "]";
}

}  // namespace publishing
