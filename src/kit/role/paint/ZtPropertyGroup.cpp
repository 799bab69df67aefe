/*
 * Answers which property names a material uses by testing its keywords, handing out pointers into
 * the group's own lists, so a result is valid only while the group lives unchanged.
 */
#include "kit/role/paint/ZtPropertyGroup.h"

#include "engine/gfx/Material.h"

namespace role {

ZtTogglePropertyGroup::ZtTogglePropertyGroup(std::string mainName, std::string mainKeyword,
                                             std::vector<std::string> subNames)
    : ZtPropertyGroup(std::move(mainName)),
      MainKeyword(std::move(mainKeyword)),
      SubNames(std::move(subNames)) {}

const std::vector<std::string>* ZtTogglePropertyGroup::GetEnabledSubNames(
    const eng::Material& material) const {
    if (SubNames.empty() || !material.IsKeywordEnabled(MainKeyword)) return nullptr;
    return &SubNames;
}

ZtKeywordPropertyGroup::ZtKeywordPropertyGroup(std::string mainName, KeywordNames subNames)
    : ZtPropertyGroup(std::move(mainName)), SubNames(std::move(subNames)) {}

const std::vector<std::string>* ZtKeywordPropertyGroup::GetEnabledSubNames(
    const eng::Material& material) const {
    // Bound by reference, so the returned address is that of the stored list. An enabled keyword
    // with an empty list yields an empty list, not null.
    for (const auto& [keyword, names] : SubNames)
        if (material.IsKeywordEnabled(keyword)) return &names;
    return nullptr;
}

}  // namespace role
