#pragma once
// A choice among texts. The selected option's text is shown on its caption; choosing another
// option tells the value-changed action. The value always names an option (0 when there are
// none); replacing the options keeps it in range.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAction.h"

namespace eng {

class Dropdown : public Selectable {
public:
    UiAction<int> onValueChanged;
    Ref<Text> captionText;

    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("options", options_);
        v("value", value_);
        v("captionText", captionText);
        v("onValueChanged", onValueChanged);
    }

    const std::vector<std::string>& Options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);
    int Value() const { return value_; }
    // Clamped to the options; tells the value-changed action when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // The caption shows the selected option's text.
    void RefreshShownValue();

    void OnStarted() override { RefreshShownValue(); }

private:
    void Set(int value, bool notify);

    std::vector<std::string> options_;
    int value_ = 0;
};

}  // namespace eng
