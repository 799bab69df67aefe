/*
 * Builds one row per case of a suite and turns a press on a row's button into a run of that case.
 * Control goes from LoadTestCaseViews through PlaceInLayout and SetupTest, and later, by the
 * button's listener, through OnTestClicked to HandleTestResult. The suite has to be set before the
 * rows are built. Listeners hold engine references and test them when they fire, since the view or
 * a row may be gone by then.
 */
#include "devtools/suites/TestSuiteView.h"

#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"

namespace devtools {

void TestSuiteView::OnModalOpenComplete() {
    BaseModalView::OnModalOpenComplete();
    LoadTestCaseViews();
}

void TestSuiteView::LoadTestCaseViews() {
    // The panel builds the rows itself; a view opened by the modal system builds them when its
    // opening completes. Either way only once.
    if (loaded_) return;
    // Set before the suite is looked at, so a call with no suite still uses up the single load,
    // and a suite set afterwards gets no rows.
    loaded_ = true;
    if (closeButton) {
        eng::Ref<TestSuiteView> self(this);
        closeButton->onClick.AddListener([self] {
            if (self) self->CloseModalView();
        });
    }
    if (!_testSuite) return;
    const auto rowTemplate = eng::Resources::Load<eng::ObjectTemplate>(kRowTemplate);
    if (!rowTemplate) {
        eng::Console::LogWarning(std::string("TestSuiteView: no row template \"") + kRowTemplate +
                                 "\"; the suite shows no cases");
        return;
    }
    for (const std::shared_ptr<TestCase>& testCase : _testSuite->tests) {
        eng::SceneObject* row = eng::Instantiate(*rowTemplate);
        if (!row) continue;
        PlaceInLayout(*row);
        if (auto* rowView = row->GetComponent<TestCaseView>()) SetupTest(testCase, *rowView);
    }
}

void TestSuiteView::PlaceInLayout(eng::SceneObject& row) const {
    eng::Transform& transform = row.GetTransform();
    transform.SetParent(layout ? &layout->GetTransform() : &Owner()->GetTransform(), false);
    transform.SetLocalRotation({});
    // Only the depth is cleared: a local position of (10, 20, 5) becomes (10, 20, 0).
    eng::Vector3 position = transform.LocalPosition();
    position.z = 0;
    transform.SetLocalPosition(position);
    transform.SetLocalScale({1, 1, 1});
}

void TestSuiteView::SetupTest(const std::shared_ptr<TestCase>& testCase, TestCaseView& row) {
    eng::Ref<TestSuiteView> self(this);
    eng::Ref<TestCaseView> rowRef(&row);
    if (row.ActButton) {
        // The listener owns a share of the case, so the case stays alive even if the view is given
        // another suite.
        row.ActButton->onClick.AddListener([self, testCase, rowRef] {
            if (self) self->OnTestClicked(testCase, rowRef);
        });
        if (auto* label = row.ActButton->Owner()->GetComponentInChildren<eng::Text>(true))
            label->text = testCase->Description;
    }
    // This text is a starting value; HandleTestResult replaces it with a result's details.
    if (row.details) row.details->text = testCase->Details;
}

void TestSuiteView::OnTestClicked(const std::shared_ptr<TestCase>& testCase,
                                  eng::Ref<TestCaseView> row) {
    for (const TestPrecondition& precondition : testCase->preconditions) {
        // A precondition without a function counts as met.
        if (precondition.preCondition && !precondition.preCondition()) {
            HandleTestResult({TestCaseResultCode::CannotArrange, precondition.notMetDetails},
                             row.Get());
            return;
        }
    }
    if (!testCase->Test) return;
    // The action may answer long after the press: the row is held weakly, so a result for a
    // row that is gone is dropped.
    testCase->Test([row](const TestCaseResult& result) { HandleTestResult(result, row.Get()); });
}

// Static, so that a late answer needs only the row and not the view.
void TestSuiteView::HandleTestResult(const TestCaseResult& result, TestCaseView* rowView) {
    if (!rowView) return;
    if (rowView->resultImage) {
        switch (result.Result) {
            case TestCaseResultCode::Success:
                rowView->resultImage->color = kSuccess;
                break;
            case TestCaseResultCode::Failure:
                rowView->resultImage->color = kFailure;
                break;
            case TestCaseResultCode::CannotArrange:
                rowView->resultImage->color = kCannotArrange;
                break;
            case TestCaseResultCode::Inconclusive:
                rowView->resultImage->color = kInconclusive;
                break;
        }
    }
    // A result without details keeps the text already there.
    if (rowView->details && !result.Details.empty()) rowView->details->text = result.Details;
}

}  // namespace devtools
