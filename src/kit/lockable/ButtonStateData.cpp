#include "kit/lockable/ButtonStateData.h"

#include <algorithm>

namespace kit {

ButtonStateData& ButtonStateData::Instance() {
    static ButtonStateData* instance = new ButtonStateData();  // lives for the whole run
    return *instance;
}

void ButtonStateData::AddRelease(const std::string& key) {
    if (!IsReleased(key)) m_ReleaseItemList.push_back(key);
}

bool ButtonStateData::IsReleased(const std::string& key) const {
    return std::find(m_ReleaseItemList.begin(), m_ReleaseItemList.end(), key) !=
           m_ReleaseItemList.end();
}

void ButtonStateData::RemoveRelease(const std::string& key) { std::erase(m_ReleaseItemList, key); }

}  // namespace kit
