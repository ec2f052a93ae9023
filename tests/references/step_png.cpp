/*
 * Stores screens as PNG files, reads them back, and draws difference pictures and sheets. The step
 * files go through libpng's full interface, which keeps the four colour numbers and their palette;
 * its errors arrive by longjmp and are turned into exceptions at the setjmp of the calling
 * function. The difference pictures and sheets are built as plain RGB bytes in memory and written
 * with libpng's simplified interface, which reports failure by its return value.
 */
#include "step_png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace nalle {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The returned pointer closes the file when it goes out of scope, also when a later step throws.
File openFile(const std::string& path, const char* how)
{
    File file(std::fopen(path.c_str(), how), &std::fclose);
    if (!file) throw std::runtime_error("cannot open " + path);
    return file;
}

// libpng requires that an error handler does not return. The message is kept in the caller's
// string, reached through the error pointer given at creation, before the jump discards this
// frame.
[[noreturn]] void pngError(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which would print warnings on stderr.
void pngWarning(png_structp, png_const_charp) {}

}  // namespace

void writeStepPng(const std::string& path, const StepPicture& picture)
{
    File file = openFile(path, "wb");
    std::string error;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) throw std::runtime_error("cannot write " + path);
    // Rows of four pixels a byte, filled before setjmp so nothing needs unwinding after it.
    std::vector<png_byte> packed(static_cast<std::size_t>(kScreenHeight) * (kScreenWidth / 4));
    // The leftmost pixel takes the top two bits, as PNG wants it: pixels 1, 2, 3, 0 become 01 10
    // 11 00, or 0x6C.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        packed[i / 4] |= static_cast<png_byte>((picture.pixels[i] & 3) << (6 - 2 * (i % 4)));
    std::vector<png_bytep> rows(kScreenHeight);
    // The row pointers point into packed, 80 bytes apart, so packed must neither grow nor go away
    // before the write.
    for (int y = 0; y < kScreenHeight; ++y) rows[y] = packed.data() + y * (kScreenWidth / 4);
    png_color palette[4];
    for (int i = 0; i < 4; ++i) palette[i] = {picture.colours[i].r, picture.colours[i].g, picture.colours[i].b};
    // An error in a libpng call below comes back here with a nonzero value; the structs are freed
    // before the exception leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + path + ": " + error);
    }
    png_init_io(png, file.get());
    // Depth 2 matches the packing above: four pixels to a byte.
    png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 2, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 4);
    png_set_compression_level(png, 9);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
}

StepPicture readStepPng(const std::string& path)
{
    File file = openFile(path, "rb");
    std::string error;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) throw std::runtime_error("cannot read " + path);
    StepPicture picture;
    volatile bool shaped = false;  // set between setjmp and a possible longjmp
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("cannot read " + path + ": " + error);
    }
    png_init_io(png, file.get());
    // Packing spreads the 2-bit indices to a byte each; no other change.
    png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
    png_colorp palette = nullptr;
    int entries = 0;
    // The size is checked before the copy because the loops index rows by the screen's dimensions,
    // and the palette must have four entries because all four are read.
    if (png_get_image_width(png, info) == kScreenWidth && png_get_image_height(png, info) == kScreenHeight &&
        png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
        png_get_PLTE(png, info, &palette, &entries) != 0 && entries == 4) {
        png_bytepp rows = png_get_rows(png, info);
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) picture.pixels[y * kScreenWidth + x] = rows[y][x];
        for (int i = 0; i < 4; ++i) picture.colours[i] = {palette[i].red, palette[i].green, palette[i].blue};
        shaped = true;
    }
    // The rows and the palette belong to these structs, so they are copied into the picture before
    // this.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!shaped) throw std::runtime_error(path + " is not a 320x200 four-colour palette PNG");
    return picture;
}

void writeDiffPng(const std::string& path, const StepPicture& expected, const StepPicture& actual)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(expected.pixels.size() * 3);
    for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
        const Rgb& want = expected.colours[expected.pixels[i] & 3];
        const Rgb& got = actual.colours[actual.pixels[i] & 3];
        // A different colour number counts even if both show the same colour, and a changed
        // palette entry marks every pixel that uses it.
        if (expected.pixels[i] != actual.pixels[i] || !(want == got))
            rgb.insert(rgb.end(), {255, 0, 0});
        else
            rgb.insert(rgb.end(), {static_cast<std::uint8_t>(want.r / 3), static_cast<std::uint8_t>(want.g / 3),
                                   static_cast<std::uint8_t>(want.b / 3)});
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kScreenWidth;
    image.height = kScreenHeight;
    image.format = PNG_FORMAT_RGB;
    // The row stride is three bytes a pixel, without padding.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), kScreenWidth * 3, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

}  // namespace nalle

namespace nalle {

void writeSheetPng(const std::string& path, const std::vector<StepPicture>& pictures, int columns)
{
    constexpr int kGap = 4;
    // Rounds up, so a last row that is not full still gets its place: 10 pictures in 4 columns
    // give 13 / 4 = 3 rows.
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    // Gaps stand only between pictures, so the last one is taken off: 4 columns give 4 * 324 - 4 =
    // 1292 pixels.
    const int width = columns * (kScreenWidth + kGap) - kGap;
    const int height = rows * (kScreenHeight + kGap) - kGap;
    // Starting from white leaves the gaps and the unused places of the last row white without
    // drawing them.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3, 255);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // With 4 columns, picture 5 lands in column 1 of row 1, at left 324 and top 204.
        const int left = static_cast<int>(i) % columns * (kScreenWidth + kGap);
        const int top = static_cast<int>(i) / columns * (kScreenHeight + kGap);
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                const Rgb& c = pictures[i].colours[pictures[i].pixels[y * kScreenWidth + x] & 3];
                std::uint8_t* out = &rgb[(static_cast<std::size_t>(top + y) * width + left + x) * 3];
                out[0] = c.r;
                out[1] = c.g;
                out[2] = c.b;
            }
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

}  // namespace nalle
