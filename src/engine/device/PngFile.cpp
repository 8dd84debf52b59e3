/*
 * Reads and writes PNG through libpng's simplified API, where one png_image struct carries the
 * state of a whole operation. Both readers start with the same open-and-check step; both writers
 * check the pixel buffer first and then fill a fresh struct. What libpng allocated for the struct
 * is released on each way out, by png_image_free or by a finish call that succeeded. Failures that
 * libpng reports come back as an empty optional or false.
 */
#include "engine/device/PngFile.h"

#include <png.h>

#include <climits>
#include <cstring>

namespace engine {

namespace {

// Begins reading the file; the caller frees the image.
bool Begin(png_image& image, const std::string& path) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        png_image_free(&image);
        return false;
    }
    // The limit lets the callers cast both sides to int32_t and keeps a row of width * 4 bytes in
    // that range: the widest image allowed, 536870911 pixels, has rows of 2147483644 bytes.
    if (image.width == 0 || image.height == 0 || image.width > INT32_MAX / 4 ||
        image.height > INT32_MAX / 4) {
        png_image_free(&image);
        return false;
    }
    return true;
}

bool Writable(const PngImage& image) {
    // libpng is not told the buffer's length, so it must match exactly: a 2 x 3 image needs 24
    // bytes.
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
}

void BeginWrite(png_image& out, const PngImage& image) {
    std::memset(&out, 0, sizeof out);
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(image.width);
    out.height = static_cast<png_uint_32>(image.height);
    out.format = PNG_FORMAT_RGBA;
}

}  // namespace

std::optional<PngImage> PngFile::ReadHeader(const std::string& path) {
    png_image image;
    if (!Begin(image, path)) {
        return std::nullopt;
    }
    PngImage header{static_cast<int32_t>(image.width), static_cast<int32_t>(image.height), {}};
    png_image_free(&image);
    return header;
}

std::optional<PngImage> PngFile::Read(const std::string& path) {
    png_image image;
    if (!Begin(image, path)) {
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which computes from it, and makes libpng convert other
    // pixel formats to RGBA.
    image.format = PNG_FORMAT_RGBA;
    PngImage result{static_cast<int32_t>(image.width), static_cast<int32_t>(image.height), {}};
    result.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}

bool PngFile::Write(const std::string& path, const PngImage& image) {
    if (!Writable(image)) {
        return false;
    }
    png_image out;
    BeginWrite(out, image);
    const bool written = png_image_write_to_file(&out, path.c_str(), 0, image.rgba.data(), 0, nullptr) != 0;
    png_image_free(&out);
    return written;
}

// The size is asked for first, then the bytes are written into a buffer of that size.
std::optional<std::vector<uint8_t>> PngFile::Encode(const PngImage& image) {
    if (!Writable(image)) {
        return std::nullopt;
    }
    png_image out;
    BeginWrite(out, image);
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&out, nullptr, &size, 0, image.rgba.data(), 0, nullptr) == 0 || size == 0) {
        png_image_free(&out);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size);
    const bool written = png_image_write_to_memory(&out, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr) != 0;
    png_image_free(&out);
    if (!written) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
