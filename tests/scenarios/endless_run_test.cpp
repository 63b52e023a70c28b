/*
 * Plays endless runs frame by frame and checks lives, revives, the row of rooms, walls between
 * worlds, milestones and the tutorial. The fixture hops the bottle forward until a distance or
 * condition is reached, then the tests read the world, the run context and the player's data. A
 * recording analytics controller can stand in for the installed one; it notes what is reported
 * from its creation on. Tutorial settings have to be provided before the launch to shape the first
 * row of rooms. The last test plays a whole first run through the local player's commands instead.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/data/i_analytics_controller.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_player_progress_service.h"
#include "game/play/milestones/milestone_service.h"
#include "game/play/world/endless_world.h"
#include "game/play/world/room_def.h"
#include "support/play_test.h"

namespace {

using namespace game;
using support::RunFrames;
using support::RunSeconds;
using testing::ElementsAre;

// Writes down what the run reports.
class RunReports : public Tracked, public IAnalyticsController {
public:
    RunReports() { Instance = this; }

    void OnEndlessBlockReachedEvent(const std::string& id, const std::string& previousId, float start, int) override {
        blocks.push_back(fmt::format("{} after {} at {:.1f}", id, previousId, start));
    }
    void OnEndlessLifeLostEvent(const std::string& id, const std::string&, float, float, int number,
                                int first) override {
        // The first-loss flag shows up only as a suffix, so a later loss in the same room reads
        // differently from the first.
        losses.push_back(fmt::format("loss {} in {}{}", number, id, first ? ", its first" : ""));
    }
    void OnEndlessMilestoneRewardEvent(EMilestoneRewardType type, int lives) override {
        rewards.push_back(fmt::format("{} with {} left", EnumName(type), lives));
    }

    std::vector<std::string> blocks, losses, rewards;

private:
    void Init() override {}
    void SetConsent(bool) override {}
    bool RemoteConfigFetched() const override { return true; }
    // The config counts as fetched, yet a lookup in it finds no value.
    std::optional<float> RemoteFloat(const std::string&) const override { return std::nullopt; }
    void SkinUnlockEvent(const BottleStateData&, const std::string&, const std::string&) override {}
    void LevelTry(bool) override {}
};

class EndlessRun : public support::PlayTest {
protected:
    IMilestoneService& Milestones() { return player->Get<IMilestoneService>(); }
    std::vector<std::string> Rooms() { return player->State()["rooms"]; }
    // Names the rig by the main camera's parent, which tells the tests which world's view is
    // active.
    static std::string CameraName() { return Camera::Main()->Object().Parent()->Name(); }
    static std::vector<float> Walls() {
        std::vector<float> walls;
        for (const SceneObject* object : Engine::CurrentScene().Roots())
            if (object->Name() == "endless_wall") walls.push_back(object->Position().x);
        return walls;
    }

    // Hops on through whatever pauses the game.
    void RunUntil(const std::function<bool()>& condition) {
        HopUntil([&] {
            Time::SetScale(1);
            return condition();
        });
    }
    void RunTo(float metres) {
        RunUntil([metres] { return Bottle().TraveledDistance() >= metres; });
    }
};

TEST_F(EndlessRun, ALostLifeRevivesAtTheCheckpointAndTheLastEndsTheRun) {
    Launch();
    RunReports reports;
    int revives = 0;
    Context().EndlessReviveAction.Subscribe(&reports, [&] { ++revives; });
    Context().SetEndlessLives(2);
    RunTo(16);
    // Throws away the sounds of the run so far, so that the counts below cover this one fall and
    // its revive.
    TakeSounds();
    DropToTheFloor();
    // A tap between the fall and the revive must not launch the bottle.
    Tap();
    EXPECT_FALSE(Bottle().IsInAir());
    EXPECT_EQ(Context().EndlessLives(), 1);
    RunSeconds(0.75);
    EXPECT_EQ(revives, 1);
    const std::vector<std::string> sounds = TakeSounds();
    EXPECT_EQ(std::ranges::count(sounds, "level_lose"), 1);
    EXPECT_EQ(std::ranges::count(sounds, "SFX_Magic_game"), 2) << "the revive's own, and the bottle's after its wait";
    // Index 0 is the empty room and 1 the first hall. The second hall was entered at 10.8 m, so
    // after 16 m the checkpoint is room 2.
    EXPECT_EQ(Bottle().Position().x, World().Rooms()[2]->SpawnPointPos().x);
    EXPECT_EQ(Flow().CurrentState(), GameManager::State::GamePlay);

    // The second fall takes the last life, so the flow goes to its finish with no revive.
    Hop();
    DropToTheFloor();
    EXPECT_EQ(Flow().CurrentState(), GameManager::State::GameFinish);
    EXPECT_THAT(reports.losses, ElementsAre("loss 1 in hall, its first", "loss 2 in hall"));
    EXPECT_THAT(reports.blocks, ElementsAre("hall after empty at 0.0", "hall after hall at 10.8"));
    Flow().LevelRestart();
    EXPECT_EQ(Bottle().TraveledDistance(), 0);
    EXPECT_EQ(Context().EndlessLives(), 1);
}

TEST_F(EndlessRun, AReviveThatIsStillToComeDoesNotReachTheNextLevel) {
    Launch();
    Context().SetEndlessLives(2);
    Hop();
    DropToTheFloor();
    // Leaves for a level while the revive is pending. The second that follows outlasts the 0.75 in
    // which the test above sees a revive happen, so a leftover one would show up here.
    PrepareLevel(0);
    RunSeconds(1);
    EXPECT_TRUE(Flow().IsMainMenu());
    Tap();
    EXPECT_TRUE(Bottle().IsInAir());
}

TEST_F(EndlessRun, TheWorldChangesEvery22MetresBehindAWall) {
    Launch();
    EXPECT_THAT(Rooms(), ElementsAre("empty", "hall", "hall", "hall"));
    EXPECT_EQ(CameraName(), "HouseRig");
    RunTo(40);
    std::vector<WorldType> worlds;
    for (const Ref<RoomDef>& room : World().Rooms()) worlds.push_back(room->WorldType());
    using enum WorldType;
    EXPECT_THAT(worlds, ElementsAre(House, House, House, House, House, Park, Park, House));
    // One wall for each change of world in the row above: 56 for House to Park and 80 for Park to
    // House.
    EXPECT_THAT(Walls(), ElementsAre(8 + 4 * 12, 8 + 6 * 12));
    EXPECT_EQ(CameraName(), "ParkRig");
}

TEST_F(EndlessRun, TheFirstMilestoneGivesALifeAndTheSecondGems) {
    Launch();
    // Prepares the run twice more before playing, so a reward or life left over from an earlier
    // start would spoil the counts below.
    for (int restarts = 0; restarts < 2; ++restarts) Flow().PrepareSceneForEndless();
    RunSeconds(0.2);
    RunReports reports;
    // The next milestone stands at 50 m until the first is dealt with, so a larger distance means
    // that it has been.
    RunUntil([&] { return Milestones().NextMilestoneDistance() > 50; });
    EXPECT_EQ(World().FindRoomAtPosition(Bottle().Position())->Id(), "milestone");
    EXPECT_EQ(Context().EndlessLives(), 2);
    EXPECT_EQ(Data().PlayerProgressService().Gems(), 0);
    TakeSounds();
    RunUntil([&] { return Milestones().NextMilestoneDistance() > 100; });
    EXPECT_EQ(Context().EndlessLives(), 2);
    EXPECT_EQ(Data().PlayerProgressService().Gems(), 6);
    // The life is reported with the count from before it was added, 1 and not 2. The gems of the
    // second milestone add no entry here.
    EXPECT_THAT(reports.rewards, ElementsAre("Lives with 1 left"));

    // Empties the sound list and stops time, so the sound found below can only come from the
    // paused frames.
    TakeSounds();
    Time::SetScale(0);
    RunFrames(25);
    EXPECT_THAT(TakeSounds(), testing::Contains("SFX_Ding_plus_1"));  // the reward arrives during the pause
}

TEST_F(EndlessRun, AMilestoneIsNotPaidForAFallToTheFloor) {
    Launch();
    Context().SetEndlessLives(3);
    RunUntil([&] { return Rooms().back() == "milestone"; });
    const Vec3 platform = World().Rooms().back()->Object().FindChild("Milestone")->Position();
    // Travelled distance counts from the spawn point, while the platform's x is a world position.
    // Subtracting the spawn's x and 7 more stops the run 7 short of the platform.
    RunTo(platform.x - World().SpawnPoint().x - 7);
    Bottle().TeleportBottleToLocation(platform + Vec3(0, 2.3f, 0));
    RunFrames(2);
    // The rest means nothing unless the landing was registered first, so the test stops here if it
    // was not.
    ASSERT_TRUE(Milestones().IsMilestoneLanded());
    // Moves the bottle 5 back and low, off the platform, before the reward has been paid; the fall
    // must cancel it.
    Bottle().TeleportBottleToLocation(platform + Vec3(-5, 0.5f, 0));
    RunSeconds(1.2);
    EXPECT_EQ(Data().PlayerProgressService().Gems(), 0);
    RunUntil([&] { return Milestones().NextMilestoneDistance() > 50; });
    // The milestone can still be earned by a later landing, and then pays once. With lives to
    // spare it gives 5 gems here.
    EXPECT_EQ(Data().PlayerProgressService().Gems(), 5);
}

TEST_F(EndlessRun, KeepsNineRoomsAndTwentyWallsAndNeverChainsAForbiddenPair) {
    Launch();
    // Holds the bottle still, so that the test itself can extend the row by calling the trigger.
    Bottle().Freeze();
    int attics = 0;
    for (int rooms = 0; rooms < 100; ++rooms) {
        World().EndlessTrigger();
        RunFrames(1);
        const RoomDef& last = *World().Rooms().back();
        if (last.Id() != "attic") continue;
        ++attics;
        EXPECT_NE(World().GetPreviousRoomId(last), "attic");
    }
    // Proves that the pair check above really ran; with hardly any attics drawn it would pass
    // without testing much.
    EXPECT_GT(attics, 5);
    EXPECT_EQ(Rooms().size(), 9u);
    EXPECT_EQ(Walls().size(), 20u);
}

TEST_F(EndlessRun, TheTutorialSkipsTheRoomsPassedAndCountsOnlyEndlessLandings) {
    // Provided before the launch, because the first row of rooms is built from it.
    Assets::Provide("settings/endless_tutorial", R"({"type": "TutorialSettings", "TutorialBlocks": [
        {"worldType": "House", "rooms": ["runway/attic"]}, {"worldType": "Park", "rooms": ["runway/lawn"]}]})");
    Launch();
    EXPECT_THAT(Rooms(), ElementsAre("empty", "attic", "lawn", "hall", "hall", "hall"));
    // What the start reads ahead, before it builds the level.
    const auto fixedStart = [this] {
        std::vector<std::string> rooms;
        for (const SceneObject* root : Engine::CurrentScene().Roots())
            if (const auto* endless = root->FindInChildren<EndlessWorld>())
                for (const Template& room : endless->FixedStart()) rooms.push_back(RoomDef::Of(room).Id());
        return rooms;
    };
    EXPECT_THAT(fixedStart(), ElementsAre("empty", "attic", "lawn"));
    EXPECT_EQ(CameraName(), "ParkRig");
    PrepareLevel(2);
    // Landings in an ordinary level, even 14 m into it, must leave the tutorial's progress at 0.
    RunTo(14);
    EXPECT_EQ(Data().EndlessMode().EndlessTutorialProgress(), 0);

    // In the first pass a run of 13 m gets past the attic, so progress is 1 and the next start
    // opens with the lawn. The second pass gets past the lawn, and the row then starts with an
    // ordinary hall. Index 0 stays the empty room, hence the look at index 1.
    for (const auto& [progress, firstRoom] : {std::pair(1, "lawn"), std::pair(2, "hall")}) {
        Flow().PrepareSceneForEndless();
        RunSeconds(0.2);
        RunTo(13);
        EXPECT_EQ(Data().EndlessMode().EndlessTutorialProgress(), progress);
        Flow().PrepareSceneForEndless();
        EXPECT_EQ(Rooms().at(1), firstRoom);
    }
    EXPECT_THAT(fixedStart(), ElementsAre("empty"));
}

TEST_F(EndlessRun, ALongTutorialHoldsAMilestoneRoom) {
    Assets::Provide("settings/endless_tutorial",
                    R"({"type": "TutorialSettings", "TutorialBlocks": [{"worldType": "House",
        "rooms": ["runway/attic", "runway/attic", "runway/attic", "runway/attic", "runway/attic", "runway/attic"]}]})");
    Launch();
    EXPECT_THAT(Rooms(), testing::Contains("milestone").Times(1));
    // With the empty room at index 0, the sixth attic would stand here if no milestone came in
    // between.
    EXPECT_EQ(Rooms().at(6), "milestone");
}

// A new player's first run begins in the tutorial, whose rooms hold the first milestone.
TEST(EndlessScenario, EachMilestoneOfTheFirstRunIsPlacedOnceAndPaysOnce) {
    support::LocalPlayer player;
    player.ReachMenu();
    // Drains the events from before the run, so the loop counts only what the run itself produces.
    player.Do("events");
    int lifeRewards = 0;
    std::vector<int> gemRewards;
    for (int metres = 10, gems = 0; metres <= 250; metres += 10) {
        player.Do(fmt::format("autoplay {}", metres));
        const support::Json events = player.Do("events")["events"];
        lifeRewards += static_cast<int>(
            std::ranges::count(events, "endless_milestone_reward", [](const auto& event) { return event["name"]; }));
        const int now = player.State()["gems"];
        // Notes the gain since the last check. A milestone paid twice would add another entry, or
        // a larger number if both payments fell within the same ten metres.
        if (now != gems) gemRewards.push_back(now - gems);
        gems = now;
        // At 120 m the rooms of the first two milestones must both be in the row, neither missing
        // nor doubled.
        if (metres != 120) continue;
        const std::vector<std::string> rooms = player.State()["rooms"];
        EXPECT_EQ(std::ranges::count(rooms, "milestone"), 2) << "for the milestones of 50 and 100 m";
    }
    EXPECT_EQ(lifeRewards, 1) << "the reward that only the first milestone decides";
    EXPECT_THAT(gemRewards, ElementsAre(6, 7)) << "of the second and third milestones";
}

}  // namespace
