#pragma once
// Every event handler runs guarded: an exception shows the standard error box
// with its message, the rest of the handler is skipped and the program goes on.
#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

#include "Cp1251.h"
#include "Services.h"

// The library's own words for a text too large for memory are English and
// say nothing to a player.
inline void showOutOfMemory() { services().showError(cp1251::fromUtf8("Недостаточно памяти")); }

template <class Handler>
void guarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::bad_alloc&) {
        showOutOfMemory();
    } catch (const std::length_error&) {
        showOutOfMemory();
    } catch (const std::exception& e) {
        services().showError(e.what());
    }
}

// Wraps a member handler for a signal connection.
template <class Object, class... Args>
auto guard(Object* object, void (Object::*handler)(Args...)) {
    return [object, handler](Args... args) { guarded([&] { (object->*handler)(args...); }); };
}
