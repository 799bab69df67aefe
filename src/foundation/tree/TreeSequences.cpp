#include "foundation/tree/TreeSequences.h"

namespace foundation {

SubtreeSequence::Iterator& SubtreeSequence::Iterator::operator++() {
    for (std::size_t i = 0; i < current_->ChildCount(); ++i) stack_.push_back(current_->GetChild(i));
    if (stack_.empty()) {
        current_ = nullptr;
    } else {
        current_ = stack_.back();
        stack_.pop_back();
    }
    return *this;
}

}  // namespace foundation
