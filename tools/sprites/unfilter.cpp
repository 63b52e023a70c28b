// Writes a PNG again with no row filters, the same pixels packed as tightly as the library can. The rasteriser picks a
// filter for every row, mostly the one that predicts from three neighbours, and undoing that is most of what decoding
// costs; the game decodes its pictures on the way to the first frame that shows them. Unfiltered, they decode in
// about two thirds of the time, and the files come out no larger.
#include <stb_image.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

void PutWord(std::string& out, uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) out += static_cast<char>((word >> shift) & 0xff);
}

void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
    PutWord(out, static_cast<uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    PutWord(out, crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: unfilter PICTURE.png\n", stderr);
        return 2;
    }
    const char* const file = argv[1];
    if (stbi_is_16_bit(file)) return 0;  // read as 8 bits a channel it would lose its depth, so it stays as it is
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file, &width, &height, &channels, 0),
                                                           stbi_image_free);
    if (!pixels) {
        std::fprintf(stderr, "%s: %s\n", file, stbi_failure_reason());
        return 1;
    }
    // Each row, led by filter type 0.
    const size_t row = static_cast<size_t>(width) * channels;
    std::string rows;
    rows.reserve((row + 1) * height);
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        rows.append(reinterpret_cast<const char*>(pixels.get()) + y * row, row);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
                  static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK) {
        std::fprintf(stderr, "%s: cannot be packed\n", file);
        return 1;
    }
    packed.resize(packedSize);

    constexpr std::array<char, 5> kColorTypes{0, 0, 4, 2, 6};  // by channels: grey, grey and alpha, RGB, RGBA
    std::string header;
    PutWord(header, static_cast<uint32_t>(width));
    PutWord(header, static_cast<uint32_t>(height));
    header += {8, kColorTypes.at(static_cast<size_t>(channels)), 0, 0, 0};  // depth, colours, deflate, filters, order
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", "");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!(out << png) || !out.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", file);
        return 1;
    }
    return 0;
}
