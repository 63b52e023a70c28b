/*
 * Loads rooms, levels, challenges and towers one after another and moves the camera through each
 * in fixed steps, with a picture at every step. Pan goes sideways and Climb goes up; both first
 * start a run and put the bottle back at its spawn point. Most exhibits differ only in the list
 * that they feed to these two, while the endless run is played by autoplay instead.
 */
#include <fmt/format.h>

#include <cmath>

#include "game/data/i_game_data_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/camera/camera_follow.h"
#include "game/play/world/world_control.h"
#include "playtest/gallery.h"
#include "playtest/levels.h"
#include "playtest/outcomes.h"

// Every room and level from the player's camera, a screenful at a time.
namespace playtest {
namespace {

using namespace game;

constexpr float kScreenful = 6;  // metres; the pictures overlap a little
constexpr float kStorey = 9;     // likewise, up a tower

// The menu and the title are gone, and the bottle waits where it spawned.
void BeginStanding(Gallery& gallery) {
    StartRun(gallery);
    // Has to follow StartRun, so that any move the bottle made at the start is undone before the
    // pictures.
    BottleControl::Instance->SpawnAtPosition(WorldControl::Instance->SpawnPoint());
    gallery.Wait(0.6);
}

void Pan(Gallery& gallery, const std::string& level, const std::string& name) {
    gallery.Do("load " + level);
    BeginStanding(gallery);
    // Index 1 is the second room, so at least two must be loaded; its length alone decides how
    // many pictures are taken.
    const RoomDef& room = *WorldControl::Instance->Rooms()[1];
    // Rounded up, so that a remainder gets a picture too: 20 metres give 4 pictures and 18 give 3.
    const float screenfuls = std::ceil((room.EndPointPos().x - room.StartPointPos().x) / kScreenful);
    CameraFollow& follow = *CameraFollow::Instance;
    // Following is off while the camera is moved by hand, so that the two do not work against each
    // other.
    follow.SetEnabled(false);
    for (int i = 1; i <= screenfuls; ++i) {
        gallery.Shoot(fmt::format("{}-{:02}", name, i));
        follow.Object().SetPosition(follow.Object().Position() + Vec3(kScreenful, 0, 0));
    }
    follow.SetEnabled(true);
}

void PanRooms(Gallery& gallery, const std::vector<Template>& rooms) {
    for (const Template& room : rooms) Pan(gallery, "room " + RoomDef::Of(room).Id(), RoomDef::Of(room).Id());
}

// The world is a template parameter so that each instance takes nothing but the gallery, as an
// exhibit's function must.
template <WorldType world>
void ShowRooms(Gallery& gallery) {
    gallery.ReachMenu();
    PanRooms(gallery, WorldControl::Instance->Settings().Get(world).randomRooms.roomTemplates);
}

template <WorldType world>
void ShowLevels(Gallery& gallery) {
    gallery.ReachMenu();
    // Levels are numbered from 1 but looked up from 0, so level 7 asks for the world of index 6.
    for (const int level : DesignedLevels())
        if (WorldControl::Instance->GetWorldTypeByLevelIndex(level - 1) == world)
            Pan(gallery, fmt::format("normal {}", level), fmt::format("level_{:02}", level));
}

const Exhibit houseRooms("rooms_house", Exhibit::kOneShape, ShowRooms<WorldType::House>);
const Exhibit parkRooms("rooms_park", Exhibit::kOneShape, ShowRooms<WorldType::Park>);
const Exhibit streetRooms("rooms_street", Exhibit::kOneShape, ShowRooms<WorldType::NYC>);
const Exhibit houseLevels("levels_house", Exhibit::kOneShape, ShowLevels<WorldType::House>);
const Exhibit parkLevels("levels_park", Exhibit::kOneShape, ShowLevels<WorldType::Park>);
const Exhibit streetLevels("levels_street", Exhibit::kOneShape, ShowLevels<WorldType::NYC>);

const Exhibit challenges("challenge_levels", Exhibit::kOneShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    for (const int id : Challenges()) Pan(gallery, fmt::format("challenge {}", id), fmt::format("challenge_{}", id));
});

// As the menu shows it, and then from the floor to the finish.
void Climb(Gallery& gallery, int level) {
    gallery.Do(fmt::format("load tower {}", level));
    gallery.Wait(1);
    // Taken before BeginStanding, which makes the menu go away.
    gallery.Shoot(fmt::format("tower_{:02}-menu", level));
    BeginStanding(gallery);
    SceneObject& camera = CameraFollow::Instance->Object();
    const float top = WorldControl::Instance->TowerJumpFinishTr()->Position().y;
    // Stops half a storey above the finish, so the last picture is at most 4.5 metres from it in
    // height. From a camera at 0 with the finish at 30, pictures are taken at 0, 9, 18 and 27; 36
    // is past the limit of 34.5.
    for (int i = 1; camera.Position().y < top + kStorey / 2; ++i) {
        gallery.Shoot(fmt::format("tower_{:02}-{}", level, i));
        camera.SetPosition(camera.Position() + Vec3(0, kStorey, 0));
    }
}

const Exhibit towers("towers", Exhibit::kEveryShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    // Set before any tower is loaded, to keep the tutorial out of the pictures.
    gallery.Get<IGameDataService>().TowerJumpMode().SetTowerJumpTutorialPassed(true);
    for (const int level : TowerLevels()) Climb(gallery, level);
});

// Played, because it builds itself on the way: the tutorial, the first milestone and the first changes of world.
const Exhibit endless("endless_run", Exhibit::kOneShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    gallery.Do("load endless");
    // The level is loaded once and the same run goes on between pictures, from "005m" to "180m",
    // 36 in all.
    for (int metres = 5; metres <= 180; metres += 5) {
        gallery.Do(fmt::format("autoplay {}", metres));
        gallery.Shoot(fmt::format("{:03}m", metres));
    }
});

}  // namespace
}  // namespace playtest
