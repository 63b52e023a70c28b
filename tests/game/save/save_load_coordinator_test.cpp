/*
 * Checks how the coordinator keeps the running game, the local save and the cloud copy in step,
 * and when it must refuse to write. The usual path is to sign in, synchronise, and then save: each
 * save goes to the local store, and uploads follow at a distance. A synchronisation may end at
 * once, apply the cloud copy, or wait for the player to settle a conflict. Later tests let a
 * second device interfere, break the cloud on purpose, and drive the two restart services that sit
 * on top.
 */
#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/assets.h"
#include "game/save/restart_services.h"
#include "game/save/scene_load_service.h"
#include "platform/desktop/services/local_game_services.h"
#include "support/save_fixture.h"

namespace game {
namespace {

using enum ESynchronizationStatus;
using support::RunSeconds;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveLoadTest : public support::SaveTest {
protected:
    // Nothing while the synchronisation still waits.
    std::optional<ESynchronizationStatus> Synchronize() {
        // Cleared first, so an old result can't pass for a new one. The callback may come long
        // after this returns, when a conflict is settled, and then still fills the field.
        status.reset();
        coordinator.Synchronize([this](ESynchronizationStatus result) { status = result; });
        RunSeconds(1);
        return status;
    }

    std::optional<ESynchronizationStatus> SignInAndSynchronize() {
        auth.Authenticate({});
        RunSeconds(1);
        return Synchronize();
    }

    void Earn(int gems) {
        gameData.PlayerProgressService().AddGems(gems);
        FlushAfter(0);
    }

    void FlushAfter(double seconds) {
        // Time is skipped before the flush, so the flush sees the full gap; the second run
        // afterwards lets the cloud answer and counts towards the next gap.
        Time::SkipRealTime(seconds);
        coordinator.FlushPendingSave();
        RunSeconds(1);
    }

    std::optional<ESynchronizationStatus> status;
};

TEST_F(SaveLoadTest, NothingIsWrittenBeforeTheFirstSynchronization) {
    bool answered = false;
    coordinator.ForceSave([&] { answered = true; });
    // The caller is answered although nothing was saved, so code that waits for a save doesn't
    // hang.
    EXPECT_TRUE(answered);
    EXPECT_EQ(Synchronize(), NotAuthenticated);
    EXPECT_FALSE(local.Load());
}

TEST_F(SaveLoadTest, EverySaveIsLocalAndUploadsKeepTheirDistance) {
    ASSERT_EQ(SignInAndSynchronize(), SuccessSynchronzied);
    Earn(1);
    EXPECT_EQ(InCloud().Gems, 1);
    EXPECT_EQ(local.Load()->Metadata.BaseVersion, 1);

    Earn(1);
    // Measured from the first upload, this flush comes at about 118 s, since the helpers ran a
    // second after each earlier step, and it is too early. The next comes at about 120.1 s and
    // uploads. The distance lies between the two.
    FlushAfter(116);
    EXPECT_EQ(local.Load()->Gems, 2);
    EXPECT_EQ(InCloud().Gems, 1);
    FlushAfter(1.1);
    EXPECT_EQ(InCloud().Gems, 2);

    Earn(1);
    // Without this request the third gem would stay local, as the last upload was moments ago.
    coordinator.RequestSaveIgnoringInterval();
    FlushAfter(0);
    EXPECT_EQ(InCloud().Gems, 3);
}

TEST_F(SaveLoadTest, ASaveDuringAnUploadFollowsItLater) {
    SignInAndSynchronize();
    coordinator.ForceSave();
    gameData.GetData().Gems = 5;
    // The first upload is still under way, so this save can only go to the local store. It stays
    // pending, and the flush 120 s later sends it without a new request.
    coordinator.ForceSave();
    RunSeconds(1);
    EXPECT_EQ(InCloud().Gems, 0);
    EXPECT_EQ(local.Load()->Metadata.BaseVersion, 1);
    FlushAfter(120);
    EXPECT_EQ(InCloud().Gems, 5);
}

TEST_F(SaveLoadTest, AnUploadsAnswerStoresNothingThatWasNotSaved) {
    SignInAndSynchronize();
    coordinator.ForceSave();
    const GameDataDto saved = *local.Load();
    gameData.GetData().Gems = 5;
    RunSeconds(1);
    GameDataDto stored = *local.Load();
    EXPECT_EQ(stored.Metadata.BaseVersion, saved.Metadata.SaveVersion);
    EXPECT_EQ(stored.Gems, 0);
    // The base version is meant to differ, so the metadata is made equal and the comparison covers
    // all the rest.
    stored.Metadata = saved.Metadata;
    EXPECT_EQ(stored, saved);
    EXPECT_EQ(gameData.GetData().Metadata.BaseVersion, saved.Metadata.SaveVersion);
}

TEST_F(SaveLoadTest, ACloudCopyThatCouldNotBeReadIsNeverOverwritten) {
    PutInCloud(Copy(900, 40));
    FailCloud({Operation::Read});
    ASSERT_EQ(SignInAndSynchronize(), Failure);

    FailCloud({});
    Earn(1);
    bool answered = false;
    coordinator.ForceSave([&] { answered = true; });
    // Far longer than the distance between uploads, so it is the failed synchronisation alone that
    // holds the upload back. Saving locally and answering the caller go on.
    FlushAfter(500);
    EXPECT_TRUE(answered);
    EXPECT_EQ(local.Load()->Gems, 1);
    EXPECT_EQ(InCloud().Gems, 900);

    ASSERT_EQ(Synchronize(), SuccessCloudApplied);
    Earn(1);
    EXPECT_EQ(InCloud().Gems, 901);
}

// The other device synchronised with the same copy and has saved as often since, so only the identity tells.
TEST_F(SaveLoadTest, ACopyFromAnotherDeviceIsNeverOverwrittenAndTheNextSynchronizationAsks) {
    ASSERT_EQ(SignInAndSynchronize(), SuccessSynchronzied);
    Earn(1);
    GameDataDto other = *local.Load();
    other.CurrentProgress[WorldType::House] = 3;
    other.Metadata.SaveVersion += 1;
    other.Metadata.SaveId = "from the tablet";
    PutInCloud(other);

    // Each side now has something that the other lacks, progress in the house there and a record
    // here, so neither copy can simply replace the other.
    gameData.GetData().EndlessModeRecord = 90;
    bool answered = false;
    coordinator.ForceSave([&] { answered = true; });
    FlushAfter(500);
    Earn(1);
    EXPECT_TRUE(answered);
    EXPECT_EQ(InCloud(), other);
    EXPECT_EQ(local.Load()->Gems, 2);

    EXPECT_EQ(Synchronize(), std::nullopt);
    ASSERT_TRUE(overlays.conflict);
    EXPECT_EQ(overlays.conflict->local.Record, 90);
    overlays.conflict->choose(ESaveConflictResolution::UseLocal);
    RunSeconds(1);
    EXPECT_EQ(InCloud().Gems, 2);
}

class OvertakenTest : public SaveLoadTest {
protected:
    OvertakenTest() {
        tablet.SignInSilently({});
        other.CurrentProgress[WorldType::House] = 3;
        other.Metadata = {"local", 1, 0};
        // Set after the line above, which replaces the whole metadata and would wipe the id.
        other.Metadata.SaveId = "from the tablet";
    }

