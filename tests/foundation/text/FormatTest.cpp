/*
 * Formats a table of templates and compares each result with the exact text expected.
 */
#include <gtest/gtest.h>

#include "foundation/text/Format.h"

namespace {

TEST(Format, ReplacesPlaceholdersByPosition) {
    struct Case {
        std::string got;
        const char* want;
    };
    // Doubled braces give literal ones, so "{{0}}" becomes "{0}". An index beyond the arguments
    // and a malformed placeholder stay as written.
    const Case cases[] = {
        {foundation::Format("done with task {0}, result: {1}, time: {2}", "T1", "Done", 2.5f),
         "done with task T1, result: Done, time: 2.5"},
        {foundation::Format("{1}-{0}-{1}", 1, 2), "2-1-2"},
        {foundation::Format("flag {0}", true), "flag True"},
        {foundation::Format("{{0}} {0}", 7), "{0} 7"},
        {foundation::Format("missing {1} {x} {", 7), "missing {1} {x} {"},
        {foundation::Format("parallelization of {0} tasks", 3), "parallelization of 3 tasks"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
