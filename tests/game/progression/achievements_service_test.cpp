/*
 * Follows achievement progress from tracked steps and chosen bottles through the stored account
 * data to the game services. StartGame plays one launch against stored data that lives on in the
 * fixture, so calling it again acts as a restart, possibly offline or under another account.
 * Results are read from the stored entries and from the names that reached the services.
 */
#include "game/progression/achievements/achievements_service.h"

#include <nlohmann/json.hpp>
#include <set>

#include "game/progression/achievements/achievements_static_data.h"
#include "game/save/game_services_adapters.h"
#include "game/save/restart_services.h"
#include "support/progression_test.h"

namespace game {
namespace {

using enum AchievementsType;
using platform::ESink;
using testing::ElementsAre;
using testing::IsEmpty;

class AchievementsServiceTest : public support::ProgressionTest {
protected:
    AchievementsServiceTest() { Configure(R"({"account": {"signIn": "auto"}})"); }

    // As every start of the game does.
    void StartGame(const char* serviceSettings = "{}") {
        // Settings add to those given earlier, so a start without any keeps the previous sign-in
        // mode and account.
        Configure(serviceSettings);
        staticData.Load();
        auth.Authenticate({});
        AwaitAnswers();
        RememberSignedInAccount(gameData, auth);
        // The assignment destroys the service of the previous start before Init runs on the new
        // one, while gameData keeps the progress between them.
        achievements = std::make_unique<AchievementsService>(staticData, gameData, auth, adapter);
        achievements->Init();
    }

    AchievementEntry Entry(const std::string& id, const std::string& account = "local") {
        return progress.ProgressData().GetAccountProgress(account).GetAchievementEntry(id);
    }

    // Waits for open answers first. Reading empties the record, so each call sees only what was
    // sent since the last.
    std::vector<std::string> Submitted() {
        AwaitAnswers();
        return TakeNames(ESink::Achievement);
    }

