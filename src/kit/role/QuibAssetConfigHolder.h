#pragma once
// The root of the character configuration: the files of the dress categories, role dresses, role
// bodies and roles it names, and, once linked, their holders by id. Role, role dress and role
// body lookups of an id that no file has fall back to the holder with id "common".
#include <memory>
#include <string>
#include <vector>

#include "foundation/Dictionary.h"
#include "kit/role/QuibAssetHolder.h"
#include "kit/role/QuibDressCategoryHolder.h"
#include "kit/role/QuibRoleBodyHolder.h"
#include "kit/role/QuibRoleDressHolder.h"
#include "kit/role/QuibRoleHolder.h"

namespace role {

class QuibDressCategoryConfigHolder : public QuibAssetJsonHolder<QuibDressCategoryHolder> {};
class QuibRoleDressConfigHolder : public QuibAssetJsonHolder<QuibRoleDressHolder> {};
class QuibRoleBodyConfigHolder : public QuibAssetJsonHolder<QuibRoleBodyHolder> {};
class QuibRoleConfigHolder : public QuibAssetJsonHolder<QuibRoleHolder> {};

class QuibAssetConfigHolder : public QuibAssetHolderBase {
public:
    template <class T>
    using Dic = foundation::Dictionary<std::string, T*>;

    std::vector<std::unique_ptr<QuibDressCategoryConfigHolder>> categoryConfigHolders;
    std::vector<std::unique_ptr<QuibRoleDressConfigHolder>> roleDressConfigHolders;
    std::vector<std::unique_ptr<QuibRoleBodyConfigHolder>> roleBodyConfigHolders;
    std::vector<std::unique_ptr<QuibRoleConfigHolder>> roleConfigHolders;

    template <class V>
    void Fields(V& v) {
        QuibAssetHolderBase::Fields(v);
        v("categoryConfigHolders", categoryConfigHolders);
        v("roleDressConfigHolders", roleDressConfigHolders);
        v("roleBodyConfigHolders", roleBodyConfigHolders);
        v("roleConfigHolders", roleConfigHolders);
    }

    // Filled when linked, in the order of the files (items: categories, then their items).
    const Dic<QuibDressCategoryHolder>& CategoryHolderDic() const { return categoryHolderDic_; }
    const Dic<QuibDressItemHolder>& ItemHolderDic() const { return itemHolderDic_; }
    const Dic<QuibRoleDressHolder>& RoleDressHolderDic() const { return roleDressHolderDic_; }
    const Dic<QuibRoleBodyHolder>& RoleBodyHolderDic() const { return roleBodyHolderDic_; }
    const Dic<QuibRoleHolder>& RoleHolderDic() const { return roleHolderDic_; }

    QuibDressCategoryHolder* GetCategoryHolder(const std::string& categoryId) const;
    QuibDressItemHolder* GetItemHolder(const std::string& categoryId,
                                       const std::string& itemId) const;
    QuibDressItemHolder* GetItemHolder(const std::string& itemId) const;
    // The items in the order of the ids; unknown ids are logged and skipped.
    std::vector<QuibDressItemHolder*> GetItemHolders(const std::vector<std::string>& itemIds) const;
    QuibRoleDressHolder* GetRoleDressHolder(const std::string& dressId) const;
    QuibRoleBodyHolder* GetRoleBodyHolder(const std::string& bodyId) const;
    QuibRoleHolder* GetRoleHolder(const std::string& roleId) const;

    // A random category, then a random item of it (null when that category is empty).
    QuibDressItemHolder* GetRandomItemHolder() const;
    QuibDressItemHolder* GetRandomItemHolder(const std::string& categoryId) const;
    QuibRoleDressItemHolder* GetRoleRandomItemHolder(const std::string& dressId,
                                                     bool onlyOwned) const;
    QuibRoleDressItemHolder* GetRoleRandomItemHolder(const std::string& dressId,
                                                     const std::string& categoryId,
                                                     bool onlyOwned) const;
    QuibRoleDressItemHolder* GetRoleRandomItemHolder(const std::string& dressId,
                                                     const std::string& sceneId,
                                                     const std::string& categoryId,
                                                     bool onlyOwned) const;
    // Main categories always; every other category with probability one half; an id that names
    // no category never.
    std::vector<std::string> GetRandomSuitCategoryIds(
        const std::vector<std::string>& categoryIds) const;

    // Links the files' holders (categories, role dresses, role bodies, then roles, which resolve
    // their dress and body) and builds the maps afresh; files that were not read are left out.
    void LinkParent(QuibHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

protected:
    // Reads the named files, without loading any model, material or sprite.
    void LoadProcess() override;
    eng::Routine LoadAsyncProcess() override;
    // Drops the files' holders and the maps into them.
    void UnloadProcess() override;

private:
    // Lookups keep the first holder of an id; a later one is warned about and left out.
    void WarnRepeatedId(const std::string& id) const;
    template <class TConfig, class T>
    void LinkFileHolders(const std::vector<std::unique_ptr<TConfig>>& files, Dic<T>& dic);

    Dic<QuibDressCategoryHolder> categoryHolderDic_;
    Dic<QuibDressItemHolder> itemHolderDic_;
    Dic<QuibRoleDressHolder> roleDressHolderDic_;
    Dic<QuibRoleBodyHolder> roleBodyHolderDic_;
    Dic<QuibRoleHolder> roleHolderDic_;
};

}  // namespace role
