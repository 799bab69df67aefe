#pragma once
// A lazily sorted view of a sequence to which further sort keys can be chained:
//   auto byAge = OrderedEnumerable<Person>::OrderBy(people, &Person::age);
//   auto view = OrderedEnumerable<Person>::ThenByDescending(byAge, &Person::name);
// Every walk (begin()) copies the source afresh and sorts the copy, so a change to the source shows
// in the next walk but not in one under way. The sort is stable: elements whose keys all compare
// equal keep their source order. Key selectors run at every comparison. The view refers to its
// source, which must outlive it.
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace foundation {

// The key type's own ordering as a three-way comparison.
struct DefaultKeyComparer {
    template <class K>
    int operator()(const K& a, const K& b) const {
        return a < b ? -1 : b < a ? 1 : 0;
    }
};

template <class TElement>
class OrderedEnumerable {
public:
    using Comparison = std::function<int(const TElement&, const TElement&)>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TElement;
        using difference_type = std::ptrdiff_t;
        using pointer = const TElement*;
        using reference = const TElement&;

        iterator() = default;
        explicit iterator(std::shared_ptr<std::vector<TElement>> list) : list_(std::move(list)) {}
        reference operator*() const { return (*list_)[at_]; }
        pointer operator->() const { return &(*list_)[at_]; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        void operator++(int) { ++at_; }
        // Compared with end(), an iterator ends after its last element.
        friend bool operator==(const iterator& a, const iterator& b) {
            return a.Done() && b.Done();
        }

    private:
        bool Done() const { return !list_ || at_ >= list_->size(); }
        std::shared_ptr<std::vector<TElement>> list_;
        std::size_t at_ = 0;
    };

    // A view of `source` sorted by a first key.
    template <class Source, class KeySelector>
    static OrderedEnumerable OrderBy(const Source& source, KeySelector keySelector) {
        return FromSource(source).CreateOrderedEnumerable(std::move(keySelector),
                                                          DefaultKeyComparer(), false);
    }
    template <class Source, class KeySelector>
    static OrderedEnumerable OrderByDescending(const Source& source, KeySelector keySelector) {
        return FromSource(source).CreateOrderedEnumerable(std::move(keySelector),
                                                          DefaultKeyComparer(), true);
    }
    // The view reads its source at every walk, so a temporary source would be gone by then.
    template <class Source, class KeySelector>
    static OrderedEnumerable OrderBy(const Source&& source, KeySelector keySelector) = delete;
    template <class Source, class KeySelector>
    static OrderedEnumerable OrderByDescending(const Source&& source,
                                               KeySelector keySelector) = delete;

    // A view over the same source whose ties under this view's comparison are broken by the key.
    template <class KeySelector, class KeyComparer>
    OrderedEnumerable CreateOrderedEnumerable(KeySelector keySelector, KeyComparer keyComparer,
                                              bool descending) const {
        Comparison previous = comparison_;
        Comparison next = [previous, keySelector, keyComparer, descending](const TElement& a,
                                                                           const TElement& b) {
            if (const int first = previous(a, b); first != 0) return first;
            const auto keyA = std::invoke(keySelector, a);
            const auto keyB = std::invoke(keySelector, b);
            return descending ? keyComparer(keyB, keyA) : keyComparer(keyA, keyB);
        };
        return OrderedEnumerable(source_, std::move(next));
    }

    template <class KeySelector>
    static OrderedEnumerable ThenBy(const OrderedEnumerable& source, KeySelector keySelector) {
        return source.CreateOrderedEnumerable(std::move(keySelector), DefaultKeyComparer(), false);
    }
    template <class KeySelector>
    static OrderedEnumerable ThenByDescending(const OrderedEnumerable& source,
                                              KeySelector keySelector) {
        return source.CreateOrderedEnumerable(std::move(keySelector), DefaultKeyComparer(), true);
    }

    iterator begin() const {
        auto list = std::make_shared<std::vector<TElement>>(source_());
        std::stable_sort(list->begin(), list->end(), [this](const TElement& a, const TElement& b) {
            return comparison_(a, b) < 0;
        });
        return iterator(std::move(list));
    }
    iterator end() const { return iterator(); }

private:
    using Snapshot = std::function<std::vector<TElement>()>;

    OrderedEnumerable(Snapshot source, Comparison comparison)
        : source_(std::move(source)), comparison_(std::move(comparison)) {}

    template <class Source>
    static OrderedEnumerable FromSource(const Source& source) {
        Snapshot snapshot = [&source] {
            return std::vector<TElement>(std::begin(source), std::end(source));
        };
        return OrderedEnumerable(std::move(snapshot),
                                 [](const TElement&, const TElement&) { return 0; });
    }

    Snapshot source_;
    Comparison comparison_;
};

}  // namespace foundation
