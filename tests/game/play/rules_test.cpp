/*
 * Checks single rules of play, mostly as tables of input and expected output: flips and landings,
 * lives, gem rewards, milestones, worlds and levels. Many rows sit just on either side of a limit,
 * so a shifted threshold fails at once. The last cases use a temporary asset folder to check that
 * level tables survive saving and loading, and that broken data is reported with its place.
 */
#include <gmock/gmock.h>

#include "engine/scene/fields.h"
#include "game/data/reward_settings.h"
#include "game/play/bottle/flight.h"
#include "game/play/flow/gems_reward.h"
#include "game/play/flow/run_context.h"
#include "game/play/milestones/global_reward_manager.h"
#include "game/play/milestones/milestone_interstitial_policy.h"
#include "game/play/world/random_levels.h"
#include "game/play/world/worlds_settings.h"
#include "support/engine_test.h"

namespace {

using namespace game;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Flip, TurnsAtLeastAQuarterAndEndsUpright) {
    using enum EKickDirection;
    // Each turn ends on a multiple of 360. From 300 forward only 60 degrees are missing, less than
    // a quarter, so a full turn is added: 60 + 360 = 420. From 270 the missing 90 is just enough.
    // In the air, a forward kick from 120 gets 240 + 360 = 600.
    const struct {
        float angle;
        EKickDirection direction;
        bool inAir;
        float turn;
    } cases[] = {
        {0, Forward, false, 360},  {300, Forward, false, 420},   {270, Forward, false, 90},   {120, Forward, true, 600},
        {0, Backward, false, 360}, {300, Backward, false, -300}, {120, Backward, true, -120},
    };
    for (const auto& c : cases) {
        Flip flip;
        flip.Begin(c.angle, 0.5f, c.direction, c.inAir);
        // Advance returns the angle reached before its own step: 0 s gives the start, 0.25 of 0.5
        // s gives half the turn, and 0.55 s is capped at the full turn.
        EXPECT_EQ(flip.Advance(0.25f, 1), c.angle);
        EXPECT_EQ(flip.Advance(0.3f, 1), c.angle + c.turn / 2);
        EXPECT_EQ(flip.Advance(0.3f, 1), c.angle + c.turn) << c.angle;
    }
    // The body angle runs against the z rotation, and tiny noise is dropped, so 0.001 does not
    // read as nearly 360.
    EXPECT_EQ(BodyAngle(FromEuler({0, 0, 90.001f})), 270);
    EXPECT_EQ(BodyAngle(FromEuler({0, 0, 0.001f})), 0);
}

TEST(Landing, NeedsASurfaceThatFacesUp) {
    // The normal's upward part is the sine of the angle: 0.259 at 15 and 165 degrees is too
    // little, 0.276 at 16 and 164 is enough.
    const std::pair<float, bool> cases[] = {{15, false}, {16, true},   {90, true},
                                            {164, true}, {165, false}, {-90, false}};
    for (const auto& [degrees, isLanding] : cases)
        EXPECT_EQ(IsLandingNormal(FromEuler({0, 0, degrees}) * Vec3(1, 0, 0)), isLanding) << degrees;
}

TEST(ScreenBottomWatch, SparesABottleThatWasThereBeforeTheBanner) {
    ScreenBottomWatch watch;
    EXPECT_FALSE(watch.IsBelow(100, false));
    // At 50 the bottle was already under the banner's edge when the banner came, so it is spared,
    // but below 0 it is lost regardless. After it has been up at 200 the edge applies, somewhere
    // between 79 and 81.
    EXPECT_FALSE(watch.IsBelow(50, true));
    EXPECT_TRUE(watch.IsBelow(-1, true));
    EXPECT_FALSE(watch.IsBelow(200, true));
    EXPECT_FALSE(watch.IsBelow(81, true));
    EXPECT_TRUE(watch.IsBelow(79, true));
}

