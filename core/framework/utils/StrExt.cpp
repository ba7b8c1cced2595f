/*
 * Builds each text in one function-local static string that keeps its capacity between calls, then
 * returns a copy, so a later call leaves earlier results unchanged.
 */
#include "core/framework/utils/StrExt.h"

namespace game {

namespace {

std::string& SharedBuilder() {
    static std::string builder = [] {
        std::string b;
        b.reserve(StrExt::BuilderCapacity);
        return b;
    }();
    return builder;
}

} // namespace

std::string StrExt::FormatPacked(std::string_view format, std::span<const FormatArgument> args) {
    std::string& builder = SharedBuilder();
    StringBuilderExtensions::Empty(builder);
    StringBuilderExtensions::ConcatFormat(builder, format, args);
    return builder;
}

} // namespace game
