/*
 * Checks what the game reports to analytics and the social service, and how remote values reach
 * its controllers. Most tests play a run by hops, falls and clicks, then compare the reported
 * events, turned into lines of text, with the expected order. Reading the events also uses them
 * up, so where a test reads them decides what the next reading contains. The later tests start
 * players on a prepared data folder, some in a process of their own, to follow remote values
 * through the start and a closed run into the next launch.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/scene/fields.h"
#include "game/data/i_ads_controller.h"
#include "game/data/i_app_analytics.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/world/world_control.h"
#include "game/progression/challenges/i_reward_service.h"
#include "platform/preferences.h"
#include "playtest/outcomes.h"
#include "support/play_test.h"

namespace game {
namespace {

using support::LocalPlayer;
using support::Player;
using support::ProcessPlayer;
using support::RunFrames;
using support::RunSeconds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using Lines = std::vector<std::string>;

// "name key=value ...": a text in quotes, a floating-point number with its point.
std::string Line(const Json& event) {
    std::string line = event["name"];
    for (const auto& [key, value] : event["params"].items()) line += fmt::format(" {}={}", key, value.dump());
    // Double quotes become single ones so that expected lines need no escapes: result="win" is
    // compared as result='win'.
    std::ranges::replace(line, '"', '\'');
    return line;
}

// What analytics and the social service have been told about levels since the last call.
Lines LevelEvents(Player& player) {
    // MatchesRegex has to match the whole name, hence the trailing wildcard: level_ alone would
    // not match level_start.
    const auto isAboutALevel =
        MatchesRegex("(level_|tower_mode_level|endless_|skip_used|rewarded_revive|CompleteLevel|FailLevel).*");
    const Json events = player.Do("events")["events"];
    Lines lines;
    for (const Json& event : events)
        if (event["sink"] != "sound" && testing::Value(event["name"].get<std::string>(), isAboutALevel))
            lines.push_back(Line(event));
    return lines;
}

// Runs that end by a real fall or at the finish line, with the screens that follow them.
class LevelAnalytics : public support::PlayTest {
protected:
    LevelAnalytics() {
        // The game is launched first, because the ads controller is reached through an instance
        // that belongs to the running game.
        Launch();
        IAdsController::Instance->SetAdDelay(1000);
    }

    static bool IsFinished() { return Flow().CurrentState() == GameManager::State::GameFinish; }
    void AwaitResult() { playtest::AwaitScreen(*player, "GameOverScreen"); }
    // Returns only once the result screen is up, so that a key or click sent next reaches that
    // screen.
    void Lose() {
        DropToTheFloor();
        AwaitResult();
    }
    void Win() {
        // The hops stop as soon as the flow reads GameFinish; the result screen follows later and
        // is waited for separately.
        HopUntil(IsFinished);
        AwaitResult();
    }
    void LeaveResult() {
        player->Do("key escape");
        RunSeconds(0.5);
    }
};

// The lost attempt lasts about 20 s, and the win, short in itself, reports 23 to 29 s because that
// time is added. The attempt count goes from 1 to 2, while the events for the social service
// number the same level from 0.
TEST_F(LevelAnalytics, ANormalLevelCarriesALostAttemptsTimeIntoTheWin) {
    const std::string level = "ab_group='undefined' level_name='01_House' level_number=1 level_count=";
    const std::string where = " level_type='house' game_mode='normal'";
    PrepareLevel(0);
    Hop();
    RunSeconds(20);
    Lose();
    LeaveResult();
    Win();
    EXPECT_THAT(
        LevelEvents(*player),
        ElementsAre(
            "level_start " + level + "1" + where,
            MatchesRegex("level_finish " + level + "1 result='lose' time=2[0-2] progress=[12][0-9] continue=0" + where),
            "FailLevel_0 World='House'", "level_start " + level + "2" + where,
            MatchesRegex("level_finish " + level + "2 result='win' time=2[3-9] progress=[0-9]+ continue=0" + where),
            "CompleteLevel_0 World='House'", "level_achieved level=0 World='House' value_to_sum=1.0",
            "level_try ab_group='undefined' level_number=1 try_number=2 skip_try_again=0 "
            "level_finished=1 level_skipped=0"));
}

TEST_F(LevelAnalytics, ASkippedLevelTellsHowOftenItWasTried) {
    // Set before the level is prepared, so that the skip button is on offer after the losses.
    player->Get<platform::IPreferences>().SetInt("skip_level_after_fail", 1);
    PrepareLevel(2);
    for (const char* choice : {"replayBtn", "skipBtn"}) {
        Hop();
        Lose();
        // Throws away what has been reported up to the loss. In the second round this includes the
        // replay and its loss, so only what the skip itself causes is left for the check below.
        player->Do("events");
        player->Click(choice);
        RunSeconds(0.5);
    }
    EXPECT_THAT(LevelEvents(*player),
                ElementsAre("skip_used ab_group='undefined' level_number=2",
                            "level_try ab_group='undefined' level_number=2 try_number=2 skip_try_again=1 "
                            "level_finished=0 level_skipped=1"));
}

// A tower sends the common start event and one of its own. A loss is told by the tower's event
// without a level_finish, whereas a win sends both.
TEST_F(LevelAnalytics, ATowerHasEventsOfItsOwn) {
    const std::string level = "ab_group='undefined' level_name='07_House' level_number=7 level_count=";
    const std::string where = " level_type='house' game_mode='towerjump'";
    const std::string number = " ab_group='undefined' tower_number=31";
    const std::string towerStart = "tower_mode_level_start" + number + " game_mode='towerjump'";
    const auto start = [&] {
        World().CurrentWorld = WorldType::House;  // a tower is in whichever world came before it
        Flow().PrepareSceneForTowerJump(TowerJumpData{Template("runway/tower"), 31}, 7);
        RunSeconds(0.2);
        Tap();
    };
    start();
    // It raises the level count to 2 but sends no second tower start, which is why the next
    // attempt carries the count 3.
    IAppAnalytics::Instance->LevelStart();  // a second report in one frame
    playtest::LoseRun(*player);
    AwaitResult();
    // The result screen has to be left before the tower is prepared again for the second attempt.
    LeaveResult();
    start();
    RunFrames(26);
    Win();
    EXPECT_THAT(
        LevelEvents(*player),
        ElementsAre(
            "level_start " + level + "1" + where, towerStart, "level_start " + level + "2" + where,
            "tower_mode_level_lose" + number, HasSubstr("FailLevel"), "level_start " + level + "3" + where, towerStart,
            MatchesRegex("level_finish " + level + "3 result='win' time=[0-9] progress=[0-9]+ continue=0" + where),
            "tower_mode_level_win" + number + " game_mode='towerjump'", HasSubstr("CompleteLevel"),
            HasSubstr("level_achieved")));
}

TEST_F(LevelAnalytics, AnEndlessRunReportsItsBlocksLivesAndFinish) {
    // The hops below end at 14 m or a little more, so the block and the life lost there both fall
    // into the range 010_019.
    const std::string block = " block_id='hall' previous_block_id='hall' block_start_distance_range='010_019' ";
    HopUntil([] { return Bottle().TraveledDistance() >= 14; });
    DropToTheFloor();
    // The first life is bought back with an ad, which later shows as rewarded_revive_used='yes' in
    // the finish event.
    player->Click("reviveBtn");
    playtest::WatchAd(*player);
    EXPECT_THAT(LevelEvents(*player),
                ElementsAre("level_start ab_group='undefined' level_count=1 game_mode='endless'",
                            HasSubstr("endless_block_reached block_id='hall' previous_block_id='empty'"),
                            "endless_block_reached" + block + "reached_block_count=1",
                            "endless_life_lost" + block +
                                "life_loss_distance_range='010_019' life_loss_number='loss_1' first_loss_count=1",
                            "rewarded_revive_end_mode"));

    // A popup opening marks the milestone. Its reward has to be the last event so far, sent before
    // the popup is answered.
    HopUntil([&] { return !player->State()["popups"].empty(); });
    EXPECT_EQ(LevelEvents(*player).back(), "endless_milestone_reward reward_type='life' lives_at_check='lives_1'");
    player->Click("_continueBtn");
    player->Wait(2.1);
    // The second fall uses up the life from the milestone, and the run goes on. The fall in Lose
    // is the third and ends it, hence loss_3 and start_lives='lives_1'.
    DropToTheFloor();
    RunSeconds(1);
    Hop();
    Lose();
    // Only a subset is asked for, since the number of blocks reached on the way depends on the
    // rooms that were drawn.
    EXPECT_THAT(
        LevelEvents(*player),
        testing::IsSupersetOf<testing::Matcher<std::string>>(
            {HasSubstr("life_loss_number='loss_3'"),
             MatchesRegex("level_finish ab_group='undefined' level_count=1 time=[0-9]+ progress=[0-9]+\\.[0-9]+ "
                          "continue=1 game_mode='endless' finish_distance_range='[0-9]+0_[0-9]+9' "
                          "start_lives='lives_1' rewarded_revive_used='yes' milestone_reward_type='life'"),
             HasSubstr("FailLevel_0")}));
}

// One loss and one win reach the social service alone. The level count still rises with each
// start, to 2.
TEST_F(LevelAnalytics, AChallengeIsCountedButSendsNoLevelEvent) {
    const ChallengeData challenge{
        .challengeId = 1, .type = ChallengeType::Jumps, .roomTemplate = Template("runway/level"), .levelJumps = 30};
    Flow().PrepareSceneForChallenge(challenge, 1);
    Hop();
    Lose();
    LeaveResult();
    Flow().PrepareSceneForChallenge(challenge, 1);
    Win();
    EXPECT_THAT(LevelEvents(*player),
                ElementsAre(HasSubstr("FailLevel"), HasSubstr("CompleteLevel"), HasSubstr("level_achieved")));
    EXPECT_EQ(Data().PlayerProgressService().LevelCount(), 2);
}

TEST(ServiceControllers, FollowTheSceneThroughAReload) {
    LocalPlayer player;
    // Given before the menu is reached, so the values are there while the game starts. The
    // configuration has only one of the rewards, and the single error names another that is
    // absent.
    player.Do(R"(services {"remoteConfig": {"hard_challenge_reward": 777}})");
    player.ReachMenu();
    EXPECT_THAT(player.errors.Take(), ElementsAre(HasSubstr("normal_challenge_reward")));
    Engine::CurrentScene().LoadAsync("Game");
    // Gives the reload time to begin before the menu is waited for again. The reward must still be
    // 777 in the scene loaded anew.
    player.Wait(0.1);
    player.ReachMenu();
    EXPECT_EQ(player.Get<IRewardService>().HardChallengeReward(), 777);

    GameManager::Instance->PrepareModeScene(GameMode::Normal);
    GameManager::Instance->StartGameFromQuestScreen();
    GamePlayControl::Instance->FinishLevel();
    // The name of the place decides what follows: after milestoneScreen the flow stays at
    // GameFinish, after win_screen it goes to the main menu.
    IAdsController::Instance->ShowInterstitialIfAvailable("milestoneScreen", {});
    EXPECT_EQ(player.State()["flow"], "GameFinish");
    IAdsController::Instance->ShowInterstitialIfAvailable("win_screen", {});
    EXPECT_EQ(player.State()["flow"], "MainMenu");
    EXPECT_THAT(LevelEvents(player), testing::Contains(HasSubstr("result='win'")));
}

TEST(ServiceControllers, ApplyARemoteConfigurationThatComesAfterTheStartUpHasGoneOn) {
    const support::TemporaryFolder folder;
    // The services file has to be in the data folder before the player is created on it.
    std::filesystem::copy(Assets::FindFile("settings/ads.json")->parent_path() / "../../docs/services.example.json",
                          folder.Path() / "services.json");
    LocalPlayer player({.dataFolder = folder.Path()});
    player.Do(R"(services {"latency": 4, "remoteConfig": {"int_ad_delay_android": 40}})");
    // Each turn tries the accept button, ignores whether it was there, and then tests only whether
    // the game has started.
    player.WaitUntil([&] { return player.Try("click _acceptButton"), player.State()["started"] == true; }, 60);
    // The remote answer takes 4 s and has not come yet, so the delay is still 15. After 3 s more
    // it has arrived and replaced that value.
    EXPECT_EQ(IAdsController::Instance->AdDelay(), 15);
    player.Wait(3);
    EXPECT_EQ(IAdsController::Instance->AdDelay(), 40);
}

// Remote unlock lists of the example's services, with one key taken out; each list is read whole and then replaced.
TEST(ServiceControllers, ReplaceEachRemoteUnlockListOnlyWhenItReadsWhole) {
    using Ints = std::vector<int>;
    // The first two cases each lose one key of a list, and that whole list keeps its earlier
    // values while the other is replaced. The third loses an unrelated key, so both lists change.
    const struct {
        const char* missing;
        Ints distances, ids;
    } cases[] = {
        {"hard_challenge_3_unlock_id", {11, 22, 33, 44}, {2, 3, 4, 7}},
        {"normal_challenge_2_unlock_distance", {50, 100, 200, 250}, {2, 3, 4, 7}},
        {"app_open_ad_delay", {11, 22, 33, 44}, {6, 5, 4, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        const support::TemporaryFolder folder;
        Json services = Json::parse(
            std::ifstream(Assets::FindFile("settings/ads.json")->parent_path() / "../../docs/services.example.json"));
        Json& remote = services["remoteConfig"];
        // Gives distances of 11 to 44 and ids falling from 6 to 3, values that cannot be mistaken
        // for the lists they replace.
        for (int n = 1; n <= 4; ++n) {
            remote[fmt::format("normal_challenge_{}_unlock_distance", n)] = 11 * n;
            remote[fmt::format("hard_challenge_{}_unlock_id", n)] = 7 - n;
        }
        // Must come after the loop, which would otherwise put the erased key back.
        remote.erase(c.missing);
        folder.Write("services.json", services.dump());
        LocalPlayer player({.dataFolder = folder.Path()});
        player.ReachMenu();
        EXPECT_EQ(player.Record()["NormalChallengesUnlockDistance"].get<Ints>(), c.distances);
        EXPECT_EQ(player.Record()["HardChallengesUnlockIds"].get<Ints>(), c.ids);
        // Exactly one error is expected, and it names the missing key, even where both lists were
        // read whole.
        EXPECT_THAT(player.errors.Take(), ElementsAre(HasSubstr(c.missing)));
    }
}

// A first start with every remote value, on an analytics service that finds what it depends on there or missing.
class AnalyticsDependencies : public testing::TestWithParam<bool> {
protected:
    AnalyticsDependencies() {
        Json services = Json::parse(
            std::ifstream(Assets::FindFile("settings/ads.json")->parent_path() / "../../docs/services.example.json"));
        // Only this entry differs between the two variants; the remote values in the file are the
        // same.
        services["analytics"]["check"] = GetParam() ? "pass" : "fail";
        folder.Write("services.json", services.dump());
    }

    // Frames from the terms' acceptance to the started game.
    static int StartUp(Player& player) {
        // The button may not be there yet, so the click is repeated until it is taken, and the
        // frames are counted from then on.
        player.WaitUntil([&] { return player.Try("click _acceptButton")["ok"] == true; });
        const int accepted = player.State()["frame"];
        player.WaitUntil([&] { return player.State()["started"] == true; });
        return player.State()["frame"].get<int>() - accepted;
    }

    static std::vector<Json> AnalyticsEvents(Player& player) {
        std::vector<Json> events;
        // The answer is kept in a variable for the whole loop, because the loop only refers to the
        // events inside it.
        const Json answer = player.Do("events");
        for (const Json& event : answer["events"])
            if (event["sink"] == "analytics") events.push_back(event);
        return events;
    }

    support::TemporaryFolder folder;
};

TEST_P(AnalyticsDependencies, DecideWhetherAnalyticsAndRemoteValuesWorkForTheWholeRun) {
    const bool available = GetParam();
    ProcessPlayer player(folder.Path());
    const int startUp = StartUp(player);
    // At 60 frames a second the wait of 5.5 s is 330 frames; up to 30 more are allowed for the
    // rest of the start.
    if (available)
        EXPECT_LT(startUp, 60) << "the remote values came at once";
    else
        EXPECT_THAT(startUp, testing::AllOf(testing::Ge(330), testing::Lt(360))) << "the start waited its 5.5 s";
    // The group is a remote value too, so without analytics it stays undefined although the file
    // provides one.
    EXPECT_EQ(player.Record()["CurrentABGroup"], available ? "A" : "undefined");

    // A won level and an endless run give the game plenty to report. The events are first read
    // after both, so the missing case covers the start-up as well.
    player.Do("load normal 1");
    EXPECT_EQ(player.Do("autoplay")["won"], true);
    player.Do("load endless");
    player.Do("autoplay 60");
    player.Wait(3);
    if (available)
        EXPECT_THAT(AnalyticsEvents(player), testing::Not(IsEmpty()));
    else
        EXPECT_THAT(AnalyticsEvents(player), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ServiceControllers, AnalyticsDependencies, testing::Bool(),
                         [](const auto& info) { return info.param ? "Available" : "Missing"; });

// The level events of the next start, which ends in a kill.
Lines NextStart(const support::TemporaryFolder& folder) {
    // Goes no further than the menu, so it opens no run of its own that a later start could
    // report.
    ProcessPlayer player(folder.Path());
    player.ReachMenu();
    const Lines events = LevelEvents(player);
    player.Kill();
    return events;
}

void StartEndlessRun(Player& player) {
    player.ReachMenu();
    // Taps again at every check, because a tap that comes too early starts nothing; it stops once
    // the flow reads GamePlay.
    player.WaitUntil([&] { return player.Do("tap 540 1100"), player.State()["flow"] == "GamePlay"; });
}

TEST(ClosedRun, IsReportedOnceAfterAKillInTheBackground) {
    const support::TemporaryFolder folder;
    ProcessPlayer player(folder.Path());
    StartEndlessRun(player);
    // Going to the background saves the run as a possible last one, and coming back clears that
    // from the live record.
    player.Do("background 5");
    EXPECT_THAT(player.Record()["LastFinishPayload"], IsEmpty()) << "the player came back";
    player.Kill();  // the disk still holds what the pause saved

    // The world is that of the rooms being built ahead, which depends on their lengths.
    EXPECT_THAT(
        NextStart(folder),
        ElementsAre(MatchesRegex("level_finish ab_group='undefined' level_name='01_(House|Park)' level_number=1 "
                                 "level_count=1 result='game_closed' time=0 progress=[0-9]+\\.[-e0-9]+ continue=0 "
                                 "level_type='(house|park)' game_mode='endless' finish_distance_range='000_009' "
                                 "rewarded_revive_used='no' milestone_reward_type='not_received'")));
    // The first start has used up the saved report, so a second one finds nothing to send.
    EXPECT_THAT(NextStart(folder), IsEmpty());
}

TEST(ClosedRun, IsReportedAfterAQuit) {
    const support::TemporaryFolder folder;
    ProcessPlayer player(folder.Path());
    StartEndlessRun(player);
    // No trip to the background comes before it, so quitting must itself save the report.
    player.Quit();
    EXPECT_THAT(NextStart(folder), ElementsAre(HasSubstr("result='game_closed'")));
}

}  // namespace
}  // namespace game
