#include <gmock/gmock.h>

#include "engine/scene/fields.h"
#include "game/data/i_ads_controller.h"
#include "game/data/i_analytics_controller.h"
#include "game/data/i_app_analytics.h"
#include "game/data/i_consent.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_static_data_service.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/world/world_control.h"
#include "game/progression/challenges/challenges_static_data.h"
#include "game/progression/challenges/i_reward_service.h"
#include "support/player.h"

namespace game {
namespace {

using support::LocalPlayer;
using support::Player;
using support::ProcessPlayer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using Lines = std::vector<std::string>;

// "name key=value ...": a text in quotes, a floating-point number with its point.
std::string Line(const Json& event) {
    std::string line = event["name"];
    for (const auto& [key, value] : event["params"].items()) line += fmt::format(" {}={}", key, value.dump());
    std::ranges::replace(line, '"', '\'');
    return line;
}

// What analytics and the social service have been told about levels since the last call.
Lines LevelEvents(Player& player) {
    const auto isAboutALevel = MatchesRegex("(level_|tower_mode_level|CompleteLevel|FailLevel).*");
    const Json events = player.Do("events")["events"];
    Lines lines;
    for (const Json& event : events)
        if (event["sink"] != "sound" && testing::Value(event["name"].get<std::string>(), isAboutALevel))
            lines.push_back(Line(event));
    return lines;
}

class LevelAnalytics : public testing::Test {
protected:
    LevelAnalytics() {
        player.ReachMenu();
        player.Get<IGameDataService>().Consent().SetAnalyticsConsent(true);
    }

    static GameManager& Game() { return *GameManager::Instance; }
    // The bottle stays where it stands, so that the figures do not depend on the rooms.
    void Stand(double seconds) {
        player.Wait(1);
        Game().StartGameFromQuestScreen();
        player.Wait(seconds);
    }
    static void Win() { GamePlayControl::Instance->FinishLevel(); }
    static void Lose() { IAppAnalytics::Instance->LevelFailed(); }

