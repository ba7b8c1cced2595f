#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

// The bytes of a table file, read or copied once and never moved.
class ConfigFileBytes {
public:
    ConfigFileBytes() = default;
    // Room for `size` bytes, left uninitialised for the caller to fill.
    explicit ConfigFileBytes(std::size_t size);
    explicit ConfigFileBytes(std::span<const uint8_t> bytes);

    uint8_t* Data() { return data.get(); }
    std::span<const uint8_t> Bytes() const { return {data.get(), size}; }

private:
    std::unique_ptr<uint8_t[]> data;
    std::size_t size = 0;
};

// What the rows' texts and lists view into, owned by the table set (shared by its copies):
// the file's bytes, which hold the texts read from it, and one arena for list elements and
// for the texts and lists of rows made by code. Nothing in it moves or goes before the
// storage does.
class ConfigStorage {
public:
    // Keeps the file whose texts the rows view.
    void KeepFile(ConfigFileBytes bytes);
    std::span<const uint8_t> File() const { return file.Bytes(); }

    // Makes the arena's next block hold at least `bytes` more without a further allocation.
    void Reserve(std::size_t bytes);
    // `bytes` bytes of the arena, aligned to `alignment` (at most 16).
    std::byte* Allocate(std::size_t bytes, std::size_t alignment);

    std::string_view KeepText(std::string_view text);
    // A copy of `elements` in the arena (the list columns' 4-byte element types).
    template <typename T> std::span<const T> KeepList(std::span<const T> elements) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) == 4);
        if (elements.empty()) {
            return {};
        }
        std::byte* room = Allocate(elements.size_bytes(), alignof(T));
        std::memcpy(room, elements.data(), elements.size_bytes());
        return {reinterpret_cast<const T*>(room), elements.size()};
    }

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size = 0;
    };

    void NewBlock(std::size_t bytes);

    ConfigFileBytes file;
    std::vector<Block> blocks;
    std::size_t used = 0; // in the last block
};

} // namespace game
