/*
 * Keeps the selected index and the caption in step: both setters go through Set, which clamps,
 * stores, refreshes the caption and only then notifies, so a handler finds the new state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace eng {

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // With no options this is 0, so the clamp's bounds stay in order.
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    value = std::clamp(value, 0, last);
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    captionText->text =
        value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)] : "";
}

}  // namespace eng
