#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playtest/outcomes.h"
#include "playtest/shopping.h"
#include "support/player.h"

namespace {

using support::Json;

constexpr const char* kSaveKey = "GameDataService.GameDataDto_save_v001";
constexpr const char* kLegacySaveKey = "GameData_save_v001";

// A data folder whose game signs in by itself. Each run of its game is a process of its own.
class Device {
public:
    explicit Device(const support::TemporaryFolder& cloud) : _cloud(cloud) { FailCloud({}); }

    void FailCloud(std::vector<std::string> operations) {
        const Json cloud = {{"folder", _cloud.Path().string()}, {"fail", operations}};
        _folder.Write("services.json", Json{{"account", {{"signIn", "auto"}}}, {"cloud", cloud}}.dump());
    }

    // Starts the game and leaves it open once it has started, or once it asks which copy to play with.
    std::unique_ptr<support::ProcessPlayer> Open(std::vector<std::string> options = {}) {
        auto player = std::make_unique<support::ProcessPlayer>(_folder.Path(), std::move(options));
        player->WaitUntil([&] {
            player->Try("click _acceptButton");
            return player->State()["started"] == true || player->Sees("_useButton") || player->Sees("_localSaveView");
        });
        return player;
    }

    // Starts the game, lets `play` have it, quits, and gives the record that the game started with.
    Json Run(const std::function<void(support::ProcessPlayer&)>& play = {}) {
        const auto player = Open();
        Json record = player->Record();
        if (play) play(*player);
        return record;
    }

    Json Preferences() const { return Json::parse(_folder.Read("preferences.json")); }
    Json Stored(const char* key = kSaveKey) const { return Json::parse(Preferences()[key].get<std::string>()); }
    void SetPreferences(const Json& preferences) { _folder.Write("preferences.json", preferences.dump()); }

    // Leaves the stored record as that many saves without a connection would.
    void PlayOffline(const Json& changes, int saves = 1) {
        Json record = Stored();
        record.merge_patch(changes);
        record["Metadata"]["SaveVersion"] = record["Metadata"]["SaveVersion"].get<int>() + saves;
        Json preferences = Preferences();
        preferences[kSaveKey] = record.dump();
        SetPreferences(preferences);
    }

private:
    const support::TemporaryFolder& _cloud;
    support::TemporaryFolder _folder;
};

class TwoDevices : public testing::Test {
protected:
    Json InCloud() const { return Json::parse(cloud.Read("local/Skyvault_Save")); }

