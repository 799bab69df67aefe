#include "platform/ioc/Context.h"

#include <algorithm>

namespace ioc {

namespace {
Context* first = nullptr;
}  // namespace

Context::Context(meta::Registry& registry) : injection_(*this, registry), commands_(*this, injection_) {
    if (!first) {
        first = this;
        return;
    }
    root_ = first;
    first->children_.push_back(this);
    injection_.shared_ = first->injection_.shared_;
}

Context::~Context() {
    if (first == this) {
        first = nullptr;
        for (Context* child : children_) child->root_ = nullptr;
    } else if (root_) {
        root_->RemoveContext(*this);
    }
}

Context* Context::First() { return first; }

void Context::RemoveContext(Context& child) {
    if (child.root_ != this) return;
    std::erase(children_, &child);
    child.root_ = nullptr;
}

}  // namespace ioc
