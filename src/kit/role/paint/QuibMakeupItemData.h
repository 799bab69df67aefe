#pragma once
// One make-up item of a category: its place in the category, its icons and the texture it puts
// on (a change category) or the pattern it paints (a paint category).
#include <string>
#include <vector>

#include "kit/role/paint/QuibMakeupTypes.h"

namespace role {

class QuibMakeupItemData {
public:
    int m_Index = 0;
    QuibMakeupCategory Category = QuibMakeupCategory::None;
    std::vector<std::string> m_IconPaths;
    std::string m_TexturePath;
};

}  // namespace role