    // The tablet opens the saved game now and commits as soon as it is open.
    void TabletCommits() {
        tablet.OpenSavedGame(CloudSaveLoadService::kSaveFileName, [&](std::optional<platform::SavedGame> game) {
            tablet.CommitSavedGame(game.value(), other.ToJson(), {});
        });
    }

    // Shares the context with this device's services and so works on the same cloud.
    platform::LocalGameServices tablet{services.context};
    GameDataDto other;
};

// The tablet commits between this device's look at the cloud and its commit.
TEST_F(OvertakenTest, AnUploadIsRefusedAndTheNextSynchronizationAsks) {
    ASSERT_EQ(SignInAndSynchronize(), SuccessSynchronzied);
    Earn(1);
    gameData.GetData().EndlessModeRecord = 90;
    // The order matters: this save starts its look at the cloud first, the tablet's commit
    // follows, and both continue in the second run below.
    coordinator.ForceSave();
    TabletCommits();
    RunSeconds(1);
    EXPECT_EQ(InCloud(), other);
    EXPECT_EQ(local.Load()->EndlessModeRecord, 90);

    coordinator.ForceSave();
    RunSeconds(1);
    EXPECT_EQ(InCloud(), other);
    EXPECT_EQ(Synchronize(), std::nullopt);
    EXPECT_TRUE(overlays.conflict);
}

// The tablet commits after the synchronisation has weighed the cloud copy, before its upload.
TEST_F(OvertakenTest, ASynchronizationUploadsOnlyOverTheCopyThatItWeighed) {
    PutInCloud(Copy(1, 1));
    local.Save(Copy(5, 3, 1));
    auth.Authenticate({});
    RunSeconds(1);
    // Called directly, because the helper would run a whole second and finish the upload before
    // the tablet could commit.
    coordinator.Synchronize([this](ESynchronizationStatus result) { status = result; });
    TabletCommits();
    RunSeconds(1);
    EXPECT_EQ(status, Failure);
    EXPECT_EQ(InCloud(), other);
    coordinator.ForceSave();
    RunSeconds(1);
    EXPECT_EQ(InCloud(), other);
}

TEST_F(SaveLoadTest, AFailedLookAtTheCloudOnlyPutsOffTheUpload) {
    ASSERT_EQ(SignInAndSynchronize(), SuccessSynchronzied);
    FailCloud({Operation::Read});
    Earn(1);
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / kCloudFile));
    FailCloud({});
    // Unlike a failed synchronisation, a failed look needs no new one: the next save uploads, and
    // without waiting for the distance to pass.
    coordinator.ForceSave();
    RunSeconds(1);
    EXPECT_EQ(InCloud().Gems, 1);
}

