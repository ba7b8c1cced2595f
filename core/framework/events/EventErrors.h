#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A required argument was null or empty. `paramName` is the parameter's name as
// the operation declares it ("name", "callback", "arg1"...).
class ArgumentMissingError : public std::invalid_argument {
public:
    explicit ArgumentMissingError(std::string paramName)
        : std::invalid_argument("Value cannot be null or empty. Parameter name: " + paramName),
          parameter(std::move(paramName)) {}

    const std::string& paramName() const { return parameter; }

private:
    std::string parameter;
};

// A value was used as a type it is not (an event name used with another
// argument list than the one it was registered with).
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An operation is not valid in the object's current state (a listener list
// changed while it was being walked).
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace game
