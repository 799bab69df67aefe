// An object node that tells its subscribers of every edit: Add for new members (also those a
// Merge brings), Replace when SetItem replaces one, Remove for removed members and Reset, with
// the old members, for Clear.
#pragma once

#include "foundation/json/DataObject.h"
#include "foundation/json/ObservableNode.h"

namespace foundation::json {

class ObservableDataObject final : public ObservableNode<DataObject, DataPair> {
public:
    using DataObject::Item;
    using DataObject::SetItem;
    void SetItem(std::string_view key, DataElementPtr node) override;
    void Merge(const DataElementPtr& other) override;
    using DataObject::Add;
    void Add(std::string_view key, DataElementPtr node) override;
    void Add(const DataPair& pair) override;
    void AddRange(std::span<const DataPair> pairs) override;
    using DataObject::Remove;
    bool Remove(std::string_view key) override;
    bool Remove(const DataPair& pair) override;
    void Clear() override;

private:
    // Tells of the members appended since there were the given number.
    void NotifyAddedSince(int count);
};

}  // namespace foundation::json
