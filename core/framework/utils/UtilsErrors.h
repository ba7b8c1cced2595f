#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A text could not be read in the form it should have (a colour that is not hexadecimal).
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A reference argument was null where the operation had to read it.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace game
