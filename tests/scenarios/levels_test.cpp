/*
 * Runs the game inside the test process and steps it frame by frame. A test launches the game, has
 * a level, tower, challenge or endless run prepared, and then taps or hops until the state to be
 * checked is reached. The outcome is read back from the flow, the attempt, the bottle, the world
 * and the saved data, which all belong to the launched game, so Launch comes before any of them is
 * used. Some tests put their own settings or rooms in place of an asset, and do so before the
 * launch.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "game/data/game_data_dto.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/play/world/finish_trigger.h"
#include "support/play_test.h"

// Normal levels, challenges and towers, played from start to end.
namespace {

using namespace game;
using support::Build;
using support::RunFrames;
using support::RunSeconds;
using testing::ElementsAre;

class Levels : public support::PlayTest {
protected:
    static bool IsFinished() { return Flow().CurrentState() == GameManager::State::GameFinish; }
    // Stops at a loss as well as at a win, since both end in GameFinish; callers therefore check
    // IsWon() afterwards.
    void PlayToTheEnd() { HopUntil(IsFinished); }
    int Task(ETaskType task) { return Data().TaskProgressService().GetDailyTaskCompletion(task); }
    std::vector<std::string> Rooms() { return player->State()["rooms"]; }
    // The room decides how the challenge ends: the tests below win in "runway/level" and lose in
    // "runway/pit". The id 5 is the one later looked up with IsChallengePlayed.
    static void StartChallenge(const char* room) {
        const ChallengeData challenge{.hard = true,
                                      .challengeId = 5,
                                      .type = ChallengeType::Jumps,
                                      .roomTemplate = Template(room),
                                      .levelJumps = 30};
        Flow().PrepareSceneForChallenge(challenge, 1);
    }
};

TEST_F(Levels, TapsCarryTheBottleToTheFinishWithTheCameraBehindIt) {
    Launch();
    PrepareLevel(0);
    EXPECT_THAT(Rooms(), ElementsAre("empty", "level", "empty", "empty"));
    for (int taps = 0; taps < 5; ++taps) {
        TapAt(540);
        // Reads 1 on every pass, not 1 to 5, because the count starts afresh once the bottle has
        // landed.
        EXPECT_EQ(Bottle().Jumps(), 1);
        WaitForLanding();
        // On a screen 1080 pixels wide the bottle has to be back at 270, give or take 20, after
        // each landing. A camera that lagged or ran ahead would add up its error over the five
        // jumps.
        EXPECT_NEAR(Camera::Main()->WorldToScreenPoint(Bottle().Position()).x, 1080 / 4, 20);
    }
    EXPECT_TRUE(IsFinished());
    EXPECT_TRUE(Attempt().IsWon());
    EXPECT_GE(FinishTrigger::Current->Object().FindInChildren<ParticleSystem>()->Particles().size(), 100u);
    EXPECT_THAT(TakeSounds(), testing::Contains("level_done").Times(1));

    // Finishing a second time and then falling to the floor must neither undo the win nor count it
    // again: the progress and the house task stay at 1, and the jump task at the five taps.
    Attempt().FinishLevel();
    DropToTheFloor();
    EXPECT_TRUE(Attempt().IsWon());
    EXPECT_EQ(Data().PlayerProgressService().TotalProgress(), 1);
    EXPECT_EQ(Task(ETaskType::completeHouse), 1);
    EXPECT_EQ(Task(ETaskType::jump), 5);
    Flow().LevelNext();
    EXPECT_EQ(Rooms().at(1), "pit");
}

TEST_F(Levels, EveryModeRefusesAThirdJumpAndEndsOnTheFloor) {
    Launch();
    // All four are prepared in one launch, so each preparation also has to clear away the loss
    // that the mode before it ended with.
    const std::function<void()> modes[] = {[&] { PrepareLevel(0); }, [&] { PrepareTower(); },
                                           [] { StartChallenge("runway/level"); },
                                           [] { Flow().PrepareSceneForEndless(); }};
    for (const auto& prepare : modes) {
        prepare();
        SCOPED_TRACE(EnumName(Context().CurrentGameMode()));
        RunSeconds(0.2);
        // The first two taps raise the vertical speed, the second of them in mid-air; the third
        // must leave it no higher than it was.
        for (const bool kicks : {true, true, false}) {
            const float before = Bottle().Body().Velocity().y;
            Tap();
            EXPECT_EQ(Bottle().Body().Velocity().y > before, kicks);
            RunFrames(5);
        }
        // Takes away what the kicks left of the speed, so that it does not carry over into the
        // drop.
        Bottle().Body().SetVelocity(Vec3(0));
        DropToTheFloor();
        EXPECT_TRUE(Bottle().IsDead() && IsFinished() && !Attempt().IsWon());
        RunSeconds(1);
    }
}

// The first tap comes 0.05 s after the build and is ignored; the second, at about 0.15 s, kicks.
// Tests that tap right after a preparation of their own wait 0.2 s for this reason.
TEST_F(Levels, ATapRightAfterALevelWasBuiltDoesNotStartIt) {
    Launch();
    Flow().PrepareSceneForNormal();
    RunSeconds(0.05);
    Tap();
    EXPECT_TRUE(Flow().IsMainMenu());
    RunSeconds(0.1);
    Tap();
    EXPECT_TRUE(Bottle().IsInAir());
}

TEST_F(Levels, TheFloorLosesForGoodAndAReviveReturnsToTheCheckpoint) {
    Launch();
    PrepareLevel(1);
    Hop();
    EXPECT_FALSE(Flow().NeedRevive());
    PlayToTheEnd();
    EXPECT_TRUE(Flow().NeedRevive());
    EXPECT_TRUE(Bottle().IsDead());
    EXPECT_TRUE(Context().TouchedGround);
    EXPECT_NEAR(Attempt().ProgressControl().CurrentProgressNormalized(), 0.5, 0.03);
    // Finishing after the loss must not turn it into a win.
    Attempt().FinishLevel();
    EXPECT_FALSE(Attempt().IsWon());

    Flow().RewardedReviveUsed = true;
    Flow().LevelRevive();
    RunFrames(10);
    EXPECT_EQ(Flow().CurrentState(), GameManager::State::GamePlay);
    // The checkpoint lies at x = 8 + 5.8 = 13.8, well past the start, so a revive that went back
    // to the spawn point would fail here.
    EXPECT_LT(glm::distance(Bottle().Position(), Vec3(8 + 5.8f, 1.9f, 0)), 0.01);
    // A revive carries on the same attempt; it is the restart in the next test that raises the
    // count.
    EXPECT_EQ(Flow().TryCount(), 0);
    EXPECT_FALSE(Flow().NeedRevive());
}

TEST_F(Levels, AttemptsAndStartsAreCountedHoweverOftenTheLevelIsRebuilt) {
    Launch();
    PrepareLevel(1);
    for (int attempt = 0; attempt < 3; ++attempt) {
        PlayToTheEnd();
        // Read before the restart, so the three passes see 0, 1 and 2. The extra rebuilds that
        // follow, by preparing again and by switching the world, must add nothing to it.
        EXPECT_EQ(Flow().TryCount(), attempt);
        Flow().PrepareSceneForNormal();
        World().SwitchWorld(WorldType::House);
        Flow().LevelRestart();
        RunSeconds(0.2);
    }
    // Three attempts at one level are a single start for the task, yet three games played.
    EXPECT_EQ(Task(ETaskType::startHouse), 1);
    EXPECT_EQ(Data().PlayerProgressService().GamesPlayed(), 3);
}

TEST_F(Levels, PastTheDesignedOnesTheyAreChainedAndMoveOnToTheNextWorld) {
    Launch();
    PrepareLevel(2);
    EXPECT_THAT(Rooms(), ElementsAre("empty", "hall", "attic", "finish", "empty", "empty"));
    Hop();
    // One hop does not get as far as a checkpoint, so the value is still the zero vector; by the
    // end it has moved on to the spawn point of room 2.
    EXPECT_EQ(World().LastCheckpoint, Vec3(0));
    PlayToTheEnd();
    EXPECT_TRUE(Attempt().IsWon());
    EXPECT_EQ(World().LastCheckpoint, World().Rooms()[2]->SpawnPointPos());
    EXPECT_EQ(World().GetNextWorldLabelText(), "PARK");
    Flow().LevelNext();
    EXPECT_THAT(Rooms(), ElementsAre("empty", "lawn", "finish", "empty", "empty"));
    EXPECT_EQ(Camera::Main()->Object().Parent()->Name(), "ParkRig");
}

TEST_F(Levels, TheCameraIsThatOfTheLevelsWorldUnlessThePlayerSwitchesIt) {
    const auto rig = [] { return Camera::Main()->Object().Parent()->Name(); };
    Launch();
    PrepareLevel(0);
    World().SwitchWorld(WorldType::Park);
    // Switching the world changes the camera rig but leaves the level's room standing.
    EXPECT_EQ(Rooms().at(1), "level");
    EXPECT_EQ(rig(), "ParkRig");
    World().SwitchWorld(WorldType::House);
    EXPECT_EQ(rig(), "HouseRig");
    // The first pass comes from the house rig and the second finds the park rig already in use;
    // both have to end on the park's.
    for (int time = 0; time < 2; ++time) {
        PrepareLevel(3);
        EXPECT_EQ(rig(), "ParkRig");
    }
}

TEST_F(Levels, AWorldThatNamesNoTasksCountsNone) {
    // The last two arguments make the parser throw on malformed text and skip comments in the
    // file.
    Json worlds = Json::parse(Assets::ReadFile("settings/worlds.json"), nullptr, true, true);
    for (Json& world : worlds["dataList"])
        for (const char* const task : {"StartTaskType", "CompleteTaskType"}) world.erase(task);
    Assets::Provide("settings/worlds", worlds.dump());
    Launch();
    PrepareLevel(0);
    PlayToTheEnd();
    EXPECT_EQ(Task(ETaskType::completeLevels), 1);
    // A missing task type must not be booked under Undefined, while the general task for completed
    // levels still counts.
    EXPECT_EQ(Task(ETaskType::Undefined), 0);
}

TEST_F(Levels, AChallengeStartsAtOnceAndPaysByItsRecord) {
    Launch();
    StartChallenge("runway/pit");
    EXPECT_EQ(Flow().CurrentState(), GameManager::State::GamePlay);
    PlayToTheEnd();
    EXPECT_FALSE(Attempt().IsWon());
    EXPECT_TRUE(Data().ChallengeService().IsChallengePlayed(5));
    // No checkpoint was reached in the pit, so the revive puts the bottle back at the spawn point.
    Flow().LevelRevive();
    EXPECT_EQ(Bottle().Position().x, World().SpawnPoint().x);

    // The order matters, as each result is paid against the best one before it: 4 jumps pay 150 at
    // first, the same 4 again just 37, a quarter with the fraction dropped, and the better 3 pay
    // 225.
    const std::pair<int, int> wins[] = {{4, 150}, {4, 37}, {3, 225}};
    for (const auto& [jumps, gems] : wins) {
        Flow().SetBestResultForChallenge(10, jumps);
        EXPECT_EQ(Flow().GemsReward(), gems) << jumps;
    }
    StartChallenge("runway/level");
    PlayToTheEnd();
    EXPECT_TRUE(Attempt().IsWon());
    EXPECT_EQ(Data().PlayerProgressService().TotalProgress(), 0);
}

TEST_F(Levels, AChallengeOverItsLimitCannotFinishAndStopsRunningInTheMenu) {
    Launch();
    StartChallenge("runway/level");
    // Five hops are far below the limit of 30 jumps, so the flag is cleared by hand. The same five
    // hops would otherwise finish this room, and the endless run prepared next must not inherit
    // the flag.
    Context().Playing = false;
    Hop(5);
    EXPECT_FALSE(IsFinished());
    Flow().PrepareSceneForEndless();
    RunSeconds(0.2);
    Tap();
    EXPECT_EQ(Bottle().Jumps(), 1);
}

TEST_F(Levels, ATowerWrapsAtTheEdgesGivesStarsAndIsWonAtTheTop) {
    Launch();
    PrepareTower();
    const float middle = World().CameraPoint().x;
    // Gives the landing place relative to the middle of the tower. The tap's side sets the
    // direction: 541 is right of the centre of a 1080 pixel screen, and 540 already counts as
    // left.
    const auto jump = [&](int tapX) {
        TapAt(tapX);
        WaitForLanding();
        return Bottle().Position().x - middle;
    };
    EXPECT_NEAR(jump(541), 2.3, 0.1);
    EXPECT_EQ(Context().TowerJumpStars, 1);
    // A jump covers 2.3, so the second would land at 4.6; past the edge the bottle is moved by the
    // width of 6.5 to -1.9. The next jump, to the left, reaches -4.2 and wraps back to 2.3.
    EXPECT_NEAR(jump(541), 4.6 - 6.5, 0.1);
    EXPECT_NEAR(jump(540), 2.3, 0.15);
    EXPECT_NEAR(jump(540), 0, 0.15);
    EXPECT_EQ(Context().TowerJumpStars, 1);

    // The hop follows 26 frames after the tap, with no wait for a landing in between.
    Tap();
    RunFrames(26);
    Hop();
    EXPECT_TRUE(Attempt().IsWon());
    EXPECT_EQ(Flow().GemsReward(), 55);
    EXPECT_GT(Camera::Main()->Object().Position().y, 5.5);  // it does not come down with the bottle
    EXPECT_EQ(Camera::Main()->Object().Euler().x, 0);
}

TEST_F(Levels, OnATabletATowersWallsWrapTheBottle) {
    app::LaunchOptions options;
    options.engine.screenWidth = 1536;
    options.engine.screenHeight = 2048;
    Launch(options);
    PrepareTower();
    for (int taps = 0; taps < 2; ++taps) {
        TapAt(1200);
        WaitForLanding();
    }
    // The centre of this screen is at 768, so both taps at 1200 go right and the bottle wraps to
    // -1.9 as it does on a phone.
    EXPECT_NEAR(Bottle().Position().x - World().CameraPoint().x, 4.6 - 6.5, 0.3);
    EXPECT_EQ(Camera::Main()->FieldOfView(), 60);
}

TEST_F(Levels, ATallScreenSeesTheSameWidth) {
    app::LaunchOptions options;
    options.engine.screenHeight = 2400;
    Launch(options);
    // Keeping the width of a 60 degree view at 1080 by 1920 on a screen 2400 high takes 2 *
    // atan(1.25 * tan 30°), about 71.6 degrees.
    EXPECT_NEAR(Camera::Main()->FieldOfView(), 71.6, 0.05);
}

TEST_F(Levels, TheFirstTowerStartsWithoutAKickAndItsLessonsHoldTheBottleOnce) {
    Assets::Provide("runway/tower", R"({"template": "rooms/base/tower", "children": [
        {"template": "runway/deck", "with": {"length": 16}, "position": [-8, 0, 0]},
        {"TowerJumpTutorialTrigger": {"tutorialType": "RightSide"}, "position": [0, 3, 0],
         "BoxCollider": {"isTrigger": true, "size": [8, 0.1, 1]}},
        {"TutorialFreezeTrigger": {}, "position": [0, 4.4, 0], "BoxCollider": {"isTrigger": true, "size": [8, 0.1, 1]}}]})");
    Launch();
    PrepareTower(1);
    Tap();
    EXPECT_FALSE(Bottle().IsInAir());
    // Two seconds after the kick the bottle still hangs just below the trigger, which shows that
    // it is held; the second kick frees it. Kick is called directly because a tap does nothing in
    // this tower yet.
    const auto heldAt = [&](float height) {
        Bottle().Kick(true, true);
        RunSeconds(2);
        EXPECT_NEAR(Bottle().Position().y, height - 0.35, 0.2);
        Bottle().Kick(true, true);
        WaitForLanding();
    };
    heldAt(3);  // the second jump, up through the lesson, has none left for the lesson to teach
    // This jump passes the lesson at height 3 again and is not stopped there, so each lesson holds
    // the bottle once.
    heldAt(4.4);

    Data().TowerJumpMode().SetTowerJumpTutorialPassed(true);
    PrepareTower(1);
    Hop();
    EXPECT_NEAR(std::abs(Bottle().Position().x - World().SpawnPoint().x), 2.3, 0.1);
}

TEST_F(Levels, AnActionFollowsItsAnimation) {
    Launch();
    SceneObject& door =
        Build(R"({"Animator": {"controller": {"states": {"Open": {"tracks": {"position.x": [[0, 0], [1, 2]]}}}}}})");
    bool done = false;
    Flow().InvokeAfterAnim(door.Get<Animator>(), "Open", [&] { done = true; });
    RunSeconds(0.9);
    EXPECT_FALSE(done);
    RunSeconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(door.Position().x, 2);
}

TEST_F(Levels, LoudspeakersPlayOneClipInTenSeconds) {
    Launch();
    // Empties the list of sounds, so that those of the launch are not counted below.
    TakeSounds();
    // The calls come at 0, 5.1 and 10.2 s: the second falls within ten seconds of the first and
    // stays silent.
    for (const size_t clips : {1, 0, 1}) {
        Flow().PlayLoudspeaker();
        RunSeconds(5.1);
        EXPECT_EQ(TakeSounds().size(), clips);
    }
}

TEST_F(Levels, AMovingTowerPlatformGetsACopyOnEachSide) {
    Launch();
    const SceneObject& platform = Build(
        R"({"TowerJumpMovingPlatform": {"fakePlatform": "Fake"}, "children": [{"name": "Fake", "active": false}]})");
    RunFrames(1);
    std::vector<float> shown;
    for (const SceneObject* child : platform.Children())
        if (child->IsActive()) shown.push_back(child->Position().x);
    // The copies stand 6.5 to either side, the same distance by which a tower wraps the bottle.
    EXPECT_THAT(shown, ElementsAre(-6.5f, 6.5f));
}

}  // namespace
