/*
 * Adds the play side of the game to the playtest state: flow, mode, world, result, lives, stars,
 * rooms and bottle. The values are read from the game's singletons at the moment of the report, so
 * those must exist by then.
 */
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/world/world_control.h"
#include "playtest/state_command.h"

namespace playtest {
namespace {

using namespace game;

Json Describe(const BottleControl& bottle) {
    return {{"x", bottle.Position().x},  {"y", bottle.Position().y}, {"angle", BodyAngle(bottle.Object().Rotation())},
            {"inAir", bottle.IsInAir()}, {"dead", bottle.IsDead()},  {"distance", bottle.TraveledDistance()}};
}

const StateReporter play([](Json& state) {
    const RunContext& run = Engine::ApplicationScope().Get<RunContext>();
    state["flow"] = EnumName(GameManager::Instance->CurrentState());
    state["mode"] = EnumName(run.CurrentGameMode());
    state["world"] = EnumName(WorldControl::Instance->CurrentWorld);
    state["won"] = GamePlayControl::Instance->IsWon();
    state["lives"] = run.EndlessLives();
    state["stars"] = run.TowerJumpStars;
    // push_back makes an array out of the still empty entry, so with no rooms loaded this loop
    // adds no "rooms" at all.
    for (const Ref<RoomDef>& room : WorldControl::Instance->Rooms()) state["rooms"].push_back(room->Id());
    state["bottle"] = Describe(*BottleControl::Instance);
});

}  // namespace
}  // namespace playtest
