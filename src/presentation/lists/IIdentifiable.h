#pragma once
// A list item view that knows whether it is the one with an id.
namespace presentation {

template <class TDataId>
class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    [[nodiscard]] virtual bool Identify(const TDataId& id) const = 0;
};

}  // namespace presentation
