#pragma once
// The list view of one suite: a row per case under `layout` and a close button. A press on a row
// checks the case's preconditions in order (the first unmet one is shown, magenta, and nothing
// runs), else runs the case's action; every result that comes back colours its row. A row that
// is gone by the time a late result comes drops the result.
#include <memory>

#include "devtools/suites/TestCase.h"
#include "devtools/suites/TestCaseView.h"
#include "devtools/suites/TestSuite.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "presentation/modals/BaseModalView.h"
#include "presentation/modals/IModalDataReceiver.h"

namespace devtools {

class TestSuiteView : public presentation::BaseModalView,
                      public presentation::IModalDataReceiver<std::shared_ptr<TestSuite>> {
public:
    static constexpr const char* kRowTemplate = "Debug/TestSuites/DebugTest";

    eng::Ref<eng::SceneObject> layout;
    eng::Ref<eng::Button> closeButton;

    template <class V>
    void Fields(V& v) {
        v("layout", layout);
        v("closeButton", closeButton);
    }

    void SetData(const std::shared_ptr<TestSuite>& suite) override { _testSuite = suite; }
    TestSuite* Suite() const { return _testSuite.get(); }
    // Makes a row for every case, in order.
    void LoadTestCaseViews();
    void OnTestClicked(const std::shared_ptr<TestCase>& testCase, eng::Ref<TestCaseView> row);
    static void HandleTestResult(const TestCaseResult& result, TestCaseView* rowView);

    // The mark's colour for a result; other codes keep the colour.
    static constexpr eng::Color kSuccess{0, 1, 0, 1};
    static constexpr eng::Color kFailure{1, 0, 0, 1};
    static constexpr eng::Color kCannotArrange{1, 0, 1, 1};
    static constexpr eng::Color kInconclusive{1, 235.0f / 255, 4.0f / 255, 1};

protected:
    void OnModalOpenComplete() override;

private:
    void PlaceInLayout(eng::SceneObject& row) const;
    void SetupTest(const std::shared_ptr<TestCase>& testCase, TestCaseView& row);

    std::shared_ptr<TestSuite> _testSuite;
    bool loaded_ = false;
};

}  // namespace devtools
