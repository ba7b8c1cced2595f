#include "data/config/ConfigStorage.h"

#include "platform/engine/system/Assert.h"

#include <algorithm>

namespace game {

namespace {

// A block the arena starts when the last one is full and nothing was reserved.
constexpr std::size_t kMinimumBlock = 4096;

} // namespace

ConfigFileBytes::ConfigFileBytes(std::size_t size)
    : data(std::make_unique_for_overwrite<uint8_t[]>(size)), size(size) {}

ConfigFileBytes::ConfigFileBytes(std::span<const uint8_t> bytes) : ConfigFileBytes(bytes.size()) {
    std::copy(bytes.begin(), bytes.end(), data.get());
}

void ConfigStorage::KeepFile(ConfigFileBytes bytes) {
    file = std::move(bytes);
}

void ConfigStorage::Reserve(std::size_t bytes) {
    // Aligned as the largest element, so a reserve covers lists however they interleave.
    const std::size_t start = (used + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    if (blocks.empty() || blocks.back().size < start || blocks.back().size - start < bytes) {
        NewBlock(bytes);
    }
}

std::byte* ConfigStorage::Allocate(std::size_t bytes, std::size_t alignment) {
    FPS_ASSERT(alignment != 0 && alignment <= alignof(std::max_align_t) && (alignment & (alignment - 1)) == 0,
               "the arena aligns to a power of two up to the fundamental alignment");
    std::size_t start = (used + alignment - 1) & ~(alignment - 1);
    if (blocks.empty() || blocks.back().size < start || blocks.back().size - start < bytes) {
        NewBlock(std::max(bytes, kMinimumBlock));
        start = 0;
    }
    used = start + bytes;
    return blocks.back().bytes.get() + start;
}

void ConfigStorage::NewBlock(std::size_t bytes) {
    // new[] of std::byte is aligned for any fundamental type, so offset 0 fits every alignment.
    blocks.push_back({std::make_unique_for_overwrite<std::byte[]>(bytes), bytes});
    used = 0;
}

std::string_view ConfigStorage::KeepText(std::string_view text) {
    if (text.empty()) {
        return ""; // not a null view: an empty text is still a text
    }
    std::byte* room = Allocate(text.size(), 1);
    std::memcpy(room, text.data(), text.size());
    return {reinterpret_cast<const char*>(room), text.size()};
}

} // namespace game
