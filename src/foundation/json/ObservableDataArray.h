// An array node that tells its subscribers of every edit: Add for added or inserted items,
// Replace for SetItem, Remove for removed items and Reset, with the old items, for Clear.
#pragma once

#include "foundation/json/DataArray.h"
#include "foundation/json/ObservableNode.h"

namespace foundation::json {

class ObservableDataArray final : public ObservableNode<DataArray, DataElementPtr> {
public:
    using DataArray::SetItem;
    void SetItem(int index, DataElementPtr node) override;
    void Add(DataElementPtr node) override;
    void AddRange(std::span<const DataElementPtr> nodes) override;
    void Insert(int index, DataElementPtr node) override;
    void RemoveAt(int index) override;
    bool Remove(const DataElementPtr& node) override;
    void Clear() override;
};

}  // namespace foundation::json
