/*
 * Checks the state machine of the modal view as a table: a starting state, one operation, and the
 * state, visibility and events that must follow. A Panel wraps one AnimatorModalView; Reach brings
 * it to the start and drops the events raised on the way, then Do applies the operation. No clips
 * play here, so the tests call the completion methods that the clips' events would call. Events
 * are collected in order, as words in one string.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/test/TestEngine.h"
#include "presentation/modals/AnimatorModalView.h"

namespace presentation::test {
namespace {

using States = AppModalView::States;

enum class Op { Open, Close, MoveToBackground, RetunToForeground };
// Where a case starts; Background is an open view moved behind another.
enum class From { Closed, Opening, Open, Closing, Background };

struct Panel {
    AnimatorModalView* view = nullptr;
    std::string events;

    // The subscriptions hold the address of this Panel, so it must stay where it was built and not
    // be copied or moved.
    explicit Panel(bool animated) {
        eng::SceneObject* object = eng::SceneObject::Create("panel");
        view = object->AddComponent<AnimatorModalView>();
        animated_ = animated;
        view->OpenEvent.Subscribe([this] { events += "open "; });
        view->OpenCompleteEvent.Subscribe([this] { events += "openComplete "; });
        view->CloseCompleteEvent.Subscribe([this] { events += "closeComplete "; });
    }
    // The animation's final events, as the panel's clips would send them.
    void Finish() {
        // An animated panel is left in mid-animation, so that a case can see Opening or Closing.
        if (animated_) return;
        // The state is read anew for the second check: a finished opening leaves the view Open, so
        // the closing check does not fire after it.
        if (view->State() == States::Opening) view->OnOpenAnimationComplete();
        if (view->State() == States::Closing) view->OnCloseAnimationComplete();
    }
    // Calls the completion methods directly, whatever animated_ says, so both kinds of panel can
    // reach each start. It counts on a new, closed view.
    void Reach(From from) {
        switch (from) {
            case From::Closed:
                break;
            case From::Opening:
                view->Open();
                break;
            case From::Open:
                view->Open();
                view->OnOpenAnimationComplete();
                break;
            case From::Closing:
                view->Open();
                view->OnOpenAnimationComplete();
                view->Close();
                break;
            case From::Background:
                view->Open();
                view->OnOpenAnimationComplete();
                view->MoveToBackground();
                break;
        }
        // Drops what the way here raised, such as "open openComplete " for From::Open, so that
        // events holds the tested operation's own.
        events.clear();
    }
    // Finish comes after the operation. For a plain panel, Open adds "open " and leaves the view
    // Opening; Finish then adds "openComplete " and the view ends Open.
    void Do(Op op) {
        switch (op) {
            case Op::Open:
                view->Open();
                break;
            case Op::Close:
                view->Close();
                break;
            case Op::MoveToBackground:
                view->MoveToBackground();
                break;
            case Op::RetunToForeground:
                view->RetunToForeground();
                break;
        }
        Finish();
    }

private:
    bool animated_ = true;
};

TEST(AppModalView, EachStateAnswersEachOperation) {
    struct Case {
        const char* what;
        bool animated;  // false: the animations finish at once, as for a plain view
        From from;
        Op op;
        States state;
        bool active;
        const char* events;
    };
    // Closing an open, animated panel stops at Closing with no event, while a plain one goes on
    // through Finish to Closed and adds "closeComplete ". Closing during the opening or in the
    // background skips the animation, so even an animated panel is Closed at once. Hiding an
    // Opening or Open view changes its active flag and leaves its state.
    const Case cases[] = {
        {"open a closed view", false, From::Closed, Op::Open, States::Open, true,
         "open openComplete "},
        {"close a view never opened", false, From::Closed, Op::Close, States::Closed, false,
         "closeComplete "},
        {"open twice", true, From::Opening, Op::Open, States::Opening, true, ""},
        {"close during the opening cuts it short", true, From::Opening, Op::Close, States::Closed,
         false, "closeComplete "},
        {"hide while opening", true, From::Opening, Op::MoveToBackground, States::Opening, false,
         ""},
        {"open an open view", false, From::Open, Op::Open, States::Open, true, ""},
        {"close an open view", false, From::Open, Op::Close, States::Closed, false,
         "closeComplete "},
        {"close plays the closing animation", true, From::Open, Op::Close, States::Closing, true,
         ""},
        {"hide an open view", false, From::Open, Op::MoveToBackground, States::Open, false, ""},
        {"close twice during the closing", true, From::Closing, Op::Close, States::Closing, true,
         ""},
        {"hiding a closing view finishes the close", true, From::Closing, Op::MoveToBackground,
         States::Closed, false, "closeComplete "},
        {"bringing back a closing view does nothing", true, From::Closing, Op::RetunToForeground,
         States::Closing, true, ""},
        {"open while closing starts a new opening", true, From::Closing, Op::Open, States::Opening,
         true, "open "},
        {"close in the background completes at once", true, From::Background, Op::Close,
         States::Closed, false, "closeComplete "},
        {"bring back a hidden view", false, From::Background, Op::RetunToForeground, States::Open,
         true, ""},
    };
    eng::test::TestEngine engine;
    for (const Case& c : cases) {
        // A new object for each case, so no state carries over from the one before.
        Panel panel(c.animated);
        panel.Reach(c.from);
        panel.Do(c.op);
        EXPECT_EQ(panel.view->State(), c.state) << c.what;
        // Checked apart from the state, as a view in the background is Open yet inactive.
        EXPECT_EQ(panel.view->Owner()->ActiveSelf(), c.active) << c.what;
        EXPECT_EQ(panel.events, c.events) << c.what;
    }
}

TEST(AppModalView, APanelClosedWhileHiddenOpensInTheForegroundAndClosesWithItsAnimation) {
    eng::test::TestEngine engine;
    Panel panel(true);
    panel.Reach(From::Background);
    panel.view->Close();
    panel.view->Open();
    EXPECT_FALSE(panel.view->IsInBackground());
    panel.view->OnOpenAnimationComplete();
    panel.view->Close();
    // A view still marked as being in the background would complete this close at once, as the
    // table's background row does, and would be Closed here.
    EXPECT_EQ(panel.view->State(), States::Closing);
    panel.view->OnCloseAnimationComplete();
    EXPECT_EQ(panel.view->State(), States::Closed);
}

}  // namespace
}  // namespace presentation::test
