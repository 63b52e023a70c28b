#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/texture.h"
#include "playtest/player.h"

namespace playtest {

// A new game, still at its very first frame, in which one exhibit sets up and takes its pictures.
class Gallery : public Player {
public:
    Gallery(const app::LaunchOptions& options, std::filesystem::path folder);

    Json Try(const std::string& line) override { return _session.Execute(line); }
    template <class T>
    T& Get() {
        return engine::Engine::CurrentScene().CurrentScope().Get<T>();
    }

    // The current frame, or a picture made some other way, as <name>.png and on the exhibit's contact sheet.
    void Shoot(const std::string& name);
    void Add(const std::string& name, const engine::Texture& picture);
    void SaveContactSheet() const;

private:
    Session _session;
    std::filesystem::path _folder;
    std::vector<engine::Texture> _thumbnails;
};

// Adds a set of pictures to `playtest gallery DIR [PREFIX]`, which puts them into DIR/<name>-<size>/:
//
//     const Exhibit shop("shop", Exhibit::kEveryShape, [](Gallery& gallery) { gallery.ReachMenu(); ... });
class Exhibit {
public:
    enum Shapes { kOneShape, kEveryShape };  // a --size other than the usual one stands for every shape
    // A locale ("de-DE") stands in for the desktop's.
    Exhibit(std::string_view name, Shapes shapes, void (*takePictures)(Gallery&), bool developerMode = false,
            std::string_view locale = {});
};

}  // namespace playtest
