#pragma once
// The rows of a suite's list view, as the panel makes it, and what they show.
#include <string>
#include <vector>

#include "devtools/suites/TestCaseView.h"
#include "devtools/suites/TestSuiteView.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace devtoolstest {

inline std::vector<devtools::TestCaseView*> Rows(const eng::SceneObject* list) {
    if (!list) return {};
    return list->GetComponentsInChildren<devtools::TestCaseView>(true);
}

inline std::string ButtonText(const devtools::TestCaseView& row) {
    return row.ActButton->Owner()->GetComponentInChildren<eng::Text>(true)->text;
}

inline void Press(devtools::TestCaseView& row) { row.ActButton->onClick.Invoke(); }

// The colour's name, or "grey" for a row with no result yet.
inline std::string Mark(const devtools::TestCaseView& row) {
    using devtools::TestSuiteView;
    const eng::Color color = row.resultImage->color;
    if (color == TestSuiteView::kSuccess) return "green";
    if (color == TestSuiteView::kFailure) return "red";
    if (color == TestSuiteView::kCannotArrange) return "magenta";
    if (color == TestSuiteView::kInconclusive) return "yellow";
    return "grey";
}

// "<mark> <details>", what a row tells the person holding the device.
inline std::string Shown(const devtools::TestCaseView& row) {
    return Mark(row) + " " + row.details->text;
}

}  // namespace devtoolstest
