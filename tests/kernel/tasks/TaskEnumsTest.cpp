/*
 * Pins the numeric values, names and predicate results of the two task enums, with one table per
 * enum walked by a loop. Because the numbers are compared through a cast, reordering the
 * enumerators fails here even when their names still match.
 */
#include <gtest/gtest.h>

#include "kernel/tasks/TaskEnding.h"
#include "kernel/tasks/TaskState.h"

namespace {

using kernel::TaskEnding;
using kernel::TaskState;

TEST(TaskEnums, ValuesAndTests) {
    struct EndingCase {
        TaskEnding ending;
        int value;
        const char* name;
        bool ok;
    };
    // Done is the one ending that counts as ok; a cancelled, timed-out or failed task does not.
    for (const EndingCase& c : {EndingCase{TaskEnding::Cancelled, 0, "Cancelled", false},
                                EndingCase{TaskEnding::Timeout, 1, "Timeout", false},
                                EndingCase{TaskEnding::Done, 2, "Done", true},
                                EndingCase{TaskEnding::Exception, 3, "Exception", false}}) {
        // Adds the enumerator's name to a failure message, since the checks in the loop share the
        // same source lines.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.ending), c.value);
        EXPECT_STREQ(kernel::TaskEndingName(c.ending), c.name);
        EXPECT_EQ(kernel::TaskEndingExtensions::IsOk(c.ending), c.ok);
    }
    struct StateCase {
        TaskState state;
        int value;
        const char* name;
        bool running;
        bool done;
    };
    // Paused still counts as running, so Ready is the one state that is neither running nor done.
    for (const StateCase& c : {StateCase{TaskState::Ready, 0, "Ready", false, false},
                               StateCase{TaskState::Started, 1, "Started", true, false},
                               StateCase{TaskState::Paused, 2, "Paused", true, false},
                               StateCase{TaskState::Done, 3, "Done", false, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.state), c.value);
        EXPECT_STREQ(kernel::TaskStateName(c.state), c.name);
        EXPECT_EQ(kernel::TaskStateExtensions::IsRunning(c.state), c.running);
        EXPECT_EQ(kernel::TaskStateExtensions::IsDone(c.state), c.done);
    }
}

}  // namespace
