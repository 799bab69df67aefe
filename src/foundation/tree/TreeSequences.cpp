#include "foundation/tree/TreeSequences.h"

#include <ranges>

namespace foundation {

SubtreeSequence::Iterator& SubtreeSequence::Iterator::operator++() {
    for (std::size_t i = 0; i < current_->ChildCount(); ++i)
        stack_.push_back(current_->GetChild(i));
    if (stack_.empty()) {
        current_ = nullptr;
    } else {
        current_ = stack_.back();
        stack_.pop_back();
    }
    return *this;
}

}  // namespace foundation

// The sequences serve wherever a range is asked for (the enumerable extensions, range-for).
static_assert(std::ranges::input_range<foundation::ChildrenSequence>);
static_assert(std::ranges::input_range<foundation::SubtreeSequence>);
static_assert(std::ranges::input_range<foundation::ComponentsInSubtreeSequence<eng::Component>>);
