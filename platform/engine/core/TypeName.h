#pragma once

#include <string>
#include <typeinfo>

namespace engine {

class Object;

// The readable (demangled, namespace-free) name of a type, for log lines: "PlayerControl".
std::string TypeName(const std::type_info& type);
std::string TypeNameOf(const Object& object);

} // namespace engine