TEST(RunContext, KeepsLivesInRangeAndReportsOnlyRealChangesOfMode) {
    RunContext run;
    std::vector<int> lives;
    int modeChanges = 0;
    run.OnEndlessLivesChanged.SubscribeUnowned([&](int count) { lives.push_back(count); });
    run.GameModeChanged.SubscribeUnowned([&](GameMode) { ++modeChanges; });
    // Setting 5 is cut to 4, adding to 4 reports 4 again, and removing 6 stops at 0.
    run.SetEndlessLives(5);
    run.AddEndlessLives(1);
    run.RemoveEndlessLives(6);
    // A new context is already in Endless mode, so only the switch to Normal counts.
    run.SetCurrentGameMode(GameMode::Endless);
    run.SetCurrentGameMode(GameMode::Normal);
    EXPECT_THAT(lives, testing::ElementsAre(4, 4, 0));
    EXPECT_EQ(modeChanges, 1);
}

TEST(GemsReward, RisesWithLevelsAndStars) {
    const std::pair<int, int> levels[] = {{4, 25}, {5, 50}, {29, 50}, {30, 75}, {59, 75}, {60, 100}};
    for (const auto& [progress, gems] : levels) EXPECT_EQ(LevelGems(progress), gems) << progress;
    const std::pair<int, int> towers[] = {{0, 50}, {1, 55}, {2, 65}, {3, 75}, {4, 50}};
    for (const auto& [stars, gems] : towers) EXPECT_EQ(TowerJumpGems(stars), gems) << stars;
}