    support::TemporaryFolder cloud;
    Device phone{cloud};
    Device tablet{cloud};
};

TEST_F(TwoDevices, ProgressTravelsBothWays) {
    phone.Run();
    phone.PlayOffline({{"Gems", 70}});
    phone.Run();
    EXPECT_EQ(tablet.Run()["Gems"], 70);

    tablet.PlayOffline({{"Gems", 20}});
    tablet.Run();
    EXPECT_EQ(phone.Run()["Gems"], 20);
    EXPECT_EQ(phone.Run()["Gems"], 20);
}

TEST_F(TwoDevices, WhenBothMovedOnTheCopyWithMoreProgressWins) {
    phone.Run();
    tablet.Run();
    phone.PlayOffline({{"CurrentProgress", {{"House", 5}}}});
    tablet.PlayOffline({{"CurrentProgress", {{"House", 2}}}}, 50);
    tablet.Run();
    EXPECT_EQ(phone.Run()["CurrentProgress"]["House"], 5);

    tablet.PlayOffline({{"CurrentProgress", {{"House", 3}}}});
    EXPECT_EQ(tablet.Run()["CurrentProgress"]["House"], 5);
}

// A chapter's prize is progress too: the phone's levels and the tablet's prize are each ahead, so the player is asked.
TEST_F(TwoDevices, AChaptersPrizeIsNotGivenUpForTheOtherCopysLevels) {
    phone.Run();
    tablet.Run();
    phone.PlayOffline({{"CurrentProgress", {{"House", 5}}}});
    phone.Run();
    tablet.PlayOffline({{"RewardedChapters", {1}}});
    const auto onTablet = tablet.Open();
    EXPECT_TRUE(onTablet->Sees("_localSaveView"));
    EXPECT_EQ(tablet.Stored()["RewardedChapters"], Json({1}));
}

// The tablet, signed in to the same account and never synchronised with it, has the better run ever and more levels,
// but the phone has this week's record, which the board ranks.
TEST_F(TwoDevices, TheWeeksRecordIsNotGivenUpForTheOtherCopysBestEver) {
    phone.Run();
    phone.PlayOffline(
        {{"EndlessModeRecord", 200}, {"EndlessModeRecordEver", 200}, {"CurrentProgress", {{"House", 3}}}});
    phone.Run();
    Json tablets = phone.Stored();
    tablets["Metadata"] = {{"OwnerId", tablets["Metadata"]["OwnerId"]}, {"SaveVersion", 3}};
    tablets.merge_patch(
        {{"EndlessModeRecord", 0}, {"EndlessModeRecordEver", 300}, {"CurrentProgress", {{"House", 5}}}});
    tablet.SetPreferences({{kSaveKey, tablets.dump()}});

    const auto onTablet = tablet.Open();
    EXPECT_TRUE(onTablet->Sees("_localSaveView"));
    EXPECT_EQ(InCloud()["EndlessModeRecord"], 200);
}

// The tablet's copy, of last week, reached the cloud with one more level; the phone, in the new week, has run 327 m,
// which the board of this week ranks and the tablet's copy lacks.
TEST_F(TwoDevices, ThisWeeksRecordIsNotGivenUpForACopyOfLastWeek) {
    const std::vector<std::string> lastWeek{"--now", "2027-03-16T10:00:00Z"};
    const std::vector<std::string> thisWeek{"--now", "2027-03-22T10:00:00Z"};
    ASSERT_EQ(phone.Open(lastWeek)->Quit(), 0);
    ASSERT_EQ(tablet.Open(lastWeek)->Quit(), 0);
    tablet.PlayOffline(
        {{"CurrentProgress", {{"House", 4}}}, {"EndlessModeRecord", 299}, {"EndlessModeRecordEver", 4000}});
    ASSERT_EQ(tablet.Open(lastWeek)->Quit(), 0);
    ASSERT_EQ(InCloud()["CurrentProgress"]["House"], 4);
    phone.PlayOffline({{"CurrentProgress", {{"House", 3}}},
                       {"EndlessModeRecord", 327},
                       {"EndlessModeRecordEver", 4000},
                       {"TargetWeeklyLeaderboardTime", "2027-03-26T12:00:00Z"}});
    ASSERT_EQ(InCloud()["TargetWeeklyLeaderboardTime"], "2027-03-19T12:00:00Z");

    const auto onPhone = phone.Open(thisWeek);
    EXPECT_TRUE(onPhone->Sees("_localSaveView"));
    EXPECT_EQ(phone.Stored()["EndlessModeRecord"], 327);
}

// Both are open: the phone wins a level, which reaches the cloud, while the tablet watches the shop's gift ad.
TEST_F(TwoDevices, GemsEarnedWhileTheOtherCopyWonALevelAreNotGivenUpUnasked) {
    phone.Run();
    tablet.Run();
    {
        const auto onPhone = phone.Open();
        const auto onTablet = tablet.Open();
        onPhone->Do("load normal 1");
        ASSERT_EQ(onPhone->Do("autoplay")["won"], true);
        onPhone->Wait(3);
        playtest::OpenShop(*onTablet);
        onTablet->Click("giftAdsButton");
        playtest::WatchAd(*onTablet);
        onTablet->Wait(1);
        EXPECT_EQ(onPhone->Quit(), 0);
        EXPECT_EQ(onTablet->Quit(), 0);
    }
    const Json gems = tablet.Stored()["Gems"];
    ASSERT_GT(gems, InCloud()["Gems"]);

    phone.Run();
    const auto onTablet = tablet.Open();
    EXPECT_TRUE(onTablet->Sees("_localSaveView"));
    EXPECT_EQ(tablet.Stored()["Gems"], gems);
}

// Each has one skin that the other lacks: as many skins, but not the same ones.
TEST_F(TwoDevices, ASkinIsNotGivenUpForAnotherOne) {
    phone.Run();
    tablet.Run();
    phone.PlayOffline({{"BottlesStates", {{{"bottleType", 1}, {"isUnlocked", true}}}}}, 5);
    phone.Run();
    tablet.PlayOffline({{"BottlesStates", {{{"bottleType", 2}, {"isUnlocked", true}}}}});

    const auto onTablet = tablet.Open();
    EXPECT_TRUE(onTablet->Sees("_localSaveView"));
    const auto secondSkin = [](const Json& state) { return state["bottleType"] == 2 && state["isUnlocked"] == true; };
    EXPECT_TRUE(std::ranges::any_of(tablet.Stored()["BottlesStates"], secondSkin));
}

TEST_F(TwoDevices, AFailedCommitOrReadLosesNothing) {
    phone.Run();
    phone.PlayOffline({{"CurrentProgress", {{"House", 5}}}});
    phone.FailCloud({"commit"});
    phone.Run();
    EXPECT_EQ(InCloud()["CurrentProgress"]["House"], 0);
    phone.FailCloud({});
    phone.Run();

    tablet.FailCloud({"read"});
    EXPECT_EQ(tablet.Run()["CurrentProgress"]["House"], 0);
    tablet.FailCloud({});
    EXPECT_EQ(tablet.Run()["CurrentProgress"]["House"], 5);
}

TEST_F(TwoDevices, AnOrdinarySaveWaitsTwoMinutesForTheCloud) {
    phone.Run([&](auto& player) {
        player.Wait(5);
        const Json before = InCloud()["FirstTime"];
        player.Do("load tower 1");
        player.Wait(100);
        EXPECT_NE(phone.Stored()["FirstTime"], before);
        EXPECT_EQ(InCloud()["FirstTime"], before);
        player.Wait(25);
        EXPECT_EQ(InCloud()["FirstTime"], phone.Stored()["FirstTime"]);
    });
}

TEST_F(TwoDevices, QuittingAndGoingToTheBackgroundSaveToTheDeviceAndTheCloud) {
    phone.Run([](auto& player) { player.Wait(20); });
    EXPECT_GE(phone.Stored()["Metadata"]["Playtime"], 19);
    EXPECT_GE(InCloud()["Metadata"]["Playtime"], 19);

    phone.Run([](auto& player) {
        player.Wait(20);
        player.Do("background 1000");
        player.Kill();
    });
    EXPECT_GE(InCloud()["Metadata"]["Playtime"], 38);
    EXPECT_LT(InCloud()["Metadata"]["Playtime"], 100);
    EXPECT_EQ(phone.Stored()["Metadata"]["BaseVersion"], InCloud()["Metadata"]["SaveVersion"]);
}

TEST_F(TwoDevices, ARecordUnderTheOlderKeyStaysThereAndReachesTheOtherDevice) {
    phone.SetPreferences({{kLegacySaveKey, R"({"Gems":33,"SaveVersion":"1.7.2"})"}});
    phone.Run();
    EXPECT_FALSE(phone.Preferences().contains(kSaveKey));
    EXPECT_EQ(phone.Stored(kLegacySaveKey)["Metadata"]["OwnerId"], "local");
    EXPECT_EQ(tablet.Run()["Gems"], 33);
}

// An older version kept only the week's record. The player keeps the phone's copy, which it made, over the tablet's:
// the best run ever that both then show must be the phone's, not nothing.
TEST_F(TwoDevices, TheBestRunEverIsNeverBelowTheWeeksBest) {
    tablet.Run();
    tablet.PlayOffline({{"EndlessModeRecord", 15}, {"EndlessModeRecordEver", 15}});
    ASSERT_EQ(tablet.Run()["EndlessModeRecordEver"], 15);
    phone.SetPreferences({{kLegacySaveKey, R"({"SaveVersion":"1.7.2","EndlessModeRecord":55})"}});
    {
        const auto onPhone = phone.Open();
        for (const char* button : {"_localSaveView", "_useButton", "_yesButton"}) onPhone->Click(button);
        onPhone->WaitUntil([&] {
            onPhone->Try("click _acceptButton");
            return onPhone->State()["started"] == true;
        });
        EXPECT_EQ(onPhone->Record()["EndlessModeRecordEver"], 55);
    }
    EXPECT_EQ(tablet.Run()["EndlessModeRecordEver"], 55);
}

// Both are open at once: the phone raises its endless record while the tablet wins level 5. The one that quits last
// starts first again, finding its own copy in the cloud. Neither copy is ahead of the other, so one of the two must
// ask which to keep, and until the player has chosen, each keeps its own progress.
class TwoDevicesAtOnce : public TwoDevices, public testing::WithParamInterface<bool> {
protected:
    static bool HasTheProgressOf(const Json& record, bool phone) {
        return phone ? record["EndlessModeRecord"] == 500 : record["CurrentProgress"].value("House", 0) == 5;
    }

