/*
 * Checks that guarded reports an exception's message through the recorded services and lets later
 * calls go on, with running out of memory reported in Russian.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "Guard.h"
#include "RecordingServices.h"
#include "ScratchDir.h"

namespace {

TEST(Guarded, ShowsTheErrorAndGoesOnAndRunningOutOfMemoryIsToldInRussian) {
    RecordingServices services;
    bool after = false;
    guarded([] { throw std::runtime_error("Cannot open file x.cfg"); });
    guarded([] { throw std::bad_alloc(); });
    guarded([] {
        std::string text;
        // Reserving past max_size throws std::length_error, which is expected to be reported as
        // the same out-of-memory text as bad_alloc.
        text.reserve(text.max_size() + 1);
    });
    guarded([&] { after = true; });
    EXPECT_TRUE(after);
    EXPECT_EQ(services.errors, (std::vector<std::string>{"Cannot open file x.cfg", w1251("Недостаточно памяти"),
                                                         w1251("Недостаточно памяти")}));
}

}  // namespace
