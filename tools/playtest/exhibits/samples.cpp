#include "engine/scene/assets.h"
#include "engine/scene/engine.h"
#include "playtest/gallery.h"

namespace playtest {
namespace {

using namespace engine;

void ShowScene(Gallery& gallery, const std::string& name, std::string_view json) {
    Assets::Provide("scenes/" + name, json);
    Engine::CurrentScene().Load(name);
    gallery.Wait(1);
    gallery.Shoot(name);
}

// The room and the pages that the engine's look and the drawing benchmark are measured by, without the game.
const Exhibit samples("samples", Exhibit::kEveryShape, [](Gallery& gallery) {
    ShowScene(gallery, "room", R"({"children": [{"template": "samples/living_room"}]})");
    ShowScene(gallery, "room_with_menu",
              R"({"children": [{"template": "samples/living_room"}, {"template": "samples/menu"}]})");
    ShowScene(gallery, "panel",
              R"({"children": [{"template": "samples/living_room"}, {"template": "samples/panel"}]})");
});

}  // namespace
}  // namespace playtest
