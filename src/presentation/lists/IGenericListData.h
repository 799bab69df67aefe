#pragma once
// A list item view that takes the data element it was added for.
namespace presentation {

template <class TData>
class IGenericListData {
public:
    virtual ~IGenericListData() = default;
    virtual void SetData(const TData& data) = 0;
};

}  // namespace presentation
