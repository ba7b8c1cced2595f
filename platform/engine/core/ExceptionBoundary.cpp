#include "platform/engine/core/ExceptionBoundary.h"

#include "platform/engine/core/Object.h"
#include "platform/engine/system/Log.h"

#include <string>

namespace engine {

void LogCaughtException(std::string_view callback, const Object* subject, std::exception_ptr error) {
    std::string what;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
        what = "an exception of unknown type";
    }
    std::string line(callback);
    if (subject != nullptr) {
        line += " of " + subject->ToString();
    }
    // Not on the engine channel: switching the engine's chatter off must not hide a failure.
    Log::Write(LogLevel::Error, ExceptionChannel, line + " threw: " + what);
}

} // namespace engine
