#pragma once
// A keeper of object references: every object given to Retain stays alive for as long as the
// retainer does. Retaining an object that is kept already changes nothing.
//
// Retainer<> keeps objects of any type; Retainer<T> is the typed form over it.
#include <algorithm>
#include <memory>
#include <vector>

namespace kernel {

template <class T = void>
class IRetainer;

template <>
class IRetainer<void> {
public:
    virtual ~IRetainer() = default;
    virtual void Retain(std::shared_ptr<const void> object) = 0;
};

template <class T>
class IRetainer : public virtual IRetainer<void> {
public:
    using IRetainer<void>::Retain;
    virtual void Retain(std::shared_ptr<T> object) = 0;
};

template <class T = void>
class Retainer;

template <>
class Retainer<void> : public virtual IRetainer<> {
public:
    void Retain(std::shared_ptr<const void> object) override {
        if (!object || Holds(object.get())) return;
        _objects.push_back(std::move(object));
    }
    size_t Count() const { return _objects.size(); }
    bool Holds(const void* object) const {
        return std::any_of(_objects.begin(), _objects.end(),
                           [object](const auto& kept) { return kept.get() == object; });
    }

private:
    std::vector<std::shared_ptr<const void>> _objects;
};

template <class T>
class Retainer : public Retainer<void>, public IRetainer<T> {
public:
    using Retainer<void>::Retain;
    void Retain(std::shared_ptr<T> object) override {
        Retainer<void>::Retain(std::shared_ptr<const void>(std::move(object)));
    }
};

}  // namespace kernel