    IAchievementProgressService& progress = gameData.AchievementService();
    GameServicesAuthService auth{services.gameServices};
    GameServicesAchievementsService adapter{services.gameServices};
    // Declared last, so it is destroyed before the auth service and the adapter it was built with.
    std::unique_ptr<AchievementsService> achievements;
};

TEST_F(AchievementsServiceTest, StepsAdvanceEveryAchievementOfTheirKindUpToItsTarget) {
    StartGame();
    // The negative step is ignored, so the total is 8 + 5 = 13. An entry with target 10 stops at
    // 10, while one not yet complete shows all 13.
    progress.TrackStep(CompleteRuns, 8);
    progress.TrackStep(CompleteRuns, -3);
    progress.TrackStep(CompleteRuns, 5);
    EXPECT_EQ(Entry("first_steps"), (AchievementEntry{"first_steps", true, true, 1}));
    EXPECT_EQ(Entry("warming_up"), (AchievementEntry{"warming_up", true, true, 10}));
    EXPECT_EQ(Submitted().size(), 12u);
    EXPECT_EQ(Entry("in_the_groove"), (AchievementEntry{"in_the_groove", false, false, 13}));

    achievements->TriggerAchievementTypeForDebug(CompleteRuns, kCompleteAllSteps);
    // Matching by name ignores case and the curly apostrophe and leads to the id cant_stop_now.
    achievements->CompleteAchievementByNameForDebug("can’t STOP now");
    EXPECT_TRUE(Entry("flip_guru").IsUnlocked && Entry("cant_stop_now").IsUnlocked);
    EXPECT_FALSE(Entry("big_spender").IsUnlocked);
}

TEST_F(AchievementsServiceTest, APlayerWhoNeverSignedInCollectsNothing) {
    StartGame(R"({"account": {"signIn": "manual"}})");
    progress.TrackStep(CompleteRuns, 1);
    gameData.BottleService().SetCurrentBottle(EBottleType::Bottle3);
    achievements->ApplySpendCoinsMigrationFromUnlockedSkins();
    EXPECT_EQ(progress.ProgressData(), AchievementsProgressData());
    EXPECT_THAT(Submitted(), IsEmpty());
}

TEST_F(AchievementsServiceTest, ProgressMadeSignedOutIsSentLaterAndOnlyForItsAccount) {
    // The first start signs in, which records the account that offline progress is credited to.
    // Another account then neither receives nor sends it; it goes out when local returns, and just
    // once.
    StartGame();
    StartGame(R"({"online": false})");
    gameData.GameModesService().UnlockGameMod(GameMode::TowerJump);
    EXPECT_THAT(Submitted(), IsEmpty());

    StartGame(R"({"online": true, "account": {"id": "sister"}})");
    EXPECT_THAT(Submitted(), IsEmpty());
    EXPECT_FALSE(Entry("new_heights", "sister").IsUnlocked);

    StartGame(R"({"account": {"id": "local"}})");
    EXPECT_THAT(Submitted(), ElementsAre("new_heights"));
    StartGame();
    EXPECT_THAT(Submitted(), IsEmpty());
    EXPECT_EQ(progress.FirstAchievementLogin(), AchievementsService::VisibleAchievementsLoginValue);
}

TEST_F(AchievementsServiceTest, OnlyAConfirmationOfTheLatestStateCounts) {
    StartGame(R"({"latency": 1})");
    // Answers take 1 second. At 1.2 s the first step is confirmed, but the answer to the second is
    // due at 1.5 s and fails offline. The early answer covers only the older count of daily_habit,
    // which therefore stays marked as unsynced.
    progress.TrackStep(CompleteDailyTasks, 1);
    support::RunSeconds(0.5);
    progress.TrackStep(CompleteDailyTasks, 1);
    support::RunSeconds(0.7);
    Configure(R"({"online": false})");
    AwaitAnswers();
    EXPECT_FALSE(Entry("daily_start").HasUnsyncedChanges);
    EXPECT_TRUE(Entry("daily_habit").HasUnsyncedChanges);
}

TEST_F(AchievementsServiceTest, EachSkinCountsOnceAndAPremiumOneNever) {
    using enum EBottleType;
    StartGame();
    for (const EBottleType skin : {BottlePremium2, BottleDefault, BottleDefault})
        gameData.BottleService().SetCurrentBottle(skin);
    EXPECT_FALSE(Entry("fresh_look").IsUnlocked);
    for (const EBottleType skin : {Bottle7, Bottle7}) gameData.BottleService().SetCurrentBottle(skin);
    EXPECT_TRUE(Entry("fresh_look").IsUnlocked);
    // Of the five choices only the default bottle and Bottle7 count, once each.
    EXPECT_EQ(Entry("bottle_collector").Progress, 2);
}

TEST_F(AchievementsServiceTest, SkinsBoughtEarlierAreCreditedOnceAtTheirFormerPrices) {
    const std::string model = Assets::List("effects").at(0);
    Json skins = {{{"bottleType", "BottleDefault"}, {"groupType", "ForCurrency"}, {"bottleTemplate", model}}};
    for (int number = 1; number <= 21; ++number)
        skins.push_back({{"bottleType", fmt::format("Bottle{}", number)},
                         {"groupType", "ForCurrency"},
                         {"bottleTemplate", model},
                         {"isInstagram", number == 2}});
    const Json settings = {{"type", "SettingsStaticData"}, {"_bottlesSettings", {{"bottleList", skins}}}};
    Assets::Provide("StaticData/SettingsStaticData", settings.dump());
    Record().UnlockedBottles = {"BottleDefault", "Bottle1", "Bottle2", "Bottle18", "Bottle19"};
    StartGame();

    // The second pass must add nothing: progress stays at 700.
    for (int twice = 0; twice < 2; ++twice) achievements->ApplySpendCoinsMigrationFromUnlockedSkins();
    EXPECT_EQ(Entry("high_roller").Progress, 3500 / 5);
}

TEST_F(AchievementsServiceTest, TheShippedOnesHaveCodesOfTheirOwnAndRisingTargets) {
    staticData.Load();
    std::set<std::string> codes;
    std::map<AchievementsType, int> lastTarget;
    for (const AchievementsValue& each : staticData.AchievementsStaticData()->AchievementsValues()) {
        codes.insert(each.gameServicesCode);
        // std::exchange hands back the type's former target while storing the new one. A type not
        // met before starts at 0, so its first target must be positive.
        EXPECT_GT(each.Target(), std::exchange(lastTarget[each.achievementsType], each.Target())) << each.Id();
    }
    EXPECT_EQ(codes.size(), 45u);
}

}  // namespace
}  // namespace game
