#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/progression/achievements/achievements_service.h"
#include "support/player.h"

namespace {

using namespace game;
using support::Json;
using testing::HasSubstr;

constexpr const char* kSyncFailure = "Failed to sync progress. Try again in Settings.";

// The warnings of the log, which name the files that the game found damaged.
class WarningWatch : public engine::Owner {
public:
    WarningWatch() {
        engine::Log::OnMessage().Subscribe(this, [this](engine::ELogLevel level, std::string_view message) {
            if (level == engine::ELogLevel::Warning) warnings.emplace_back(message);
        });
    }

    std::vector<std::string> warnings;
};

// A player who signs in by himself, with the cloud inside his data folder.
app::LaunchOptions SignedInOn(const support::TemporaryFolder& folder) {
    folder.Write("services.json", R"({"account": {"signIn": "auto"}})");
    app::LaunchOptions options;
    options.dataFolder = folder.Path();
    return options;
}

void Start(support::Player& player) {
    player.WaitUntil([&] {
        player.Try("click _acceptButton");
        return player.State()["started"] == true;
    });
}

TEST(DamagedCloudFiles, AMemberOfTheWrongKindInTheMetadataIsRepairedByTheNextSync) {
    for (const char* metadata : {R"({"revision": "x"})", R"({"revision": 1, "playedSeconds": [], "description": 2})",
                                 R"({"revision": 18446744073709551615})", "\x01garbage"}) {
        SCOPED_TRACE(metadata);
        support::TemporaryFolder folder;
        folder.Write("cloud/local/.Skyvault_Save.about", metadata);
        WarningWatch log;
        support::LocalPlayer player(SignedInOn(folder));
        Start(player);
        player.Do("frames 2");
        EXPECT_FALSE(player.Sees(kSyncFailure));
        EXPECT_THAT(log.warnings, testing::Contains(HasSubstr(".Skyvault_Save.about")));

        player.Do("background 1");
        const Json repaired = Json::parse(folder.Read("cloud/local/.Skyvault_Save.about"), nullptr, false);
        EXPECT_TRUE(repaired["revision"].is_number_integer()) << repaired;
        EXPECT_THAT(folder.Read("cloud/local/Skyvault_Save"), HasSubstr("\"Gems\""));
    }
}

TEST(DamagedCloudFiles, AnAchievementOfTheWrongKindLeavesTheOthersToStartAfresh) {
    for (const char* achievements :
         {R"({"ACH_X": 5})", R"({"ACH_X": {"steps": "many"}})", R"({"ACH_X": {"steps": 1, "completed": "yes"}})"}) {
        SCOPED_TRACE(achievements);
        support::TemporaryFolder folder;
        folder.Write("cloud/local/.achievements.json", achievements);
        WarningWatch log;
        support::LocalPlayer player(SignedInOn(folder));
        Start(player);

        player.Get<IGameDataService>().AchievementService().TrackStep(AchievementsType::CompleteRuns, 1);
        player.Wait(1);
        EXPECT_THAT(log.warnings, testing::Contains(HasSubstr(".achievements.json")));
        const Json stored = Json::parse(folder.Read("cloud/local/.achievements.json"), nullptr, false);
        ASSERT_TRUE(stored.is_object()) << stored;
        EXPECT_FALSE(stored.contains("ACH_X"));
        EXPECT_FALSE(stored.empty()) << "the step was stored";

        player.Get<AchievementsService>().ShowAhievements();
        player.Wait(1);
        EXPECT_TRUE(player.Sees("achievementsCloseBtn"));
    }
}

}  // namespace
