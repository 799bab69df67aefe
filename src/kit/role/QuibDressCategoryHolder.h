#pragma once
// A dress category: its catalogue items in file order, looked up by item id once linked. Main
// categories are always part of a random suit.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Dictionary.h"
#include "kit/role/QuibDressItemHolder.h"

namespace role {

class QuibDressCategoryHolder : public QuibAssetHolderBase {
public:
    bool isMain = false;
    std::vector<std::unique_ptr<QuibDressItemHolder>> itemHolders;

    template <class V>
    void Fields(V& v) {
        QuibAssetHolderBase::Fields(v);
        v("isMain", isMain);
        v("itemHolders", itemHolders);
    }

    const foundation::Dictionary<std::string, QuibDressItemHolder*>& ItemHolderDic() const {
        return itemHolderDic_;
    }

    void LinkParent(QuibHolderBase* parentHolder) override;
    std::string PrintContent(const std::string& indentations) const override;

protected:
    void LoadProcess() override { LoadSubHolderAssets(itemHolders); }
    eng::Routine LoadAsyncProcess() override { return LoadAsyncSubHolderAssets(itemHolders); }
    void UnloadProcess() override { UnloadSubHolderAssets(itemHolders); }

private:
    foundation::Dictionary<std::string, QuibDressItemHolder*> itemHolderDic_;
};

}  // namespace role
