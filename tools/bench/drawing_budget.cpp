// Whole frames at 540 x 960 and high quality, as a player has them: the game's work, the drawing, and showing the
// picture in a window.
#include "bench/budget.h"
#include "engine/render/painter.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/camera/camera_follow.h"
#include "game/play/world/world_control.h"
#include "platform/desktop/window.h"
#include "playtest/levels.h"
#include "playtest/outcomes.h"
#include "playtest/shopping.h"

namespace bench {
namespace {

using namespace game;

constexpr double kBudget = 14;
constexpr float kScreenful = 6;  // metres
constexpr int kFramesAJump = 53;
constexpr int kFrames = 3 * kFramesAJump;
constexpr size_t kFinalists = 5;

// A place in a level, as the camera's way from where it starts.
struct View {
    std::string level;
    Vec3 offset{0};
    double cost = 0;
};

// A window of the game's size, and what draws into it.
struct GameWindow {
    GameWindow() {
        const glm::ivec2 size = window.Picture().size;
        if (size != kSize)
            throw std::runtime_error(fmt::format("the display has room for a picture of {} x {} only", size.x, size.y));
    }

    static constexpr glm::ivec2 kSize{540, 960};
    platform::Window window{kSize};
    Painter painter{EQuality::High};

    double TimeFrame(TimedGame& game, double (*clock)()) {
        const double start = clock();
        game.session.RunFrames(1);
        const platform::Letterbox picture = window.Picture();
        painter.DrawScene(picture.size, picture.FillsWindow());
        painter.Present(picture.corner, picture.window);
        window.Show();
        return clock() - start;
    }
};

// Starts the run and takes the camera away from the bottle. Gives the way from the start to the end.
Vec3 Enter(TimedGame& game, const std::string& level) {
    CameraFollow::Instance->SetEnabled(true);
    game.Do("load " + level);
    StartRun(game);
    const WorldControl& world = *WorldControl::Instance;
    BottleControl::Instance->SpawnAtPosition(world.SpawnPoint());
    BottleControl::Instance->Freeze();
    game.Wait(0.6);
    CameraFollow::Instance->SetEnabled(false);
    if (level.starts_with("tower")) return (world.TowerJumpFinishTr()->Position() - world.SpawnPoint()) * Vec3(0, 1, 0);
    return (world.Rooms()[1]->EndPointPos() - world.SpawnPoint()) * Vec3(1, 0, 0);
}

void MoveCamera(Vec3 by) {
    SceneObject& rig = CameraFollow::Instance->Object();
    rig.SetPosition(rig.Position() + by);
}

// Every screenful of everything, by the work of all threads on a still picture, the dearest first.
std::vector<View> Survey(TimedGame& game, GameWindow& screen) {
    std::vector<View> views;
    for (const std::string& level : playtest::AllLevels()) {
        const Vec3 way = Enter(game, level);
        for (float metres = 0; metres < glm::length(way); metres += kScreenful) {
            screen.TimeFrame(game, ProcessMilliseconds);
            views.push_back({level, glm::normalize(way) * metres, screen.TimeFrame(game, ProcessMilliseconds)});
            MoveCamera(glm::normalize(way) * kScreenful);
        }
    }
    std::ranges::sort(views, std::greater(), &View::cost);
    return views;
}

// The median frame while the camera crosses the view at the pace of play, and the bottle flips along before it.
double Cross(TimedGame& game, GameWindow& screen, const View& view) {
    const Vec3 along = glm::normalize(Enter(game, view.level));
    const Vec3 start = CameraFollow::Instance->Object().Position();
    MoveCamera(view.offset - along * kScreenful / 2.0f);
    std::vector<double> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        MoveCamera(along * kScreenful / static_cast<float>(kFrames));
        const float flight = static_cast<float>(frame % kFramesAJump) / kFramesAJump;
        // In front of the play plane, where it touches nothing.
        const Vec3 place = WorldControl::Instance->SpawnPoint() + Vec3(0, 0.4f + 9.5f * flight * (1 - flight), -1.5f);
        SceneObject& bottle = BottleControl::Instance->Object();
        bottle.SetPosition(place + CameraFollow::Instance->Object().Position() - start);
        bottle.SetEuler({0, 0, -360 * flight});
        frames.push_back(screen.TimeFrame(game, WallMilliseconds));
    }
    return Median(frames);
}

void DrawBusiestRoom(TimedGame& game, GameWindow& screen) {
    std::vector<View> views = Survey(game, screen);
    const size_t surveyed = views.size();
    views.resize(std::min(surveyed, kFinalists));
    for (View& view : views) view.cost = Cross(game, screen, view);
    const View busiest = std::ranges::max(views, {}, &View::cost);
    Report("busiest room, median frame", busiest.cost, kBudget, "ms",
           fmt::format("{} at {:.0f} m, of {} views", busiest.level, glm::length(busiest.offset), surveyed));
}

void DrawShop(TimedGame& game, GameWindow& screen) {
    OpenShop(game);
    std::vector<double> frames;
    for (int frame = 0; frame < kFrames; ++frame) frames.push_back(screen.TimeFrame(game, WallMilliseconds));
    Report("shop, median frame", Median(frames), kBudget, "ms");
    game.Click("closeBtn");
    game.Wait(1);
}

const Measurement drawing("drawing", [] {
    GameWindow screen;
    TimedGame game;
    DrawShop(game, screen);
    DrawBusiestRoom(game, screen);
});

}  // namespace
}  // namespace bench
