/*
 * Answers id lookups and random picks over the character configuration. Loading fills the file
 * holders, linking then builds the maps from what they read, and lookups and picks go through
 * those maps, so they find nothing before LinkParent has run. The maps hold plain pointers into
 * trees that the file holders own, so both must be dropped together.
 */
#include "kit/role/QuibAssetConfigHolder.h"

#include "engine/Console.h"
#include "engine/Random.h"
#include "kit/records/QuibData.h"

namespace role {
namespace {

constexpr const char* kCommonId = "common";

template <class T>
T* Lookup(const foundation::Dictionary<std::string, T*>& dic, const std::string& id) {
    T* const* found = dic.Find(id);
    return found ? *found : nullptr;
}

// The holder returned may have another id than the one asked for. Null is left for the case that
// "common" is absent too.
template <class T>
T* LookupOrCommon(const foundation::Dictionary<std::string, T*>& dic, const std::string& id) {
    if (T* found = Lookup(dic, id)) return found;
    return Lookup(dic, kCommonId);
}

template <class T>
std::vector<T*> Values(const foundation::Dictionary<std::string, T*>& dic) {
    std::vector<T*> values;
    for (const auto& [key, value] : dic) values.push_back(value);
    return values;
}

}  // namespace

QuibDressCategoryHolder* QuibAssetConfigHolder::GetCategoryHolder(
    const std::string& categoryId) const {
    return Lookup(categoryHolderDic_, categoryId);
}

// Searches the category's own map, so it can reach an item that the flat map left out as a repeat:
// with item "a" in categories "x" and then "y", ("y", "a") finds the second, while "a" alone finds
// the first.
QuibDressItemHolder* QuibAssetConfigHolder::GetItemHolder(const std::string& categoryId,
                                                          const std::string& itemId) const {
    const QuibDressCategoryHolder* category = GetCategoryHolder(categoryId);
    return category ? Lookup(category->ItemHolderDic(), itemId) : nullptr;
}

QuibDressItemHolder* QuibAssetConfigHolder::GetItemHolder(const std::string& itemId) const {
    return Lookup(itemHolderDic_, itemId);
}

// A repeated id gives its item again, and a skipped id leaves no gap: three ids with the second
// unknown give two items, so indexes need not match those of itemIds.
std::vector<QuibDressItemHolder*> QuibAssetConfigHolder::GetItemHolders(
    const std::vector<std::string>& itemIds) const {
    std::vector<QuibDressItemHolder*> items;
    for (const std::string& itemId : itemIds) {
        if (QuibDressItemHolder* item = GetItemHolder(itemId)) {
            items.push_back(item);
        } else {
            eng::Console::LogError("[" + ClassName() + "]->LoadItems: item id [" + itemId +
                                   "] NOT exists !");
        }
    }
    return items;
}

QuibRoleDressHolder* QuibAssetConfigHolder::GetRoleDressHolder(const std::string& dressId) const {
    return LookupOrCommon(roleDressHolderDic_, dressId);
}

QuibRoleBodyHolder* QuibAssetConfigHolder::GetRoleBodyHolder(const std::string& bodyId) const {
    return LookupOrCommon(roleBodyHolderDic_, bodyId);
}

QuibRoleHolder* QuibAssetConfigHolder::GetRoleHolder(const std::string& roleId) const {
    return LookupOrCommon(roleHolderDic_, roleId);
}

// Two draws, not one over all items, so an item's chance depends on its category's size. Given
// even draws, with categories of one and nine items the lone item comes up half the time and each
// of the others one time in eighteen.
QuibDressItemHolder* QuibAssetConfigHolder::GetRandomItemHolder() const {
    const QuibDressCategoryHolder* category =
        kit::QuibData::GetRandomItem(Values(categoryHolderDic_));
    return category ? kit::QuibData::GetRandomItem(Values(category->ItemHolderDic())) : nullptr;
}

QuibDressItemHolder* QuibAssetConfigHolder::GetRandomItemHolder(
    const std::string& categoryId) const {
    const QuibDressCategoryHolder* category = GetCategoryHolder(categoryId);
    return category ? kit::QuibData::GetRandomItem(Values(category->ItemHolderDic())) : nullptr;
}

// An unknown dressId draws from the "common" dress, because the lookup falls back before the draw.
QuibRoleDressItemHolder* QuibAssetConfigHolder::GetRoleRandomItemHolder(const std::string& dressId,
                                                                        bool onlyOwned) const {
    const QuibRoleDressHolder* dress = GetRoleDressHolder(dressId);
    return dress ? dress->GetRandomItemHolder(onlyOwned) : nullptr;
}

QuibRoleDressItemHolder* QuibAssetConfigHolder::GetRoleRandomItemHolder(
    const std::string& dressId, const std::string& categoryId, bool onlyOwned) const {
    const QuibRoleDressHolder* dress = GetRoleDressHolder(dressId);
    return dress ? dress->GetRandomItemHolder(categoryId, onlyOwned) : nullptr;
}

QuibRoleDressItemHolder* QuibAssetConfigHolder::GetRoleRandomItemHolder(
    const std::string& dressId, const std::string& sceneId, const std::string& categoryId,
    bool onlyOwned) const {
    const QuibRoleDressHolder* dress = GetRoleDressHolder(dressId);
    return dress ? dress->GetRandomItemHolder(sceneId, categoryId, onlyOwned) : nullptr;
}

std::vector<std::string> QuibAssetConfigHolder::GetRandomSuitCategoryIds(
    const std::vector<std::string>& categoryIds) const {
    std::vector<std::string> chosen;
    for (const std::string& categoryId : categoryIds) {
        const QuibDressCategoryHolder* category = GetCategoryHolder(categoryId);
        if (!category) continue;
        // A main category is taken without a draw. For another, a value of 0.3 takes it and 0.7
        // leaves it out, so the result can be empty.
        if (category->isMain || eng::Random::Value() <= 0.5f) chosen.push_back(categoryId);
    }
    return chosen;
}

// The file holders do not link what they read, so it is done here, with this root as the parent
// instead of the file holder. Linking comes before TryAdd, so a holder with a repeated id is
// linked too and is only absent from the map.
template <class TConfig, class T>
void QuibAssetConfigHolder::LinkFileHolders(const std::vector<std::unique_ptr<TConfig>>& files,
                                            Dic<T>& dic) {
    LinkSubHolders(files);
    dic.Clear();
    for (const auto& file : files) {
        T* holder = file ? file->AssetEntity() : nullptr;
        if (!holder) continue;
        holder->LinkParent(this);
        if (!dic.TryAdd(holder->id, holder)) WarnRepeatedId(holder->id);
    }
}

void QuibAssetConfigHolder::WarnRepeatedId(const std::string& id) const {
    eng::Console::LogWarning("[" + this->id + "<QuibAssetConfigHolder>]->LinkParent: id [" + id +
                             "] repeated, the first kept");
}

void QuibAssetConfigHolder::LinkParent(QuibHolderBase* parentHolder) {
    QuibAssetHolderBase::LinkParent(parentHolder);
    LinkFileHolders(categoryConfigHolders, categoryHolderDic_);
    itemHolderDic_.Clear();
    // Runs over the category map just built, so the items of a category left out as a repeat are
    // missing here too.
    for (const auto& [categoryId, category] : categoryHolderDic_)
        for (const auto& [itemId, item] : category->ItemHolderDic())
            if (!itemHolderDic_.TryAdd(itemId, item)) WarnRepeatedId(itemId);
    LinkFileHolders(roleDressConfigHolders, roleDressHolderDic_);
    LinkFileHolders(roleBodyConfigHolders, roleBodyHolderDic_);
    LinkFileHolders(roleConfigHolders, roleHolderDic_);
}

// A file holder prints its path and load state but not the holder it read, so the maps are printed
// as well. A file that failed to load shows up only in the first half.
std::string QuibAssetConfigHolder::PrintContent(const std::string& indentations) const {
    const std::string deeper = indentations + "\t";
    return QuibAssetHolderBase::PrintContent(indentations) + "\n" +
           PrintSubHolders("categoryConfigHolders", categoryConfigHolders, deeper) +
           PrintSubHolders("roleDressConfigHolders", roleDressConfigHolders, deeper) +
           PrintSubHolders("roleBodyConfigHolders", roleBodyConfigHolders, deeper) +
           PrintSubHolders("roleConfigHolders", roleConfigHolders, deeper) + "\n" +
           PrintSubHolders("CategoryHolderDic", categoryHolderDic_, deeper) +
           PrintSubHolders("RoleDressHolderDic", roleDressHolderDic_, deeper) +
           PrintSubHolders("RoleBodyHolderDic", roleBodyHolderDic_, deeper) +
           PrintSubHolders("RoleHolderDic", roleHolderDic_, deeper) + indentations;
}

void QuibAssetConfigHolder::LoadProcess() {
    LoadSubHolderAssets(categoryConfigHolders);
    LoadSubHolderAssets(roleDressConfigHolders);
    LoadSubHolderAssets(roleBodyConfigHolders);
    LoadSubHolderAssets(roleConfigHolders);
}

// Each yield waits for its whole group, so the groups follow one another while the files within a
// group can load side by side.
eng::Routine QuibAssetConfigHolder::LoadAsyncProcess() {
    co_yield LoadAsyncSubHolderAssets(categoryConfigHolders);
    co_yield LoadAsyncSubHolderAssets(roleDressConfigHolders);
    co_yield LoadAsyncSubHolderAssets(roleBodyConfigHolders);
    co_yield LoadAsyncSubHolderAssets(roleConfigHolders);
}

void QuibAssetConfigHolder::UnloadProcess() {
    // The maps point into the files' holders, which go with their files.
    categoryHolderDic_.Clear();
    itemHolderDic_.Clear();
    roleDressHolderDic_.Clear();
    roleBodyHolderDic_.Clear();
    roleHolderDic_.Clear();
    // The file holders themselves stay in their lists, so a later LoadAsset can read the files
    // again. The maps then stay empty until the next LinkParent.
    UnloadSubHolderAssets(categoryConfigHolders);
    UnloadSubHolderAssets(roleDressConfigHolders);
    UnloadSubHolderAssets(roleBodyConfigHolders);
    UnloadSubHolderAssets(roleConfigHolders);
}

}  // namespace role