TEST(GemsReward, ARecordImprovesAllThatTheChallengeMeasures) {
    using enum ChallengeType;
    // Without an earlier result, or with type None, there is no verdict at all rather than false.
    // TimeAndJumps wants both values better here.
    const struct {
        ChallengeType type;
        ChallengeResult before, after;
        std::optional<bool> isRecord;
    } cases[] = {
        {Time, {0, 0}, {9, 5}, std::nullopt},  {Time, {9, 5}, {8, 5}, true},
        {Time, {9, 5}, {9, 4}, false},         {Jumps, {9, 5}, {9, 4}, true},
        {TimeAndJumps, {9, 5}, {8, 5}, false}, {TimeAndJumps, {9, 5}, {8, 4}, true},
        {None, {9, 5}, {8, 4}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(IsRepeatedWinARecord(c.type, c.before, c.after), c.isRecord) << &c - cases;
}

TEST(Milestones, PayOneGemMoreEachUpToTheCap) {
    const RewardSettingsAsset settings;
    GlobalRewardManager rewards(settings);
    for (const int gems : {5, 6, 7, 8, 9, 10, 10}) EXPECT_EQ(rewards.ClaimNextEndlessMilestoneReward(), gems);
}

TEST(Milestones, ShowAnInterstitialAtEveryNth) {
    // A fractional interval is rounded half to even: 2.5 becomes 2, so 2 shows and 3 does not, and
    // 3.5 becomes 4. Zero and negative intervals show nothing.
    const struct {
        int passed;
        float every;
        bool shown;
    } cases[] = {{1, 1, true}, {2, 2.5f, true}, {3, 2.5f, false}, {4, 3.5f, true}, {1, 0, false}, {2, -2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(EndlessMilestoneInterstitialPolicy::Evaluate(c.passed, c.every).ShouldShowInterstitial, c.shown)
            << c.passed << " of " << c.every;
}

TEST(WorldsSettings, RepeatsTheSequenceOfWorlds) {
    using enum WorldType;
    WorldsSettings worlds;
    worlds.levelWorldSequence = {{10, House}, {5, Park}};
    const std::pair<int, WorldType> levels[] = {{-1, House}, {9, House}, {10, Park}, {14, Park}, {15, House}};
    for (const auto& [index, world] : levels)
        EXPECT_EQ(worlds.GetLevelWorldElementByLevelIndex(index).WorldType, world) << index;
    EXPECT_EQ(worlds.NextWorld(10).WorldType, Park);
    EXPECT_EQ(worlds.NextWorld(11).WorldType, House);
    EXPECT_EQ(worlds.LevelsUntilNextWorld(7, 7), 3);
    EXPECT_EQ(worlds.LevelsUntilNextWorld(10, 10), 0);
    EXPECT_EQ(worlds.ProgressPerWorld(10), (std::map<WorldType, int>{{House, 10}}));
    // One round is 15 levels, so 27 is a full round plus 12: House 10 + 10, Park 5 + 2.
    EXPECT_EQ(worlds.ProgressPerWorld(27), (std::map<WorldType, int>{{House, 20}, {Park, 7}}));
}

TEST(RandomLevels, PastTheTableComeFromItsHarderEndAndNeverChange) {
    RandomLevelTable table;
    for (int i = 0; i < 60; ++i) table.push_back({{i}});
    EXPECT_EQ(GetRandomLevel(table, 59).roomsIndexes[0], 59);
    std::set<int> chosen;
    // Levels past the 60 entries draw from the last ten, and the same level must give the same
    // entry on each call.
    for (int level = 60; level < 200; ++level) {
        EXPECT_EQ(GetRandomLevel(table, level), GetRandomLevel(table, level));
        chosen.insert(GetRandomLevel(table, level).roomsIndexes[0]);
    }
    EXPECT_THAT(chosen, testing::ElementsAre(50, 51, 52, 53, 54, 55, 56, 57, 58, 59));
    table.resize(50);
    EXPECT_EQ(GetRandomLevel(table, 70).roomsIndexes[0], 49);
}

class LevelData : public support::EngineTest {
protected:
    LevelData() { Assets::AddFolder(folder.Path()); }
    support::TemporaryFolder folder;
};

TEST_F(LevelData, TablesAreReadLineByLine) {
    const RandomLevelTable levels{{{2, 0}}, {{1}}};
    RandomLevelsData::Save(WorldType::House, levels, folder.Path());
    // Reading accepts a byte order mark and CRLF line ends, though Save writes neither.
    folder.Write("ParkRandomLevels.json", "\xEF\xBB\xBF{\"roomsIndexes\":[2,0]}\r\n{\"roomsIndexes\":[1]}\r\n");
    EXPECT_EQ(folder.Read("HouseRandomLevels.json"), "{\"roomsIndexes\":[2,0]}\n{\"roomsIndexes\":[1]}\n");
    auto tables = RandomLevelsData::Load();
    EXPECT_EQ(tables[WorldType::House], levels);
    EXPECT_EQ(tables[WorldType::Park], levels);
    EXPECT_TRUE(tables[WorldType::Milestone].empty());
}

TEST_F(LevelData, ABrokenTableNamesItsFileAndLine) {
    WorldData park;
    park.worldType = WorldType::Park;
    park.randomRooms.roomTemplates.resize(2);
    for (const std::string line :
         {"", "[1]", "{\"roomsIndexes\":[]}", "{\"roomsIndexes\":[\"a\"]}", "{\"roomsIndexes\":[2]}"}) {
        folder.Write("ParkRandomLevels.json", "{\"roomsIndexes\":[1]}\n" + line + "\n");
        EXPECT_THAT([&] { RandomLevelsData::Check(RandomLevelsData::Load(WorldType::Park), park); },
                    ThrowsMessage<AssetError>(HasSubstr("ParkRandomLevels.json: line 2")))
            << line;
    }
}

TEST_F(LevelData, AWorldThatCannotBeBuiltNamesItsFileAndEntry) {
    const std::pair<const char*, const char*> cases[] = {{"rooms/base/space", "/finishRoom"},
                                                         {"rooms/base/level", "/randomRooms"}};
    for (const auto& [finishRoom, entry] : cases) {
        Assets::Provide("world", fmt::format(R"({{"type": "WorldData", "worldType": "House", "finishRoom": "{}",
            "emptyRoom": "rooms/base/space", "randomRooms": {{"roomTemplates": ["rooms/base/room"]}}}})",
                                             finishRoom));
        EXPECT_THAT([] { Assets::Load<WorldData>("world"); },
                    ThrowsMessage<AssetError>(HasSubstr(fmt::format("world.json: {}", entry))));
    }
}

}  // namespace
