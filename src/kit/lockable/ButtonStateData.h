#pragma once
// The item keys released by a rewarded video in this run, in memory only; the game's global data
// empties it when the releases expire.
#include <string>
#include <vector>

namespace kit {

class ButtonStateData {
public:
    static ButtonStateData& Instance();

    void AddRelease(const std::string& key);  // once
    [[nodiscard]] bool IsReleased(const std::string& key) const;
    void RemoveRelease(const std::string& key);
    void Clear() { m_ReleaseItemList.clear(); }

    std::vector<std::string> m_ReleaseItemList;
};

}  // namespace kit
