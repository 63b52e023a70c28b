#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class AssetNode;

// A picture in memory, top row first; uv (0, 0) is its top-left corner. Held by shared_ptr: the graphics side uploads
// it when it is first drawn and again after every change, and forgets it when the last holder lets go.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Format {
        Rgba,      // four bytes a pixel, alpha not premultiplied
        Coverage,  // one byte a pixel, drawn as white with that alpha (glyphs)
    };

    // Fully transparent.
    Texture(int width, int height, Format format = Format::Rgba);

    // Throws std::runtime_error when the file is missing or is no picture.
    static std::shared_ptr<Texture> FromPng(const std::filesystem::path& file);
    // The same, but only its size is read now and its pixels when they are first asked for, so that a picture that
    // is never drawn costs nothing.
    static std::shared_ptr<Texture> FromPngWhenUsed(const std::filesystem::path& file);
    // Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Format PixelFormat() const { return _format; }
    int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }

    // Those of a picture from a file that has let go of them are read from it again.
    std::span<const uint8_t> Pixels() const;
    // Counts as a change, and cuts the picture loose from its file.
    std::span<uint8_t> EditPixels();
    // Pixels for the caller to keep: a picture from a file hands over its own, and so keeps no second copy once the
    // graphics side has one. Others give a copy.
    std::vector<uint8_t> TakePixels() const;
    // Copies a picture of the same format with its top-left corner at (x, y); what falls outside is dropped.
    void Paste(const Texture& source, int x, int y);
    // Keeps every pixel where it is, so an atlas can grow without moving its glyphs.
    void Resize(int width, int height);

    // Goes up with every change.
    uint64_t Version() const { return _version; }
    // Hides whatever lies behind it wherever it is drawn at full strength: every pixel has full alpha or coverage.
    // Reads the pixels once a version.
    bool IsOpaque() const;

private:
    int _width;
    int _height;
    Format _format;
    mutable std::vector<uint8_t> _pixels;
    std::filesystem::path _file;  // where they can be read again, while they are as it has them
    uint64_t _version = 1;
    mutable uint64_t _opaqueVersion = 0;  // the version that _opaque was found for
    mutable bool _opaque = false;
};

// The picture of that resource name, as in "sprites/gem": a .png, or what the build made of a .svg. Loaded once.
// Throws an AssetError when there is none.
std::shared_ptr<const Texture> LoadTexture(std::string_view name);

// As a field: a resource name, or null.
void Read(const AssetNode& node, std::shared_ptr<const Texture>& texture);

}  // namespace engine
