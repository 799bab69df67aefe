#pragma once
// Lazy sequences over the transform hierarchy. Nothing is read until the caller advances, and each
// step reads the tree as it is at that moment; enumerating a sequence again starts a fresh walk.
#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace foundation {

// What every hierarchy iterator shares: the input-iterator member types and the post-increment.
template <class Derived, class V>
class HierarchyIterator {
public:
    using iterator_concept = std::input_iterator_tag;
    using value_type = V;
    using difference_type = std::ptrdiff_t;

    void operator++(int) { ++static_cast<Derived&>(*this); }
};

// The direct children in index order; the child count is read again at every step.
class ChildrenSequence {
public:
    class Iterator : public HierarchyIterator<Iterator, eng::Transform*> {
    public:
        using HierarchyIterator::operator++;

        Iterator() = default;
        explicit Iterator(eng::Transform* parent) : parent_(parent) {}
        eng::Transform* operator*() const { return parent_->GetChild(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return it.index_ >= it.parent_->ChildCount();
        }

    private:
        eng::Transform* parent_ = nullptr;
        std::size_t index_ = 0;
    };

    explicit ChildrenSequence(eng::Transform& parent) : parent_(&parent) {}
    Iterator begin() const { return Iterator(parent_); }
    std::default_sentinel_t end() const { return {}; }

private:
    eng::Transform* parent_;
};

// The subtree, walked with a stack: each step hands out the top node, and only when the caller
// moves past it are its children pushed (child 0 first). So the root comes first, then the last
// child's whole subtree, ..., then the first child's.
class SubtreeSequence {
public:
    class Iterator : public HierarchyIterator<Iterator, eng::Transform*> {
    public:
        using HierarchyIterator::operator++;

        Iterator() = default;
        explicit Iterator(eng::Transform* root) : current_(root) {}
        eng::Transform* operator*() const { return current_; }
        Iterator& operator++();
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return it.current_ == nullptr;
        }

    private:
        eng::Transform* current_ = nullptr;
        std::vector<eng::Transform*> stack_;
    };

    explicit SubtreeSequence(eng::Transform& root) : root_(&root) {}
    Iterator begin() const { return Iterator(root_); }
    std::default_sentinel_t end() const { return {}; }

private:
    eng::Transform* root_;
};

// The components of type T on every node of a subtree: nodes in the order of SubtreeSequence, and
// on each node its T components in component order, read when the walk reaches the node.
template <class T>
class ComponentsInSubtreeSequence {
public:
    class Iterator : public HierarchyIterator<Iterator, T*> {
    public:
        using HierarchyIterator<Iterator, T*>::operator++;

        Iterator() = default;
        explicit Iterator(SubtreeSequence::Iterator node) : node_(std::move(node)) { Settle(); }
        T* operator*() const { return found_[index_]; }
        Iterator& operator++() {
            ++index_;
            if (index_ == found_.size()) {
                ++node_;
                Settle();
            }
            return *this;
        }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return it.node_ == std::default_sentinel;
        }

    private:
        // Moves on to the first node (from the current one) that has a T.
        void Settle() {
            index_ = 0;
            for (; node_ != std::default_sentinel; ++node_) {
                found_ = (*node_)->Owner()->template GetComponents<T>();
                if (!found_.empty()) return;
            }
            found_.clear();
        }

        SubtreeSequence::Iterator node_;
        std::vector<T*> found_;
        std::size_t index_ = 0;
    };

    explicit ComponentsInSubtreeSequence(eng::Transform& root) : nodes_(root) {}
    Iterator begin() const { return Iterator(nodes_.begin()); }
    std::default_sentinel_t end() const { return {}; }

private:
    SubtreeSequence nodes_;
};

}  // namespace foundation
