#pragma once
// Every event handler runs guarded: an exception shows the standard error box
// with its message, the rest of the handler is skipped and the program goes on.
#include <exception>
#include <utility>

#include "Services.h"

template <class Handler>
void guarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& e) {
        services().showError(e.what());
    }
}

// Wraps a member handler for a signal connection.
template <class Object, class... Args>
auto guard(Object* object, void (Object::*handler)(Args...)) {
    return [object, handler](Args... args) { guarded([&] { (object->*handler)(args...); }); };
}
