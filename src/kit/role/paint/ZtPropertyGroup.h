#pragma once
// Groups of character shader properties by feature, so that a tool can tell which properties a
// material currently uses: a group's sub names are in use while its keyword is enabled.
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Material;
}

namespace role {

class ZtPropertyGroup {
public:
    explicit ZtPropertyGroup(std::string mainName) : MainName(std::move(mainName)) {}
    virtual ~ZtPropertyGroup() = default;

    // The names the material uses now; null when none.
    virtual const std::vector<std::string>* GetEnabledSubNames(
        const eng::Material& material) const = 0;

    std::string MainName;
};

// One keyword switches the whole group on.
class ZtTogglePropertyGroup : public ZtPropertyGroup {
public:
    ZtTogglePropertyGroup(std::string mainName, std::string mainKeyword,
                          std::vector<std::string> subNames);

    // The sub names while the keyword is enabled (null for a group without any).
    const std::vector<std::string>* GetEnabledSubNames(
        const eng::Material& material) const override;

    std::string MainKeyword;
    std::vector<std::string> SubNames;
};

// Several keywords, each with its own names; the first enabled one in the group's order wins.
class ZtKeywordPropertyGroup : public ZtPropertyGroup {
public:
    using KeywordNames = std::vector<std::pair<std::string, std::vector<std::string>>>;

    ZtKeywordPropertyGroup(std::string mainName, KeywordNames subNames);

    const std::vector<std::string>* GetEnabledSubNames(
        const eng::Material& material) const override;

    KeywordNames SubNames;
};

}  // namespace role
