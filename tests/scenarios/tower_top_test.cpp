#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/camera/camera_follow.h"
#include "game/play/world/finish_trigger.h"
#include "game/ui/framework/ui_root.h"
#include "support/player.h"

namespace game {
namespace {

using support::Json;

class TowerTop : public testing::TestWithParam<std::pair<int, int>> {
protected:
    TowerTop() : player(Options()) { player.ReachMenu(); }

    static app::LaunchOptions Options() {
        app::LaunchOptions options;
        std::tie(options.engine.screenWidth, options.engine.screenHeight) = GetParam();
        return options;
    }

    // Plays the tower as the bot does, up to where the bottle stands before its jump over the finish.
    void StandBeforeTheFinish(int tower) {
        const std::string load = fmt::format("load tower {}", tower);
        player.Do(load);
        const Json taps = player.Do("autoplay")["taps"];
        size_t last = 0;
        Replay(load, taps, taps.size(), [&](size_t tap) {
            if (!player.State()["bottle"]["inAir"]) last = tap;
        });
        Replay(load, taps, last, [](size_t) {});
        player.Wait(1.5);
        ASSERT_FALSE(player.State()["bottle"]["inAir"]) << tower;
        // The cameras only ever rise, so they stand higher after the bot's high jumps than after a player's low one:
        // bring them down to where following the bottle alone leaves them (the scene's offset, 0.5 m below it).
        SceneObject& cameras = CameraFollow::Instance->Object();
        cameras.SetPosition(
            {cameras.Position().x, BottleControl::Instance->Object().Position().y - 0.5f, cameras.Position().z});
        player.Wait(1.5);
    }

    void Replay(const std::string& load, const Json& taps, size_t count, const std::function<void(size_t)>& before) {
        player.Do(load);
        int frame = 0;
        for (size_t i = 0; i < count; ++i) {
            const int at = taps[i]["frame"];
            if (at > frame) player.Do(fmt::format("frames {}", at - frame));
            before(i);
            player.Do(fmt::format("tap {} {}", taps[i]["x"].dump(), taps[i]["y"].dump()));
            frame = at + 1;
        }
    }

    // Up from the bottom of the screen, in logical pixels.
    static float ScreenHeightOf(Vec3 world) { return engine::Camera::Main()->WorldToScreenPoint(world).y; }
    float CountersBottom() {
        SceneObject& hud = player.Get<UIRoot>().HUDRoot();
        float bottom = engine::Screen::Size().y;
        for (const char* counter : {"levelProgress", "towerJumpStars"})
            bottom = std::min(bottom, hud.FindChild(counter)->Get<RectTransform>().ScreenRect().min.y);
        return bottom;
    }

    support::LocalPlayer player;
};

// Standing below it, the player reads the whole finish, its chequered line and its sign, under the counters.
TEST_P(TowerTop, ShowsTheFinishClearOfTheCounters) {
    for (const int tower : {2, 6, 11}) {
        StandBeforeTheFinish(tower);
        const SceneObject& finish = FinishTrigger::Current->Object();
        const float sign = ScreenHeightOf(finish.FindChild("Label")->Position() + Vec3(0, 0.4f, 0));
        const float line = ScreenHeightOf(finish.Position());
        EXPECT_LT(sign, CountersBottom()) << tower;
        EXPECT_GT(line, 0) << tower;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TowerTop,
                         testing::Values(std::pair(1080, 1920), std::pair(1080, 2400), std::pair(1536, 2048)));

}  // namespace
}  // namespace game
