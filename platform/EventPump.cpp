/*
 * A rate-limited pump: each call runs pending events only once the interval has passed since the
 * last pump finished, and otherwise returns at once.
 */
#include "EventPump.h"

#include "Application.h"

EventPump::EventPump(std::chrono::milliseconds interval)
    : interval_(interval), last_(std::chrono::steady_clock::now()) {}

void EventPump::operator()() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < interval_) return;
    application::processMessages();
    last_ = std::chrono::steady_clock::now();
}