// Killed after the cloud stored its upload and before the answer came, a device finds its own copy there.
TEST_F(SaveLoadTest, ItsOwnUnansweredUploadIsNoConflict) {
    ASSERT_EQ(SignInAndSynchronize(), SuccessSynchronzied);
    Earn(1);
    gameData.GetData().Gems = 5;
    coordinator.ForceLocalSave();
    // Stands in for the upload that arrived: the cloud holds this device's save, while the device
    // still has the old base version.
    PutInCloud(*local.Load());

    EXPECT_EQ(Synchronize(), SuccessSynchronzied);
    EXPECT_FALSE(overlays.conflict);
    Earn(1);
    // The 5 gems survived and one was added. The upload made before the synchronisation doesn't
    // hold this one back.
    EXPECT_EQ(InCloud().Gems, 6);
}

TEST_F(SaveLoadTest, ThePlayerSettlesAConflictAndNothingIsWrittenMeanwhile) {
    for (const auto choice : {ESaveConflictResolution::UseCloud, ESaveConflictResolution::UseLocal}) {
        GameDataDto guest = Copy(10, 3);
        // A copy without an owner was saved before any sign-in, so the player has to choose
        // between it and the cloud copy.
        guest.Metadata.OwnerId.reset();
        local.Save(guest);
        PutInCloud(Copy(20, 8));
        ASSERT_EQ(SignInAndSynchronize(), std::nullopt);
        coordinator.ForceSave();
        EXPECT_EQ(local.Load(), guest);
        EXPECT_EQ(overlays.conflict->username, "Local player");
        EXPECT_EQ(overlays.conflict->cloud.Gems, 20);
        EXPECT_EQ(overlays.conflict->local.Gems, 10);

        overlays.conflict->choose(choice);
        RunSeconds(1);
        const bool useCloud = choice == ESaveConflictResolution::UseCloud;
        EXPECT_EQ(status, useCloud ? SuccessCloudApplied : SuccessSynchronzied);
        EXPECT_EQ(gameData.GetData().Gems, useCloud ? 20 : 10);
        EXPECT_EQ(InCloud().Gems, gameData.GetData().Gems);
        // Whichever copy wins, both places must agree afterwards, or the next synchronisation
        // would ask again.
        EXPECT_EQ(SaveSyncResolver::Evaluate(InCloud(), *local.Load()), ESaveSyncDecision::Synchronized);
    }
}

TEST_F(SaveLoadTest, UnreadableCopiesAreKeptApartFromTheSavesBeforeTheyAreReplaced) {
    preferences.SetString(LocalSaveLoadService::kSaveKey, R"({"Gems":5)");
    dataFolder.Write(kCloudFile, "{\xFF");
    ASSERT_EQ(SignInAndSynchronize(), SuccessSynchronzied);
    Earn(1);

    EXPECT_EQ(InCloud().Gems, 1);
    std::map<std::string, std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path() / "unreadable")) {
        const std::string name = entry.path().filename().string();  // "<n>.<source>.<fingerprint>"
        // The source may itself contain dots, as the local key does, so it is cut out between the
        // first and the last dot of the name.
        kept[name.substr(name.find('.') + 1, name.rfind('.') - name.find('.') - 1)] =
            dataFolder.Read("unreadable/" + name);
    }
    EXPECT_THAT(kept, ElementsAre(testing::Pair("GameDataService.GameDataDto_save_v001", R"({"Gems":5)"),
                                  testing::Pair("Skyvault_Save", "{\xFF")));
    EXPECT_THAT(dataFolder.Read("preferences.json"), testing::Not(HasSubstr("unreadable")));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Skyvault_Save"), HasSubstr("GameDataDto_save_v001")));
}

