#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A PNG file that cannot be read or written (names the file).
class PngError : public std::runtime_error {
public:
    explicit PngError(const std::string& what) : std::runtime_error(what) {}
};

// An 8-bit RGBA picture, rows from the top.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 4

    // The pixel at (x, y), y from the top.
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }

    static PngImage Read(const std::filesystem::path& file);
    void Write(const std::filesystem::path& file) const;
};

} // namespace engine
