#pragma once

#include <exception>
#include <string_view>

namespace engine {

class Object;

// The log channel of caught exceptions; it stays on when the engine's own log is switched off.
inline constexpr std::string_view ExceptionChannel = "exception";

// Runs `call` and logs anything it throws as an error naming the callback and the object
// ("Update of 'Player' (PlayerControl): <what>"). Returns false when it threw.
template <class Call> bool Guarded(std::string_view callback, const Object* subject, Call&& call);

// Logs the exception now being handled.
void LogCaughtException(std::string_view callback, const Object* subject, std::exception_ptr error);

template <class Call> bool Guarded(std::string_view callback, const Object* subject, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogCaughtException(callback, subject, std::current_exception());
        return false;
    }
}

} // namespace engine
