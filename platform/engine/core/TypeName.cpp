/*
 * Makes type names readable for logs by demangling them and cutting the leading namespaces.
 */
#include "platform/engine/core/TypeName.h"

#include "platform/engine/core/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so the buffer is released with std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw name is used.
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Keep the last name of a qualified name, but not of template arguments.
    size_t depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // "engine::Ref<engine::Transform>" gives "Ref<engine::Transform>": the second "::" is
            // at depth 1 and is ignored.
            start = i + 2;
        }
    }
    return name.substr(start);
}

std::string TypeNameOf(const Object& object) {
    return TypeName(typeid(object));
}

} // namespace engine
