#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset_node.h"

namespace engine {

// A settings asset. Everyone who loads the same name shares one object.
template <class T>
using Asset = std::shared_ptr<T>;

// Files under assets/, by resource name: the path without its ending, as in "StaticData/UIStaticData".
// What is loaded stays loaded. Every failure is an AssetError.
class Assets {
public:
    // A .json whose "type" member names T. Defined in fields.h.
    template <class T>
    static Asset<T> Load(std::string_view name);
    static bool Exists(std::string_view name);  // a .json
    static AssetNode Document(std::string_view name);

    static std::string LoadText(std::string_view name);  // a .txt
    // Any file, with its ending. The build's own products (rasterised sprites, reports) are found too.
    static std::optional<std::filesystem::path> FindFile(std::string_view nameWithEnding);
    static std::string ReadFile(std::string_view nameWithEnding);
    // The resource names below a folder ("" for all), sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view ending = ".json");

    // Loads a settings asset or builds a template, whichever it is, only to find its errors.
    static void Check(std::string_view name);

    // Puts a text in the place of a .json, until Reset. For tests and tools.
    static void Provide(std::string_view name, std::string_view json);
    static void AddFolder(const std::filesystem::path& folder);  // searched before the others, until Reset
    static void Reset();
    // Goes up whenever what was read before may be gone or may be found elsewhere: after AddFolder and Reset.
    // A document that Provide replaces is a new one, with its own address.
    static uint64_t Edition();

private:
    static std::shared_ptr<void> LoadSettings(std::string_view name, std::string_view type,
                                              std::shared_ptr<void> (*read)(const AssetNode&));
};

}  // namespace engine
