/*
 * Reads and writes RGBA pictures through libpng's simplified interface, reporting failures as
 * PngError with the file's name.
 */
#include "platform/frontend/PngImage.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace engine {

namespace {

// Closes the file on every way out of Write, exceptions included; unique_ptr does not call it for
// a null pointer.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

} // namespace

PngImage PngImage::Read(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        throw PngError("picture \"" + file.string() + "\" cannot be read: " + image.message);
    }
    // Set between the two read steps: the header has given the size, and the format decides both
    // the conversion and PNG_IMAGE_SIZE. A 3 by 2 picture needs 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    PngImage result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        throw PngError("picture \"" + file.string() + "\" is damaged: " + image.message);
    }
    return result;
}

void PngImage::Write(const std::filesystem::path& file) const {
    // Checked before the file is opened, since opening with "wb" would empty an existing one.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
        throw PngError("picture \"" + file.string() + "\" has no pixels to write");
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    File out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        throw PngError("picture \"" + file.string() + "\" cannot be created");
    }
    if (png_image_write_to_stdio(&image, out.get(), 0, pixels.data(), 0, nullptr) == 0) {
        throw PngError("picture \"" + file.string() + "\" cannot be written: " + image.message);
    }
    // Buffered bytes may fail only when flushed, and FileCloser cannot report that, so they are
    // pushed out while an error can still be thrown.
    if (std::fflush(out.get()) != 0) {
        throw PngError("picture \"" + file.string() + "\" cannot be written: the disk refused it");
    }
}

} // namespace engine
