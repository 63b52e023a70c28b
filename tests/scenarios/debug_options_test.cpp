/*
 * Works the debug options of a live game, by command and through the panel, and checks what each
 * one changes. The main test runs tables of Use rows in one game, where a row can depend on what
 * earlier rows left behind, so their order matters. It runs once in the first scene and once after
 * signing in has reloaded it, and then compares the names it used with the registry. The other
 * tests cover options given too early or with bad values, the clearing of all data, the panel
 * itself and the sliders for the jump.
 */
#include "game/debug/debug_options.h"

#include <set>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "game/data/i_ab_testing.h"
#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_consent.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/debug/debug_option.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/run_context.h"
#include "game/progression/challenges/lives_service.h"
#include "game/progression/tasks/tasks_service.h"
#include "platform/preferences.h"
#include "support/on_screen.h"

namespace {

using namespace game;
using namespace support;

// A game in developer mode that keeps its log.
class Developer : public LocalPlayer, public Tracked {
public:
    // The base class is made first, so what the game logs while it is being made is not kept.
    explicit Developer(const std::filesystem::path& folder = {}) : LocalPlayer(Options(folder)) {
        Log::OnMessage().Subscribe(this, [this](ELogLevel, std::string_view line) { log += std::string(line) + '\n'; });
    }

    Json Option(const std::string& line) { return Do("option " + line)["value"]; }
    IGameDataService& Data() { return Get<IGameDataService>(); }
    bool Logged(std::string_view text) const { return log.find(text) != std::string::npos; }

    // They are made whether or not there is an account to keep them.
    void LogAchievementReports() {
        // The reports come back through the log as lines that begin with "reported", which the
        // rows of Buttons look for. One call serves the later rows too.
        IAchievementProgressService& reports = Data().AchievementService();
        reports.AchievementCompletedByName.Subscribe(this, [](const auto& name) { Log::Info("reported {}", name); });
        reports.AchievementStep.Subscribe(
            this, [](AchievementsType type, int count) { Log::Info("reported {} {}", EnumName(type), count); });
    }
    // From the settings, which reloads the scene.
    void SignIn() {
        // The reference turns empty when the first scene's service is destroyed. Without that
        // wait, ReachMenu could be content with the menu of the old scene.
        const Ref<TasksService> firstScene = Get<TasksService>();
        Click("settingsBtn");
        Click("_signInButton");
        WaitUntil([&] { return !firstScene; });
        ReachMenu();
    }

