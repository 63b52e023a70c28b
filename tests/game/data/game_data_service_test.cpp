/*
 * Runs the player data services on top of one GameDataService and checks the record, the
 * announcements and the number of saves they cause. The fixture puts in an empty record and then
 * counts save requests, so a test can call a service, look at GetData and compare saves. Device
 * settings go another way: they land in the preferences and ask for no save of the record. Version
 * comparison and the skin catalogue need no fixture.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "game/data/bottle_service.h"
#include "game/data/bottles_settings.h"
#include "game/data/helpers.h"
#include "game/data/record_normalization.h"
#include "support/saved_games.h"

namespace game {
namespace {

using enum EBottleType;
using testing::ElementsAre;
using testing::Pair;

class GameDataServiceTest : public support::GameDataTest {
protected:
    GameDataServiceTest() {
        // The subscription follows SetData, so a save requested while the record is set up would
        // not be counted.
        gameData.SetData({});
        gameData.OnSaveRequested.Subscribe(&owner, [this] { ++saves; });
    }

    int saves = 0;
};

TEST_F(GameDataServiceTest, ALoadedRecordIsBroughtIntoShape) {
    // The blank nickname in the record is replaced from this preference, so it has to be there
    // before SetData.
    preferences.SetString("nickname", "Ann");
    gameData.SetData(
        GameDataDto::FromJson(R"({"SaveVersion":"one","LeaderboardNickname":" ","CurrentProgress":{"Park":3},
        "UnlockedBottles":["A"," ","A",null,"B"],
        "BottlesStates":[{"bottleType":7,"adsShowed":3},{"bottleType":200,"isUnlocked":true},null,{"bottleType":0},
                         {"bottleType":7,"isUnlocked":true,"adsShowed":1},{"bottleType":8,"adsShowed":-4}]})"));

    const GameDataDto& record = gameData.GetData();
    EXPECT_EQ(record.SaveVersion, Application::VersionText());
    EXPECT_EQ(record.LeaderboardNickname, "Ann");
    EXPECT_EQ(ToDebugString(record.CurrentProgress), "{Undefined=0,House=0,Park=3,Multiplayer=0,NYC=0,Milestone=0}");
    EXPECT_THAT(record.UnlockedBottles, ElementsAre("A", "B"));
    // The list is filled up to 69 rows. The two rows for 7 become one that is unlocked because one
    // of them was, and it keeps the larger ad count, 3 and not the sum 4. The negative count -4
    // becomes 0, and the default skin ends up unlocked though its row did not say so.
    ASSERT_EQ(record.BottlesStates.size(), 69u);
    EXPECT_EQ(record.BottlesStates[0], (BottleStateData{BottleDefault, true, 0}));
    EXPECT_EQ(record.BottlesStates[7], (BottleStateData{Bottle7, true, 3}));
    EXPECT_EQ(record.BottlesStates[8], (BottleStateData{Bottle8, false, 0}));
    EXPECT_EQ(record.BottlesStates[68].bottleType, UniqueSkin2);
    EXPECT_EQ(saves, 0);
}

TEST(VersionUpgrade, FollowsTheTwoVersions) {
    const struct {
        const char *record, *application;
        bool migrates, equalizes;
    } cases[] = {
        {"1.7.2", "1.8.0", true, true},  {"1.8", "1.8.0", true, true},       {"1.7.2", "1.8.0.0", true, false},
        {"1.7.2", "1.9.0", true, false}, {"1.9.0", "1.9.0", false, false},   {"1.10.0", "1.9.0", false, false},
        {"", "0.0.1", true, false},      {"nonsense", "1.9.0", true, false},
    };
    for (const auto& c : cases) {
        const auto upgrade = VersionUpgrade::Between(c.record, c.application);
        EXPECT_EQ(upgrade.migrateTasks, c.migrates) << c.record << " to " << c.application;
        EXPECT_EQ(upgrade.equalizeProgress, c.equalizes) << c.record << " to " << c.application;
    }
}

TEST_F(GameDataServiceTest, GemsAreSavedAnnouncedAndCountedInFives) {
    IPlayerProgressService& player = gameData.PlayerProgressService();
    std::vector<int> totals;
    std::vector<std::pair<AchievementsType, int>> steps;
    player.OnChangeGems.Subscribe(&owner, [&](int total) { totals.push_back(total); });
    gameData.AchievementService().AchievementStep.Subscribe(
        &owner, [&](AchievementsType type, int count) { steps.emplace_back(type, count); });

    for (const int amount : {4, 0, -3, 12}) player.AddGems(amount);
    player.AddGemsVisually(100);
    EXPECT_FALSE(player.DeductGems(17));
    EXPECT_TRUE(player.DeductGems(16));

    EXPECT_THAT(totals, ElementsAre(4, 16, 16, 0));
    // Steps come from one amount at a time, divided by five: 4 gives none, 12 gives 2 and the 16
    // spent give 3. Remainders are not carried over, or 4 and 12 together would make 3.
    EXPECT_THAT(steps, ElementsAre(Pair(AchievementsType::CollectDiamonds, 2), Pair(AchievementsType::SpendCoins, 3)));
    EXPECT_EQ(saves, 3);

    // One below the maximum plus 2 would overflow an int; the total stops at INT_MAX instead.
    gameData.GetData().Gems = INT_MAX - 1;
    player.AddGems(2);
    EXPECT_EQ(player.Gems(), INT_MAX);
}

TEST_F(GameDataServiceTest, DeviceSettingsAreStoredAtOnceAndSurviveABrokenText) {
    gameData.GameSettingsService().SetSoundIsOn(false);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_EQ(Json::parse(dataFolder.Read("preferences.json"))["local_settings"],
              R"({"SoundIsOn":false,"VibroIsOn":true})");
    EXPECT_EQ(saves, 0);

    // The text breaks off after a comma and cannot be parsed, so consent falls back to true and
    // one error names the key. The sound setting, stored under another key, is still read by the
    // second service.
    preferences.SetString("consent_data", R"({"AnalyticsConsent":false,)");
    GameDataService restarted(preferences, services.analytics);
    EXPECT_FALSE(restarted.GameSettingsService().SoundIsOn());
    EXPECT_TRUE(restarted.Consent().AnalyticsConsent());
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("consent_data")));
}

TEST_F(GameDataServiceTest, AnEqualDistanceIsANewRecordAndTheAllTimeBestNeverFalls) {
    GameDataDto& record = gameData.GetData();
    record.EndlessModeRecord = 120;
    record.EndlessModeRecordEver = 300;
    const auto records = [&] {
        return std::vector{record.EndlessModeRecord, record.EndlessModeLastRecord, record.EndlessModeRecordEver};
    };
    EXPECT_FALSE(gameData.EndlessMode().IsNewEndlessRecord(119.9f));
    EXPECT_THAT(records(), ElementsAre(120, 0, 300));
    // Reaching 120 again counts as a new record and fills the last record, but the all-time best
    // stays at 300; only 350 raises it. The miss at 119.9 changes none of the three.
    EXPECT_TRUE(gameData.EndlessMode().IsNewEndlessRecord(120));
    EXPECT_THAT(records(), ElementsAre(120, 120, 300));
    EXPECT_TRUE(gameData.EndlessMode().IsNewEndlessRecord(350));
    EXPECT_THAT(records(), ElementsAre(350, 350, 350));
    EXPECT_EQ(saves, 5);
}

TEST_F(GameDataServiceTest, ATowerLevelKeepsItsBestStars) {
    // The 2 after the 3 does not lower the stored result, yet it still asks for a save.
    for (const int stars : {1, 3, 2}) gameData.TowerJumpMode().SetTowerJumpResult(4, stars);
    EXPECT_EQ(gameData.TowerJumpMode().GetTowerJumpLevelResult(4), 3);
    EXPECT_EQ(gameData.TowerJumpMode().GetTowerJumpLevelResult(9), 0);
    EXPECT_EQ(saves, 3);
}

TEST_F(GameDataServiceTest, AModeUnlocksOnceAndTheStartModeIsNeverLocked) {
    IGameModesService& modes = gameData.GameModesService();
    std::vector<GameMode> unlocked;
    modes.OnGameModeUnlocked.Subscribe(&owner, [&](GameMode mode) { unlocked.push_back(mode); });
    EXPECT_TRUE(modes.IsModeUnlocked(GameMode::Endless));
    EXPECT_FALSE(modes.IsModeUnlocked(GameMode::TowerJump));

    modes.UnlockGameMod(GameMode::TowerJump);
    // The repeated unlock neither announces nor saves.
    modes.UnlockGameMod(GameMode::TowerJump);
    EXPECT_THAT(unlocked, ElementsAre(GameMode::TowerJump));
    EXPECT_EQ(saves, 1);

    gameData.GetData().EndlessPlayed = true;
    EXPECT_TRUE(modes.IsModePlayed(GameMode::Endless));
    EXPECT_FALSE(modes.IsModePlayed(GameMode::Normal));
}

TEST_F(GameDataServiceTest, WatchedAdsUnlockASkin) {
    IBottleProgressService& bottles = gameData.BottleService();
    for (int view = 1; view <= 4; ++view) {
        EXPECT_EQ(bottles.ApplyRewardedBottleView(NonBottle1, 3, "common", "specific_ads"), view);
        // The third view reaches the target of 3 and unlocks the skin; a fourth is still counted.
        EXPECT_EQ(bottles.IsBottleUnlocked(NonBottle1), view >= 3);
    }
    EXPECT_EQ(saves, 4);
    EXPECT_EQ(bottles.ApplyRewardedBottleView(EBottleType{200}, 1, "common", "specific_ads"), 0);
}

TEST_F(GameDataServiceTest, TheSceneStartsWithASkinThatThePlayerMayUse) {
    gameData.BottleService().SetIsUnlockedBottle(Bottle2, true, "common", "random_currency");
    // The locked Bottle1 and the unknown 200 give way to the default skin. BottlePremium4 stays
    // although nothing here unlocks it.
    const std::pair<EBottleType, EBottleType> cases[] = {{Bottle1, BottleDefault},
                                                         {Bottle2, Bottle2},
                                                         {BottlePremium4, BottlePremium4},
                                                         {EBottleType{200}, BottleDefault}};
    for (const auto& [selected, expected] : cases) {
        gameData.BottleService().SetCurrentBottle(selected);
        BottleService(gameData).Init();
        EXPECT_EQ(gameData.BottleService().CurrentBottle(), expected);
    }
}

TEST(BottlesSettings, ThePremiumListIsOnlyAFallback) {
    const auto skin = [](EBottleType type, EBottleGroupType group) { return BottleData{type, {}, group, "", false}; };
    using enum EBottleGroupType;
    const BottlesSettings catalogue{{skin(Bottle1, ForCurrency), skin(Bottle2, ForAds)},
                                    {skin(Bottle1, Premium), skin(Bottle3, ForCurrency)}};
    // Bottle1 stands in both lists and the main one wins. Bottle3 is found only in the premium
    // list, and its group reads as Unknown although its row says ForCurrency, so Bottle1 is the
    // single skin for money.
    EXPECT_EQ(catalogue.GetBottleData(Bottle1), &catalogue.bottleList[0]);
    EXPECT_EQ(catalogue.GetBottleData(Bottle3), &catalogue.premiumBottleList[1]);
    EXPECT_EQ(catalogue.GetBottleData(Bottle4), nullptr);
    EXPECT_EQ(catalogue.GetBottleGroupType(Bottle3), Unknown);
    EXPECT_EQ(catalogue.GetAllBottleForMoney().size(), 1u);
}

}  // namespace
}  // namespace game
