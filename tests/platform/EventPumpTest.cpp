/*
 * Checks that an EventPump with a one-hour interval leaves a queued zero-delay timer unrun right
 * after construction, while a zero interval runs it.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "EventPump.h"

namespace {

TEST(EventPump, RunsPendingEventsOnlyOnceTheIntervalHasPassed) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    EventPump hourly(std::chrono::hours(1));
    hourly();
    EXPECT_FALSE(ran);
    EventPump always(std::chrono::milliseconds(0));
    always();
    EXPECT_TRUE(ran);
}

}  // namespace
