#pragma once
// Keepers of strong references: a retainer keeps every object handed to it alive for as long as
// it lives itself, each object once. Retainer<> keeps objects of any type (the kernel's tasks and
// routines use it); Retainer<TObject> is its typed face.
#include <algorithm>
#include <memory>
#include <vector>

namespace foundation {

template <class TObject = void>
class IRetainer {
public:
    virtual ~IRetainer() = default;
    virtual void Retain(std::shared_ptr<TObject> object) = 0;
};

template <class TObject = void>
class Retainer;

template <>
class Retainer<void> : public IRetainer<void> {
public:
    // Keeps the object unless it is kept already; nothing is ever let go before the retainer.
    void Retain(std::shared_ptr<void> object) override {
        if (!object) return;
        const bool kept =
            std::any_of(objects_.begin(), objects_.end(),
                        [&](const std::shared_ptr<void>& o) { return o.get() == object.get(); });
        if (!kept) objects_.push_back(std::move(object));
    }
    std::size_t Count() const { return objects_.size(); }

private:
    std::vector<std::shared_ptr<void>> objects_;
};

template <class TObject>
class Retainer : public Retainer<void>, public IRetainer<TObject> {
public:
    using Retainer<void>::Retain;
    void Retain(std::shared_ptr<TObject> object) override {
        Retainer<void>::Retain(std::move(object));
    }
};

}  // namespace foundation
