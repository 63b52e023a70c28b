#include "engine/render/texture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/scene/assets.h"

namespace engine {

Texture::Texture(int width, int height, Format format)
    : _width(width), _height(height), _format(format), _pixels(static_cast<size_t>(width) * height * BytesPerPixel()) {}

std::shared_ptr<Texture> Texture::FromPng(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, &channels, 4),
                                                           stbi_image_free);
    if (!pixels) throw std::runtime_error(fmt::format("{}: {}", file.string(), stbi_failure_reason()));
    const auto texture = std::make_shared<Texture>(width, height);
    std::copy_n(pixels.get(), texture->_pixels.size(), texture->_pixels.begin());
    return texture;
}

// Through a stream, because the library's own file writer does not notice a full disk.
void Texture::SavePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    stbi_write_force_png_filter = 2;  // trying all five filters on every row takes twice as long for little gain
    const bool encoded =
        out && stbi_write_png_to_func(write, &out, _width, _height, BytesPerPixel(), _pixels.data(), 0) != 0;
    if (!encoded || !out.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

std::span<uint8_t> Texture::EditPixels() {
    ++_version;
    return _pixels;
}

void Texture::Paste(const Texture& source, int x, int y) {
    if (source._format != _format) throw std::invalid_argument("pictures of different formats cannot be pasted");
    const int left = std::max(x, 0);
    const int width = std::min(x + source._width, _width) - left;
    if (width <= 0) return;
    const ptrdiff_t bytes = BytesPerPixel();
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        std::copy_n(source._pixels.begin() + ((row - y) * source._width + left - x) * bytes, width * bytes,
                    _pixels.begin() + (row * _width + left) * bytes);
    }
    ++_version;
}

void Texture::Resize(int width, int height) {
    Texture resized(width, height, _format);
    resized.Paste(*this, 0, 0);
    _width = width;
    _height = height;
    _pixels = std::move(resized._pixels);
    ++_version;
}

std::shared_ptr<const Texture> LoadTexture(std::string_view name) {
    static std::map<std::filesystem::path, std::shared_ptr<const Texture>> loaded;
    const auto file = Assets::FindFile(fmt::format("{}.png", name));
    if (!file) throw AssetError(fmt::format("there is no picture \"{}\"", name));
    std::shared_ptr<const Texture>& texture = loaded[*file];
    if (!texture) texture = Texture::FromPng(*file);
    return texture;
}

void Read(const AssetNode& node, std::shared_ptr<const Texture>& texture) {
    if (node.IsNull()) return texture.reset();
    const std::string& name = node.AsText();
    try {
        texture = LoadTexture(name);
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

}  // namespace engine