    std::string log;

private:
    // Static, because it is called before the base class, and so the object, has been made.
    static app::LaunchOptions Options(const std::filesystem::path& folder) {
        app::LaunchOptions options;
        options.dataFolder = folder;
        options.engine.developerMode = true;
        return options;
    }
};

// One option as it is typed, an optional step to run before it, and a check that gets the value it
// answered.
struct Use {
    std::string line;
    std::function<void()> before;
    std::function<bool(const Json& value)> worked;
};

// The rows build on each other. SkipLevelAfterFail reads 3 until the preference is set to 7.
// HealthCount(-3) goes first so that the 5 found afterwards is the option's doing. Level
// -2147483648 ends up as 1. Level 5 is what CurrentProgress then shows as House=4, and the
// achievement selected last is the one that Buttons completes first.
std::vector<Use> ReadOutsAndFields(Developer& dev) {
    const auto is = [](Json expected) { return [expected](const Json& value) { return value == expected; }; };
    // The rows run after this function has returned, so they copy local helpers such as this one
    // and hold only dev by reference. The context is fetched anew on each call.
    const auto run = [&]() -> RunContext& { return dev.Get<RunContext>(); };
    return {
        {"Version", {}, is(Application::VersionText())},
        {"AnalyticsConsent false", {}, [&](auto&) { return !dev.Data().Consent().AnalyticsConsent(); }},
        {"AnalyticsConsent true", {}, [&](auto&) { return dev.Data().Consent().AnalyticsConsent(); }},
        {"ABGroup", [&] { dev.Data().ABTesting().SetCurrentABGroup("b"); }, is("b")},
        {"ABTest", [&] { dev.Data().ABTesting().SetCurrentABTestName("gravity"); }, is("gravity")},
        {"CombinedAB", [&] { dev.Data().ABTesting().SetCombinedAB("gravity_b"); }, is("gravity_b")},
        {"FailCount", [=] { run().IncreaseFailCount(); }, is(1)},
        {"SkipLevelAfterFail", {}, is(3)},
        {"SkipLevelAfterFail", [&] { dev.Get<platform::IPreferences>().SetInt("skip_level_after_fail", 7); }, is(7)},
        {"IsTutorialLevel", [=] { run().TutorialLevel = true; }, is(true)},
        {"SessionGamesPlayed 9", {}, [](auto&) { return GameManager::Instance->SessionGamesPlayed() == 9; }},
        {"EndlessModeRecord 9000.1", {}, is(9000.1)},
        {"LastPlayerLeaderboardPostion", {}, is(1)},
        {"InfiniteChallengeHealth true", [&] { dev.Get<LivesService>().HealthCount(-3); },
         [&, run](auto&) { return run().InfiniteChallengeHealth && dev.Record()["ChallengeHealth"] == 5; }},
        {"InfiniteChallengeHealth false", {}, [=](auto&) { return !run().InfiniteChallengeHealth; }},
        {"Level -2147483648", {}, is(1)},
        {"Level 5", {}, is(5)},
        {"CurrentProgress", {}, [](const Json& value) { return value.get<std::string>().starts_with("{House=4"); }},
        {"SelectedAchievement CantStopNow", {}, is("CantStopNow")},
    };
}

std::vector<Use> Buttons(Developer& dev, bool signedIn) {
    const auto logs = [&](std::string text) {
        return [&dev, text](const Json&) {
            // Gives the lines time to arrive. The search covers the whole log since it was last
            // cleared, not just this option's lines.
            dev.Wait(0.5);
            return dev.Logged(text);
        };
    };
    // Remembers a member of the record, to see it change.
    const auto before = std::make_shared<Json>();
    // The rows share one remembered record, so a row that compares with it has to take note first,
    // or it would measure against an older state.
    const auto note = [&dev, before] { *before = dev.Record(); };
    const auto changes = [&dev, before](std::string member) {
        return [&dev, before, member](const Json&) { return dev.Record()[member] != before->at(member); };
    };
    // Has to be true after ForceNewDailiesSecondPace and false after ForceNewDailies, so the
    // second option cannot pass by doing nothing.
    const auto lacksLogin = [&dev] { return dev.Get<TasksService>().IsUniqueDailyTask("login"); };
    return {
        {"CompleteSelectedAchievement", [&] { dev.LogAchievementReports(); }, logs("reported Can’t Stop Now")},
        {"CheckAchievementsCount", {}, logs(signedIn ? "ID: cant_stop_now, Completed: true" : "List is EPMTY")},
        {"CompleteAllAchievements", {}, logs("reported NormalMastery 2147483647")},
        {"CheckAchievementsCount", [&] { dev.log.clear(); },
         [&dev, logs, signedIn](auto& value) {
             // Without an account this row checks nothing. With one, the wait inside logs has to
             // come first: only when the list has arrived does the absence of "Completed: false"
             // mean something.
             return !signedIn || (logs("ID: weekly_guru, Completed: true")(value) && !dev.Logged("Completed: false"));
         }},
        {"SDKVersions", {}, logs("graph API version: v")},
        {"LoadTestSuite",
         {},
         [&](auto&) {
             // Looked up before escape closes the screen, which would otherwise stay in the way of
             // the rows that follow.
             const bool shown = dev.Sees("Mediation debugger");
             dev.Do("key escape");
             return shown;
         }},
        {"AddEndlessLife", {}, [&](auto&) { return dev.State()["lives"] == 2; }},
        {"Add1000Gems", note,
         [&dev, before](auto&) { return dev.State()["gems"] == before->at("Gems").get<int>() + 1000; }},
        {"GiveReward", note, changes("Gems")},
        {"ResetLeaderboards", note, changes("EndlessOpponents")},
        {"UnlockTower", {}, [&](auto&) { return dev.Data().GameModesService().IsModeUnlocked(GameMode::TowerJump); }},
        {"ForceNewDailiesSecondPace", {}, [=](auto&) { return lacksLogin(); }},
        {"ForceNewDailies", {}, [=](auto&) { return !lacksLogin(); }},
        {"ForceNewWeeklies", note, changes("SavedWeeklyTasks")},
    };
}

// These rows move between screens, so each begins where the last one ended: escape closes the
// dailies before the shop is opened, and a level is started before it can be won. ClearAll comes
// last because it removes the stored record.
std::vector<Use> ButtonsForScreens(Developer& dev) {
    return {
        {"CompleteAllTasks", [&] { dev.Click("dailiesBtn"); },
         [&](auto&) { return dev.Get<TasksService>().IsAllDailyTasksCompleted(); }},
        {"UnlockAllBottles",
         [&] {
             dev.Do("key escape");
             dev.Click("shopBtn");
             dev.Wait(0.5);
         },
         [&](auto&) { return dev.Data().BottleService().IsBottleUnlocked(EBottleType::Bottle20); }},
        {"ReplayLevel", {}, [&](auto&) { return dev.State()["mode"] == "Normal"; }},
        {"WinLevel",
         [&] {
             dev.Do("key escape");
             dev.Wait(1);
             dev.Click("playBtn");
         },
         [&](auto&) { return dev.State()["won"] == true; }},
        {"ClearAll",
         {},
         [&](auto&) { return !dev.Get<platform::IPreferences>().HasKey("GameDataService.GameDataDto_save_v001"); }},
    };
}

// The parameter tells whether the scene is reloaded first, which shows that the options reach the
// objects of the new scene and not those of the old.
class EveryDebugOption : public testing::TestWithParam<bool> {};

TEST_P(EveryDebugOption, HasItsEffect) {
    const bool afterReload = GetParam();
    Developer dev;
    dev.ReachMenu();
    if (afterReload) dev.SignIn();

    std::set<std::string> used;
    // All three tables are built before the first row runs, so whatever depends on the progress of
    // the game belongs in before or worked.
    for (const std::vector<Use>& uses : {ReadOutsAndFields(dev), Buttons(dev, afterReload), ButtonsForScreens(dev)}) {
        for (const Use& use : uses) {
            if (use.before) use.before();
            const Json value = dev.Option(use.line);
            EXPECT_TRUE(use.worked(value)) << use.line << " gave " << value;
            // The name ends at the first space: "Level 5" counts as Level, and a line without a
            // space counts whole.
            used.insert(use.line.substr(0, use.line.find(' ')));
        }
    }
    // An option that is added to the registry without a row in the tables fails here.
    for (const auto& category : dev.Get<DebugOptionRegistry>().Categories())
        for (const DebugOption& option : category.options) EXPECT_TRUE(used.contains(option.Name())) << option.Name();
}

INSTANTIATE_TEST_SUITE_P(DebugOptions, EveryDebugOption, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterAReload" : "InTheFirstScene"; });

TEST(DebugOptions, DoNothingBeforeTheSceneHasStartedAndRefuseWhatTheyCannotRead) {
    Developer dev;
    for (const auto& category : dev.Get<DebugOptionRegistry>().Categories())
        for (const DebugOption& option : category.options)
            if (option.Name() != "LoadTestSuite") dev.Option(option.Name());
    // Before the scene has started, a value is neither set nor read, and the answer is a dash.
    EXPECT_EQ(dev.Option("Level 7"), "-");
    dev.ReachMenu();
    EXPECT_EQ(dev.State()["gems"], 0);

    // Among them are a fraction, a number above 2147483647, a value for an option that only reads
    // out, an argument for a button and a name that no option has.
    for (const std::string line : {"Level 2.5", "Level x", "Level 99999999999", "EndlessModeRecord nan", "Version 2",
                                   "AnalyticsConsent maybe", "SelectedAchievement Nope", "WinLevel 1", "Nothing"})
        EXPECT_EQ(dev.Try("option " + line)["ok"], false) << line;
    // Still 1, so neither the early Level 7 nor the refused values got through.
    EXPECT_EQ(dev.Option("Level"), 1);
    // A number is taken as a selection even if no achievement has it; only completing it reports
    // the trouble.
    dev.Option("SelectedAchievement 45");
    dev.Option("CompleteSelectedAchievement");
    EXPECT_TRUE(dev.Logged("Unsupported achievement selection: 45"));
}

TEST(DebugOptions, AfterClearAllTheNextStartBeginsANewGame) {
    TemporaryFolder folder;
    {
        Developer dev(folder.Path());
        dev.ReachMenu();
        dev.SignIn();
        dev.Option("Add1000Gems");
        dev.Wait(1);
        dev.Option("ClearAll");
        // Changes the progress again after the clearing. Going to the background must not bring
        // these gems back, neither from the folder nor from the account.
        dev.Option("Add1000Gems");
        dev.Do("background 200");
        dev.Wait(1);
    }
    ProcessPlayer player(folder.Path());
    player.ReachMenu();
    EXPECT_EQ(player.State()["gems"], 0);
}

TEST(DebugPanel, IsWorkedWithFingerAndKeyboard) {
    Developer dev;
    dev.ReachMenu();
    dev.Click("debugBtn");
    dev.Click("AnalyticsConsent");
    const Json consent = dev.Option("AnalyticsConsent");
    dev.Click("AnalyticsConsent");
    EXPECT_NE(dev.Option("AnalyticsConsent"), consent);
    dev.Click("previousButton");
    EXPECT_EQ(dev.Option("SelectedAchievement"), "WeeklyGuru");

    const auto append = [&](const std::string& text) {
        dev.Click("SessionGamesPlayed");
        dev.Do("type " + text);
        dev.Do("key return");
        dev.Do("frames 2");
        return dev.Option("SessionGamesPlayed");
    };
    EXPECT_EQ(append("12"), 12);
    // The letter is dropped and the number stays. Once the panel is closed, the same key starts a
    // challenge.
    EXPECT_EQ(append("s"), 12);
    EXPECT_EQ(TextsOf(dev, "Typed").at(0), "12");

    for (int swipe = 0; swipe < 2; ++swipe) dev.Do("drag 200 100 200 1500");
    dev.Wait(2);
    dev.Click("Add1000Gems");
    EXPECT_EQ(dev.State()["gems"], 1000);
    dev.Click("logOffBtn");
    EXPECT_FALSE(Log::IsEnabled());
    dev.Do("key escape");
    EXPECT_FALSE(dev.Sees("debugCloseBtn"));
    EXPECT_TRUE(dev.State()["popups"].empty());
    dev.Do("key s");
    EXPECT_EQ(dev.State()["mode"], "Challenge");
}

float HeightOfAJump(Player& player) {
    const float start = player.State()["bottle"]["y"];
    player.Click("playBtn");
    // The height is looked at after each of 70 frames, because a longer step could miss the top of
    // the jump.
    float top = start;
    for (int frame = 0; frame < 70; ++frame) {
        player.Do("frames 1");
        top = std::max<float>(top, player.State()["bottle"]["y"]);
    }
    return top - start;
}

void OpenSliders(Player& player) {
    player.Do("key f1");
    player.Click("slidersBtn");
}

TEST(BottleTweaks, ASliderChangesTheJumpIsRememberedAndCountsOnlyOnceOpened) {
    // The tuned jump reaches 2.77, which is 0.39 higher, so a tolerance of 0.05 tells the two
    // apart.
    constexpr float kUsualHeight = 2.38f;
    TemporaryFolder folder;
    // Each call starts a new player on the same folder, so a slider moved in one call is still
    // stored for the next.
    const auto jumpAfter = [&](std::vector<std::string> options, const std::function<void(Player&)>& prepare) {
        ProcessPlayer player(folder.Path(), std::move(options));
        player.ReachMenu();
        player.Wait(1);
        prepare(player);
        return HeightOfAJump(player);
    };

    EXPECT_NEAR(jumpAfter({"--dev"}, OpenSliders), kUsualHeight, 0.05);
    // A touch in the middle of the slider chooses 12 m/s.
    const float tuned = jumpAfter({"--dev"}, [](Player& player) {
        OpenSliders(player);
        player.Click("verticalSpeed");
    });
    EXPECT_NEAR(tuned, 2.77, 0.05);
    EXPECT_NEAR(jumpAfter({"--dev"}, OpenSliders), tuned, 0.01);
    // The tuned speed is still stored, but the sliders were not opened in this session, so the
    // jump is the usual one.
    EXPECT_NEAR(jumpAfter({"--dev"}, [](Player&) {}), kUsualHeight, 0.05);

    // Without --dev the keys and the option have no effect, even though the folder holds a tuned
    // speed.
    const float withoutDev = jumpAfter({}, [](Player& player) {
        player.Do("key f1");
        player.Do("key s");
        EXPECT_FALSE(player.Sees("debugBtn") || player.Sees("slidersBtn"));
        EXPECT_EQ(player.State()["mode"], "Endless");
        EXPECT_EQ(player.Try("option Add1000Gems")["ok"], false);
    });
    EXPECT_NEAR(withoutDev, kUsualHeight, 0.05);
}

}  // namespace
