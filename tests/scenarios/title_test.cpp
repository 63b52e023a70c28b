#include <fmt/format.h>

#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "game/ui/menu/game_title.h"
#include "playtest/pictures.h"
#include "support/player.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::Texture;

SceneObject& RootOf(SceneObject& object) {
    return object.Parent() ? RootOf(*object.Parent()) : object;
}

// Pixels that differ by more than a shade between two pictures of one size.
std::vector<bool> Differences(const Texture& a, const Texture& b) {
    const auto one = a.Pixels();
    const auto other = b.Pixels();
    std::vector<bool> differs(one.size() / 4);
    for (size_t pixel = 0; pixel < differs.size(); ++pixel)
        for (size_t channel = 0; channel < 3; ++channel)
            differs[pixel] = differs[pixel] || std::abs(one[pixel * 4 + channel] - other[pixel * 4 + channel]) > 8;
    return differs;
}

class TitleView : public testing::Test {
protected:
    TitleView() : player({.engine = {.screenWidth = 540, .screenHeight = 960}}) { player.ReachMenu(); }

    SceneObject& Title() { return RootOf(GameTitle::Instance->Object()); }

    // Shows the start screen with and without the title: where the title shows, the two differ.
    std::vector<bool> WhereTheTitleShows() {
        const Texture with = playtest::Shoot();
        Title().SetActive(false);
        const Texture without = playtest::Shoot();
        Title().SetActive(true);
        return Differences(with, without);
    }

    // The same before an empty world: all that the title would cover if nothing stood before it.
    std::vector<bool> WhereTheTitleLies() {
        std::vector<SceneObject*> hidden;
        for (SceneObject* root : engine::Engine::CurrentScene().Roots()) {
            if (root == &Title()) continue;
            if (!root->FindChild("Cameras")) hidden.push_back(root);
            for (SceneObject* child : root->FindChild("Cameras") ? root->Children() : std::span<SceneObject* const>())
                if (child->Name() != "Cameras") hidden.push_back(child);
        }
        std::erase_if(hidden, [](SceneObject* object) { return !object->IsActiveSelf(); });
        for (SceneObject* root : hidden) root->SetActive(false);
        std::vector<bool> lies = WhereTheTitleShows();
        for (SceneObject* root : hidden) root->SetActive(true);
        return lies;
    }

    support::LocalPlayer player;
};

// On the start screen of every tower and of the first level of each world, nothing of the scene stands before the
// title: each pixel of it shows.
TEST_F(TitleView, StandsInFrontOfTheSceneOnEveryStartScreen) {
    std::vector<std::string> levels;
    for (int tower = 1; tower <= 12; ++tower) levels.push_back(fmt::format("tower {}", tower));
    for (const int level : {1, 16, 26}) levels.push_back(fmt::format("normal {}", level));
    for (const std::string& level : levels) {
        player.Do("load " + level);
        player.Wait(1);
        const std::vector<bool> lies = WhereTheTitleLies();
        const std::vector<bool> shows = WhereTheTitleShows();
        int covered = 0;
        int all = 0;
        for (size_t pixel = 0; pixel < lies.size(); ++pixel) {
            all += lies[pixel];
            covered += lies[pixel] && !shows[pixel];
        }
        ASSERT_GT(all, 5000) << level;
        // A pixel of the title may match what stands behind it by chance, a shade in some hundreds.
        EXPECT_LT(covered, all / 200) << level << ": " << covered << " of the title's " << all << " pixels are hidden";
    }
}

}  // namespace
}  // namespace game
