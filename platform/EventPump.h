#pragma once
// Lets pending events run from inside a long loop, like processMessages,
// but at most once per interval: asking an empty queue costs a poll of the
// display connection, which over thousands of lines outweighs the loop's
// own work, while events still wait no longer than the interval.
#include <chrono>

class EventPump {
public:
    explicit EventPump(std::chrono::milliseconds interval = std::chrono::milliseconds(10));
    void operator()();

private:
    std::chrono::steady_clock::duration interval_;
    std::chrono::steady_clock::time_point last_;
};