TEST_F(SaveLoadTest, AClearedGameStaysClearedWhenSavingIsSwitchedOff) {
    SignInAndSynchronize();
    Earn(1);
    coordinator.SetSkipSaveInDevBuild(true);
    // Clearing has to work even with saving switched off, and the two saves after it must not
    // bring either copy back.
    coordinator.ClearAll();
    Earn(1);
    coordinator.ForceSave();
    RunSeconds(1);
    EXPECT_FALSE(local.Load());
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / kCloudFile));
}

TEST_F(SaveLoadTest, TheCloudCopyIsDescribedInWholeMetres) {
    // Metres are cut, not rounded, and a negative, infinite or undefined record reads as 0.
    const std::pair<float, const char*> cases[] = {{143.7f, "143"}, {-5, "0"}, {INFINITY, "0"}, {NAN, "0"}};
    for (const auto& [metres, text] : cases) {
        GameDataDto record;
        record.CurrentLevel = 2;
        record.EndlessModeRecord = metres;
        EXPECT_EQ(cloud.GetDescription(record), fmt::format("Classic Level: 2. Endless Best: {}m.", text));
    }
}

TEST_F(SaveLoadTest, PlaytimeIsWholeSecondsInTheForeground) {
    const auto sampleAfter = [this](double seconds) {
        Time::SkipRealTime(seconds);
        return playtime.SamplePlaytimeDeltaSeconds();
    };
    playtime.Init();
    EXPECT_EQ(sampleAfter(10.9), 10);
    // The 0.9 s left over from the first sample is dropped: carried over, it would make 1.1 s and
    // give 1.
    EXPECT_EQ(sampleAfter(0.2), 0);

    Application::SetInBackground(true);
    Time::SkipRealTime(60);
    Application::SetInBackground(false);
    EXPECT_EQ(sampleAfter(40.5), 40);

    Application::SetInBackground(true);
    sampleAfter(60);
    Application::SetInBackground(false);
    EXPECT_EQ(sampleAfter(1), 0);
}

class RestartFlowTest : public SaveLoadTest {
protected:
    RestartFlowTest() {
        // An empty scene is enough for a reload to succeed, and its Loaded event is what the tests
        // count.
        Assets::Provide("scenes/Game", "{}");
        Engine::CurrentScene().Loaded.Subscribe(&owner, [this] { ++reloads; });
    }

    // Declared before the two restart services, which are given it when they are constructed.
    SceneLoadService scenes;
    LateAuthRestartService signIn{gameData, auth, coordinator, scenes, overlays};
    LateSyncRestartService sync{auth, coordinator, scenes, overlays};
    int reloads = 0;
};

TEST_F(RestartFlowTest, SigningInKeepsUnsavedProgressAndReloadsOnceHoweverItEnds) {
    Synchronize();
    gameData.GetData().Gems = 7;
    for (const bool online : {false, true}) {
        services.context.settings.online = online;
        reloads = 0;
        signIn.ManuallyAuthenticateAndRestart();
        // A second press while the first is still running must not cause a second reload. The
        // offline round comes first, so the gems also have to outlast a failed sign-in.
        signIn.ManuallyAuthenticateAndRestart();
        RunSeconds(1);
        EXPECT_EQ(reloads, 1);
        EXPECT_TRUE(overlays.loading);
        EXPECT_EQ(gameData.GetData().Gems, 7);
        EXPECT_EQ(gameData.AchievementService().LastPlatformUserId(), online ? "local" : "");
    }
    EXPECT_EQ(InCloud().Gems, 7);
}

TEST_F(RestartFlowTest, SyncingReportsItsOutcomeAndReloadsOnlyForTheCloudCopy) {
    std::vector<bool> answers;
    const auto press = [&] {
        sync.ManuallySynchronizeAndRestart([&](bool isRestarting) { answers.push_back(isRestarting); });
        RunSeconds(1);
    };
    press();  // signed out
    SignInAndSynchronize();
    press();
    FailCloud({Operation::Commit});
    press();
    EXPECT_EQ(reloads, 0);

    PutInCloud(Copy(50, 99));
    press();
    // Four presses bring three answers and three messages, which fit the three made after signing
    // in. Only the last one applied the cloud copy, so only it answers true and reloads; a failed
    // commit leaves the game running.
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_THAT(overlays.messages,
                ElementsAre("Progress synced!", "Failed to sync progress. Please try again.", "Progress synced!"));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(gameData.GetData().Gems, 50);
}

}  // namespace
}  // namespace game
