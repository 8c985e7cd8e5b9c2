#include "platform/vb/Error.h"
#include "sheet/ModeSaut.h"

#include <gtest/gtest.h>

namespace {

// A failing statement is skipped and remembered; a failing condition takes the branch of a true one.
TEST(ModeSaut, SkipsFailuresAndTakesTheTrueBranch) {
    sheet::ModeSaut s;
    int suite = 0;
    EXPECT_FALSE(s.fait([] { vb::raise(vb::err::TypeMismatch); }));
    EXPECT_EQ(s.Err, vb::err::TypeMismatch);
    EXPECT_TRUE(s.fait([&] { ++suite; }));
    EXPECT_EQ(suite, 1);
    EXPECT_EQ(s.Err, vb::err::TypeMismatch); // a success leaves the error state as it was
    EXPECT_TRUE(s.si([]() -> bool { vb::raise(vb::err::BadFileNameOrNumber); }));
    EXPECT_EQ(s.Err, vb::err::BadFileNameOrNumber);
    EXPECT_FALSE(s.si([] { return false; }));
    s.entre();
    EXPECT_EQ(s.Err, 0);
}

} // namespace