    static void KeepLocal(support::ProcessPlayer& player) {
        player.Click("_localSaveView");
        player.Click("_useButton");
        player.Click("_yesButton");
        player.WaitUntil([&] { return player.State()["started"] == true; });
    }
};

TEST_P(TwoDevicesAtOnce, NeitherCopyIsReplacedWithoutAsking) {
    const bool phoneFirst = GetParam();  // to start again, and so the last to quit
    {
        auto onPhone = phone.Open({"--dev"});
        auto onTablet = tablet.Open();
        onPhone->Do("option EndlessModeRecord 500");
        onTablet->Do("load normal 5");
        ASSERT_EQ(onTablet->Do("autoplay")["won"], true);
        onTablet->Wait(3);
        onPhone->Wait(3);
        EXPECT_EQ((phoneFirst ? onTablet : onPhone)->Quit(), 0);
        EXPECT_EQ((phoneFirst ? onPhone : onTablet)->Quit(), 0);
    }

    std::optional<bool> chosePhone;
    for (const bool isPhone : {phoneFirst, !phoneFirst}) {
        const auto player = (isPhone ? phone : tablet).Open();
        if (player->Sees("_useButton")) {
            EXPECT_FALSE(chosePhone) << "asked twice";
            KeepLocal(*player);
            chosePhone = isPhone;
        }
        EXPECT_TRUE(HasTheProgressOf(player->Record(), chosePhone.value_or(isPhone))) << (isPhone ? "phone" : "tablet");
    }
    ASSERT_TRUE(chosePhone) << "nobody was asked";
    EXPECT_TRUE(HasTheProgressOf(InCloud(), *chosePhone));
}

INSTANTIATE_TEST_SUITE_P(, TwoDevicesAtOnce, testing::Bool(),
                         [](const auto& order) { return order.param ? "PhoneStartsFirst" : "TabletStartsFirst"; });

}  // namespace
