/*
 * Builds the developers' options and hands them to the registry, category by category. An option
 * is a set of closures that run when its row is shown or worked, so registering them does not
 * touch the scene. Closures that act on the scene go through Services(), which asks for the
 * current game service at the moment of the call, and conditions such as HasSceneStarted hold them
 * back while there is none. Others work on the run context, the preferences and the SDKs that the
 * constructor received, and do not depend on a scene.
 */
#include "game/debug/debug_options.h"

#include <array>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "game/data/helpers.h"
#include "game/data/i_ab_testing.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_consent.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/saturate.h"
#include "game/debug/debug_option.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/world/world_control.h"
#include "game/progression/achievements/achievements_service.h"
#include "game/progression/challenges/lives_service.h"
#include "game/progression/tasks/tasks_service.h"
#include "game/save/save_load_coordinator.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "game/ui/results/normal_result_panel.h"
#include "platform/ads_sdk.h"
#include "platform/game_services.h"
#include "platform/social_sdk.h"

namespace game {
namespace {

using Option = DebugOption;

// In the order of AchievementCheatSelection.
constexpr std::array<std::string_view, 45> kAchievementNames{
    "First Steps",      "Warming Up",     "In the Groove",         "Flip Pro",       "Flip Master",
    "Flip Guru",        "New Best",       "Top Contender",         "Runner-Up",      "Champion",
    "Shiny Start",      "Gem Hunter",     "Treasure Keeper",       "Diamond Stash",  "Diamond Tycoon",
    "Big Spender",      "Shopping Mood",  "Shopping Mania",        "Can’t Stop Now", "High Roller",
    "New Heights",      "Up We Go",       "Challenge Accepted",    "First Trial",    "Getting Through",
    "Normal Mastery",   "Tough Enough",   "Hard Mastery",          "Fresh Look",     "Styled Up",
    "Bottle Collector", "More Bottles!",  "All Bottles Are Mine!", "Daily Start",    "Daily Habit",
    "On Routine",       "Task Tracker",   "Daily Master",          "Daily Guru",     "Weekly Start",
    "Week by Week",     "Weekly Routine", "Staying Consistent",    "Weekly Master",  "Weekly Guru"};

// Dereferences the game service without a test, so a caller must come after HasSceneStarted. The
// options that lead here carry that condition, directly or through HasLeaderboard.
DebugOptionsGameService& Services() {
    return *DebugOptions::GameService();
}

// Looked up again at each call and not kept, because the next scene can set another service.
IGameDataService& Data() {
    return Services().GameDataService();
}

// The service has to be tested first, since Services() dereferences it. Having a service is not
// enough: until the GameManager is initialized, the options that need the scene stay unavailable.
bool HasSceneStarted() {
    return DebugOptions::GameService() && Services().GameManager().IsInitialized();
}

// The stricter condition, for options that dereference LeaderboardUI::Instance.
bool HasLeaderboard() {
    return HasSceneStarted() && LeaderboardUI::Instance;
}

// Puts one condition on a whole list. Needs works on an rvalue, so an option is moved out, given
// the condition and moved back into its place, which keeps the order.
std::vector<Option> InScene(std::vector<Option> options) {
    for (Option& option : options) option = std::move(option).Needs(HasSceneStarted);
    return options;
}

// Goes by AchievementsType and not by kAchievementNames, so it does not depend on the selected
// achievement.
void CompleteAllAchievements() {
    for (const AchievementsType type : EnumValues<AchievementsType>())
        Services().AchievementsService().TriggerAchievementTypeForDebug(type, kCompleteAllSteps);
}

// The record is stored before the leaderboard is told to refresh, so the refresh runs with the new
// value in place. The field that calls this needs HasLeaderboard.
void SetEndlessModeRecord(float metres) {
    Data().EndlessMode().SetEndlessModeRecord(metres);
    LeaderboardUI::Instance->RefreshPlayerPostition();
}

// The record is still in memory, and the next save would write it back.
void ClearAll() {
    Services().SaveLoadCoordinator().ClearAll();
    Services().SaveLoadCoordinator().SetSkipSaveInDevBuild(true);
}

// The level is one more than the total progress: a progress of 4 shows as level 5.
int Level() {
    return SaturatingAdd(Data().PlayerProgressService().TotalProgress(), 1);
}

// The inverse of Level(): entering 5 sets a progress of 4. Zero and negative entries are raised to
// 1 first, so they set a progress of 0, and the subtraction cannot overflow even for the smallest
// int.
void SetLevel(int level) {
    WorldControl::Instance->SetCurrentProgressCheats(std::max(level, 1) - 1);
}

}  // namespace

// Many closures capture this, so the object must stay at its address for as long as the registry's
// options are used. It has to be built while the application loads, because the registry takes
// options only then. The order of the calls below decides the order of the categories.
DebugOptions::DebugOptions(DebugOptionRegistry& registry, RunContext& run, platform::IPreferences& preferences,
                           platform::IAdsSdk& ads, platform::ISocialSdk& social, platform::IGameServices& gameServices)
    : _run(run), _preferences(preferences), _ads(ads), _social(social), _gameServices(gameServices) {
    _current = this;
    AddGeneralOptions(registry);
    AddRunOptions(registry);
    AddAchievementOptions(registry);
    AddEndlessOptions(registry);
    AddServiceOptions(registry);
    AddCheats(registry);
}

void DebugOptions::AddGeneralOptions(DebugOptionRegistry& registry) {
    const auto consent = [] { return Data().Consent().AnalyticsConsent(); };
    const auto setConsent = [](bool given) { Data().Consent().SetAnalyticsConsent(given); };
    // The version comes from the application and can be shown without a scene, so this list does
    // not go through InScene. The consent field brings its own condition.
    std::vector general{
        Option::ReadOut("Version", [] { return std::string(Application::VersionText()); }),
        Option::Field<bool>("AnalyticsConsent", consent, setConsent).Needs(HasSceneStarted),
    };
    std::vector abTesting{
        Option::ReadOut("ABGroup", [] { return Data().ABTesting().CurrentABGroup(); }),
        Option::ReadOut("ABTest", [] { return Data().ABTesting().CurrentABTestName(); }),
        Option::ReadOut("CombinedAB", [] { return Data().ABTesting().CombinedAB(); }),
    };
    registry.Add("AAA", general);
    registry.Add("ABTesting", InScene(abTesting));
}

// The first three options read the run context and the preferences, so they show values between
// scenes as well. SessionGamesPlayed lives in the scene's GameManager and has to wait for it.
void DebugOptions::AddRunOptions(DebugOptionRegistry& registry) {
    std::vector skipping{
        Option::ReadOut("FailCount", [this] { return _run.GetFailCount(); }),
        Option::ReadOut("SkipLevelAfterFail", [this] { return GetSkipLevel(_preferences); }),
        Option::ReadOut("IsTutorialLevel", [this] { return _run.TutorialLevel; }),
    };
    const auto games = [] { return Services().GameManager().SessionGamesPlayed(); };
    const auto setGames = [](int count) { Services().GameManager().SetSessionGamesPlayed(count); };
    registry.Add("SkipLevelFeature", skipping);
    registry.Add("GameCore", InScene({Option::Field<int>("SessionGamesPlayed", games, setGames)}));
}

// An achievement can be chosen at any time, because the choice is kept in this object. Completing
// one needs the scene's AchievementsService, while the last button asks the platform's game
// services and has no condition.
void DebugOptions::AddAchievementOptions(DebugOptionRegistry& registry) {
    const auto selected = [this] { return _selectedAchievement; };
    const auto select = [this](AchievementCheatSelection selection) { _selectedAchievement = selection; };
    std::vector options{
        Option::Field<AchievementCheatSelection>("SelectedAchievement", selected, select)
            .Labelled("Selected Achievement"),
        Option::Button("CompleteSelectedAchievement", [this] { CompleteSelectedAchievement(); })
            .Labelled("Complete Selected Achievement")
            .Needs(HasSceneStarted),
        Option::Button("CompleteAllAchievements", CompleteAllAchievements)
            .Labelled("Complete All Achievements")
            .Needs(HasSceneStarted),
        Option::Button("CheckAchievementsCount", [this] { CheckAchievementsCount(); })
            .Labelled("Get All Game Services Achievements"),
    };
    registry.Add("Achievements", options);
}

// The condition follows what the closure touches: LeaderboardUI::Instance calls for
// HasLeaderboard, the other options for a started scene.
void DebugOptions::AddEndlessOptions(DebugOptionRegistry& registry) {
    const auto record = [] { return Data().EndlessMode().EndlessModeRecord(); };
    const auto place = [] { return Data().EndlessMode().PlayerPositionWhenLeft(); };
    std::vector options{
        Option::Field<float>("EndlessModeRecord", record, SetEndlessModeRecord).Needs(HasLeaderboard),
        Option::ReadOut("LastPlayerLeaderboardPostion", place).Needs(HasSceneStarted),
        Option::Button("AddEndlessLife", [this] { _run.AddEndlessLives(1); }).Needs(HasSceneStarted),
        Option::Button("ResetLeaderboards", [] { LeaderboardUI::Instance->DebugResetLeaderboards(); })
            .Needs(HasLeaderboard),
        Option::Button("GiveReward", [] { LeaderboardUI::Instance->DebugPrepareEndlessReward(); })
            .Needs(HasLeaderboard),
    };
    registry.Add("Endless", options);
}

// The SDK buttons use references held by this object and work without a scene. The task and save
// buttons go through InScene.
void DebugOptions::AddServiceOptions(DebugOptionRegistry& registry) {
    std::vector sdks{
        Option::Button("LoadTestSuite", [this] { _ads.ShowMediationDebugger(); }),
        Option::Button("SDKVersions",
                       [this] { Log::Info("Social SDK graph API version: {}", _social.GraphApiVersion()); }),
    };
    std::vector tasks{
        Option::Button("CompleteAllTasks", [] { CompleteAllTasksAction.Raise(); }),
        Option::Button("ForceNewDailies", [] { Services().TasksService().RerollCurrentDailyTasks(false); }),
        Option::Button("ForceNewDailiesSecondPace", [] { Services().TasksService().RerollCurrentDailyTasks(true); }),
        Option::Button("ForceNewWeeklies", [] { Services().TasksService().RerollCurrentWeeklyTasks(); }),
    };
    registry.Add("Debug Menu", sdks);
    registry.Add("Daily/Weekly Tasks", InScene(tasks));
    registry.Add("Saves", InScene({Option::Button("ClearAll", ClearAll)}));
}

void DebugOptions::AddCheats(DebugOptionRegistry& registry) {
    // The switch reads this object's flag and writes through SetInfiniteChallengeHealth, so the
    // flag and the run's copy change together.
    const auto infinite = [this] { return infiniteHealth; };
    const auto setInfinite = [this](bool on) { SetInfiniteChallengeHealth(on); };
    const auto progress = [] { return ToDebugString(Data().PlayerProgressService().CurrentProgress()); };
    std::vector options{
        Option::Button("WinLevel", [] { GamePlayControl::Instance->FinishLevelCheat(); }),
        Option::Button("ReplayLevel", [] { GameManager::Instance->PrepareSceneForNormal(); }),
        Option::Button("Add1000Gems", [] { Data().PlayerProgressService().AddGems(1000); }),
        Option::Button("UnlockTower", [] { Data().GameModesService().UnlockGameMod(GameMode::TowerJump); }),
        Option::Button("UnlockAllBottles", [] { UnlockAllBottlesAction.Raise(); }),
        Option::Field<bool>("InfiniteChallengeHealth", infinite, setInfinite),
        Option::ReadOut("CurrentProgress", progress),
        Option::Field<int>("Level", Level, SetLevel),
    };
    // The empty name means no category, and the panel heads these rows with "Other". InScene
    // covers the whole list, so a cheat added above also waits for the scene.
    registry.Add("", InScene(options));
}

// Switching on also sets the challenge health to kMaxLives. Switching off changes the two flags
// and leaves the health as it is.
void DebugOptions::SetInfiniteChallengeHealth(bool infinite) {
    infiniteHealth = infinite;
    _run.InfiniteChallengeHealth = infinite;
    if (infinite) Data().ChallengeService().SetChallengeHealth(LivesService::kMaxLives);
}

void DebugOptions::CompleteSelectedAchievement() const {
    const int index = static_cast<int>(_selectedAchievement);
    // A selection can be entered as a number, and ParseOptionEnumerator casts it without a range
    // test. Entering 45 gives a value one past the last name, at index 44, and ends here with a
    // warning before the array is read.
    if (index < 0 || index >= std::ssize(kAchievementNames))
        return Log::Warning("Unsupported achievement selection: {0}", index);
    // The enumerator's value is the index: TreasureKeeper is 12 and picks "Treasure Keeper".
    Services().AchievementsService().CompleteAchievementByNameForDebug(std::string(kAchievementNames[index]));
}

// The result arrives in a callback that captures nothing, so it does not matter to the callback
// whether this object still exists. An empty list gets a message of its own in place of a count of
// zero.
void DebugOptions::CheckAchievementsCount() const {
    _gameServices.LoadAchievements([](const std::vector<platform::AchievementState>& achievements) {
        if (achievements.empty()) return Log::Info("List is EPMTY or Don't loaded");
        Log::Info("Game services achievements: {}", achievements.size());
        for (const platform::AchievementState& each : achievements)
            Log::Info("ID: {0}, Completed: {1}", each.id, each.completed);
    });
}

}  // namespace game
