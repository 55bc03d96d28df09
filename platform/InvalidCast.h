#pragma once
// A checked conversion of an object to a class it is not; the framework's
// message is "Invalid class typecast".
#include <stdexcept>

class InvalidCast : public std::runtime_error {
public:
    InvalidCast() : std::runtime_error("Invalid class typecast") {}
};