    LocalPlayer player;
};

TEST_F(LevelAnalytics, ANormalLevelCarriesALostAttemptsTimeIntoTheWin) {
    const std::string level = "ab_group='undefined' level_name='01_House' level_number=1 level_count=";
    const std::string where = " level_type='house' game_mode='normal'";
    Game().PrepareModeScene(GameMode::Normal);
    Stand(2.7);
    Lose();
    Game().LevelRestart();
    Stand(1.5);
    IAnalyticsController::Instance->LevelTry(true);
    Win();
    EXPECT_THAT(
        LevelEvents(player),
        ElementsAre("level_start " + level + "1" + where,
                    "level_finish " + level + "1 result='lose' time=2 progress=0 continue=0" + where,
                    "FailLevel_0 World='House'", "level_start " + level + "2" + where,
                    "level_try ab_group='undefined' level_number=0 try_number=2 skip_try_again=0 "
                    "level_finished=1 level_skipped=0",
                    MatchesRegex("level_finish " + level + "2 result='win' time=4 progress=[0-9]+ continue=0" + where),
                    "CompleteLevel_0 World='House'", "level_achieved level=0 World='House' value_to_sum=1.0"));
}

TEST_F(LevelAnalytics, ATowerHasEventsOfItsOwn) {
    TowerJumpData tower = *Assets::Load<TowerJumpData>("settings/tower/01");
    tower.levelId = 31;
    const std::string level = "ab_group='undefined' level_name='07_House' level_number=7 level_count=";
    const std::string where = " level_type='house' game_mode='towerjump'";
    const std::string number = " ab_group='undefined' tower_number=31";
    WorldControl::Instance->CurrentWorld = WorldType::House;  // a tower is in whichever world came before it
    Game().PrepareSceneForTowerJump(tower, 7);
    Stand(0.2);
    IAppAnalytics::Instance->LevelStart();
    IAppAnalytics::Instance->LevelStart();
    Lose();
    Win();
    EXPECT_THAT(
        LevelEvents(player),
        ElementsAre("level_start " + level + "1" + where, "tower_mode_level_start" + number + " game_mode='towerjump'",
                    "level_start " + level + "2" + where, "tower_mode_level_start" + number + " game_mode='towerjump'",
                    "level_start " + level + "3" + where, "tower_mode_level_lose" + number, HasSubstr("FailLevel"),
                    MatchesRegex("level_finish " + level + "3 result='win' time=0 progress=[0-9]+ continue=0" + where),
                    "tower_mode_level_win" + number + " game_mode='towerjump'", HasSubstr("CompleteLevel"),
                    HasSubstr("level_achieved")));
}

TEST_F(LevelAnalytics, AnEndlessRunReportsItsBlocksLivesAndFinish) {
    Stand(1.2);
    EXPECT_THAT(LevelEvents(player), ElementsAre("level_start ab_group='undefined' level_count=1 game_mode='endless'"));

    IAnalyticsController& analytics = *IAnalyticsController::Instance;
    analytics.OnEndlessBlockReachedEvent("b", "a", 37.5f, 1);
    analytics.OnEndlessLifeLostEvent("b", "a", 37.5f, 1234, 2, 1);
    analytics.OnEndlessMilestoneRewardEvent(EMilestoneRewardType::Lives, 3);
    Lose();
    const Json events = player.Do("events")["events"];
    Lines lines;
    std::ranges::transform(events, std::back_inserter(lines), Line);
    const std::string block = " block_id='b' previous_block_id='a' block_start_distance_range='030_039' ";
    EXPECT_THAT(
        lines,
        ElementsAre("endless_block_reached" + block + "reached_block_count=1",
                    "endless_life_lost" + block +
                        "life_loss_distance_range='1000_plus' life_loss_number='loss_2' first_loss_count=1",
                    "endless_milestone_reward reward_type='life' lives_at_check='lives_3'",
                    MatchesRegex("level_finish ab_group='undefined' level_count=1 time=1 progress=[0-9]+\\.[-e0-9]+ "
                                 "continue=0 game_mode='endless' finish_distance_range='000_009' "
                                 "start_lives='lives_1' rewarded_revive_used='no' milestone_reward_type='life'"),
                    HasSubstr("FailLevel_0")));
}

TEST_F(LevelAnalytics, AChallengeIsCountedButSendsNoLevelEvent) {
    Game().PrepareSceneForChallenge(*player.Get<IStaticDataService>().ChallengesStaticData()->FindChallenge(1), 1);
    player.Wait(0.2);
    Lose();
    Win();
    EXPECT_THAT(LevelEvents(player),
                ElementsAre(HasSubstr("FailLevel"), HasSubstr("CompleteLevel"), HasSubstr("level_achieved")));
    EXPECT_EQ(player.Get<IGameDataService>().PlayerProgressService().LevelCount(), 1);
}

TEST(ServiceControllers, FollowTheSceneThroughAReload) {
    LocalPlayer player;
    player.Do(R"(services {"remoteConfig": {"hard_challenge_reward": 777}})");
    player.ReachMenu();
    EXPECT_THAT(player.errors.Take(), ElementsAre(HasSubstr("normal_challenge_reward")));
    Engine::CurrentScene().LoadAsync("Game");
    player.Wait(0.1);
    player.ReachMenu();
    EXPECT_EQ(player.Get<IRewardService>().HardChallengeReward(), 777);

    GameManager::Instance->PrepareModeScene(GameMode::Normal);
    GameManager::Instance->StartGameFromQuestScreen();
    GamePlayControl::Instance->FinishLevel();
    IAdsController::Instance->ShowInterstitialIfAvailable("milestoneScreen", {});
    EXPECT_EQ(player.State()["flow"], "GameFinish");
    IAdsController::Instance->ShowInterstitialIfAvailable("win_screen", {});
    EXPECT_EQ(player.State()["flow"], "MainMenu");
    EXPECT_THAT(LevelEvents(player), testing::Contains(HasSubstr("result='win'")));
}

TEST(ServiceControllers, ApplyARemoteConfigurationThatComesAfterTheStartUpHasGoneOn) {
    const support::TemporaryFolder folder;
    std::filesystem::copy(Assets::FindFile("settings/ads.json")->parent_path() / "../../docs/services.example.json",
                          folder.Path() / "services.json");
    LocalPlayer player({.dataFolder = folder.Path()});
    player.Do(R"(services {"latency": 4, "remoteConfig": {"int_ad_delay_android": 40}})");
    player.WaitUntil([&] { return player.Try("click _acceptButton"), player.State()["started"] == true; }, 60);
    EXPECT_EQ(IAdsController::Instance->AdDelay(), 15);
    player.Wait(3);
    EXPECT_EQ(IAdsController::Instance->AdDelay(), 40);
}

// The level events of the next start, which ends in a kill.
Lines NextStart(const support::TemporaryFolder& folder) {
    ProcessPlayer player(folder.Path());
    player.ReachMenu();
    const Lines events = LevelEvents(player);
    player.Kill();
    return events;
}

void StartEndlessRun(Player& player) {
    player.ReachMenu();
    player.WaitUntil([&] { return player.Do("tap 540 1100"), player.State()["flow"] == "GamePlay"; });
}

TEST(ClosedRun, IsReportedOnceAfterAKillInTheBackground) {
    const support::TemporaryFolder folder;
    ProcessPlayer player(folder.Path());
    StartEndlessRun(player);
    player.Do("background 5");
    EXPECT_THAT(player.Record()["LastFinishPayload"], IsEmpty()) << "the player came back";
    player.Kill();  // the disk still holds what the pause saved

    EXPECT_THAT(
        NextStart(folder),
        ElementsAre(MatchesRegex("level_finish ab_group='undefined' level_name='01_House' level_number=1 "
                                 "level_count=1 result='game_closed' time=0 progress=[0-9]+\\.[-e0-9]+ continue=0 "
                                 "level_type='house' game_mode='endless' finish_distance_range='000_009' "
                                 "rewarded_revive_used='no' milestone_reward_type='not_received'")));
    EXPECT_THAT(NextStart(folder), IsEmpty());
}

TEST(ClosedRun, IsReportedAfterAQuit) {
    const support::TemporaryFolder folder;
    ProcessPlayer player(folder.Path());
    StartEndlessRun(player);
    player.Quit();
    EXPECT_THAT(NextStart(folder), ElementsAre(HasSubstr("result='game_closed'")));
}

}  // namespace
}  // namespace game
