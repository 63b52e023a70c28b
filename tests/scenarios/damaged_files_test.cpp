/*
 * Starts the game on damaged files, on a full disk or in a folder it may not write to, and checks
 * what the player is told and what is left on the disk. The folder is prepared before a player is
 * made, since the game reads it from the first moment. Tests of stored progress first play a
 * session with StartAndEarn and keep its gems as the number to expect. StoredRecord and Lines then
 * read the files themselves, so that a right value in the running game cannot hide a wrong one on
 * the disk.
 */
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/progression/achievements/achievements_service.h"
#include "platform/desktop/storage/set_aside_folder.h"
#include "support/player.h"

namespace {

using namespace game;
using support::Json;
using testing::HasSubstr;

// The tests only check that this text is absent, so it has to follow the game's wording: with any
// other text the check would hold whatever happens.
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

app::LaunchOptions On(const std::filesystem::path& folder) {
    app::LaunchOptions options;
    options.dataFolder = folder;
    return options;
}

// A player who signs in by himself, with the cloud inside his data folder.
app::LaunchOptions SignedInOn(const support::TemporaryFolder& folder) {
    folder.Write("services.json", R"({"account": {"signIn": "auto"}})");
    return On(folder.Path());
}

// The click may fail while the button is not on the screen, hence Try: the loop clicks and looks
// again until the game has started.
void Start(support::Player& player) {
    player.WaitUntil([&] {
        player.Try("click _acceptButton");
        return player.State()["started"] == true;
    });
}

// A player who signs in by himself, started with one file of the cloud's folder as written, and the warnings of it.
struct StartedOnCloudFile {
    StartedOnCloudFile(const std::string& file, const char* text) {
        folder.Write("cloud/local/" + file, text);
        player.emplace(SignedInOn(folder));
        Start(*player);
    }

    support::TemporaryFolder folder;
    WarningWatch log;
    // Optional, so that it is made in the constructor's body, once the file is written and the log
    // is watched. Declared last, it is also destroyed first, while the folder still exists.
    std::optional<support::LocalPlayer> player;
};

TEST(DamagedCloudFiles, AMemberOfTheWrongKindInTheMetadataIsRepairedByTheNextSync) {
    // In turn: a revision that is a string, a good revision beside members of the wrong kind, 2^64
    // - 1, which no signed 64-bit number can hold, and bytes that are no JSON.
    for (const char* metadata : {R"({"revision": "x"})", R"({"revision": 1, "playedSeconds": [], "description": 2})",
                                 R"({"revision": 18446744073709551615})", "\x01garbage"}) {
        SCOPED_TRACE(metadata);
        StartedOnCloudFile started(".Skyvault_Save.about", metadata);
        support::LocalPlayer& player = *started.player;
        player.Do("frames 2");
        EXPECT_FALSE(player.Sees(kSyncFailure));
        EXPECT_THAT(started.log.warnings, testing::Contains(HasSubstr(".Skyvault_Save.about")));

        player.Do("background 1");
        const Json repaired = Json::parse(started.folder.Read("cloud/local/.Skyvault_Save.about"), nullptr, false);
        EXPECT_TRUE(repaired["revision"].is_number_integer()) << repaired;
        EXPECT_THAT(started.folder.Read("cloud/local/Skyvault_Save"), HasSubstr("\"Gems\""));
    }
}

TEST(DamagedCloudFiles, AnAchievementOfTheWrongKindMakesTheFileStartAfresh) {
    // The wrong kind is the entry itself, then its steps, then only its completed flag beside
    // steps that are good.
    for (const char* achievements :
         {R"({"ACH_X": 5})", R"({"ACH_X": {"steps": "many"}})", R"({"ACH_X": {"steps": 1, "completed": "yes"}})"}) {
        SCOPED_TRACE(achievements);
        StartedOnCloudFile started(".achievements.json", achievements);
        support::LocalPlayer& player = *started.player;

        player.Get<IGameDataService>().AchievementService().TrackStep(AchievementsType::CompleteRuns, 1);
        player.Wait(1);
        EXPECT_THAT(started.log.warnings, testing::Contains(HasSubstr(".achievements.json")));
        const Json stored = Json::parse(started.folder.Read("cloud/local/.achievements.json"), nullptr, false);
        ASSERT_TRUE(stored.is_object()) << stored;
        EXPECT_FALSE(stored.contains("ACH_X"));
        EXPECT_FALSE(stored.empty()) << "the step was stored";

        player.Get<AchievementsService>().ShowAhievements();
        player.Wait(1);
        EXPECT_TRUE(player.Sees("achievementsCloseBtn"));
    }
}

TEST(DamagedCloudFiles, UnreadableCopiesAreKeptApartFromTheSavesAndBounded) {
    support::TemporaryFolder folder;
    folder.Write("services.json", R"({"account": {"signIn": "auto"}, "cloud": {"fail": ["commit"]}})");
    for (int start = 1; start <= 3; ++start) {
        // Ten bytes give way to one digit, so each file has 1,999,991 bytes and differs from the
        // last. The byte 0xff occurs in no valid UTF-8, so the save cannot be read.
        std::string damaged(2'000'000, '\xff');
        damaged.replace(0, 10, std::to_string(start));
        folder.Write("cloud/local/Skyvault_Save", damaged);
        support::LocalPlayer player(On(folder.Path()));
        Start(player);
        player.Do("background 0");
        player.errors.Take();
        EXPECT_LT(std::filesystem::file_size(folder.Path() / "preferences.json"), 64'000) << start;
        // Each start has to add exactly kMostBytes, however long the damaged save is, and to keep
        // what earlier starts set aside: three times that after the third.
        std::uintmax_t kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "unreadable"))
            kept += entry.file_size();
        EXPECT_EQ(kept, start * platform::SetAsideFolder::kMostBytes);
    }
}

// A disk of its own, as small as asked, that can also be made read-only. Making one takes the right to mount, which a
// test machine that runs as root has and most others lack: the tests that need a full disk skip without it. Without
// root, a folder's mode makes it read-only, which root would ignore.
class SmallDisk {
public:
    // A size of 400 gives room for 100 pages of 4096 bytes. If the mount is refused, the object
    // still serves as a plain temporary folder.
    explicit SmallDisk(int kibibytes) {
        const std::string options = "size=" + std::to_string(kibibytes) + "k";
        _mounted = ::mount("tmpfs", _mountPoint.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        // Runs before _mountPoint is destroyed. MNT_DETACH takes the disk away even if a file on
        // it is open, where a plain unmount would fail as busy.
        if (_mounted) ::umount2(_mountPoint.Path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return _mounted; }
    // False only for root on a machine that refuses the mount: there is no disk to remount, and
    // root ignores a folder's mode.
    bool CanBeReadOnly() const { return _mounted || ::geteuid() != 0; }
    std::filesystem::path Folder() const { return _mountPoint.Path() / "upright"; }

    // Whole pages only, as the disk hands them out: what is left in the last page of a file can still be written.
    void Fill() const {
        // Only for a mounted disk: in a plain folder the loop would run until the machine's own
        // disk is full. The flush hands over each page at once, so a refused page fails the stream
        // and ends the loop.
        std::ofstream filler(_mountPoint.Path() / "filler", std::ios::binary);
        const std::string page(4096, 'f');
        while (filler.write(page.data(), page.size())) filler.flush();
    }
    void Free() const { std::filesystem::remove(_mountPoint.Path() / "filler"); }

    bool SetReadOnly(bool readOnly) const {
        using enum std::filesystem::perms;
        // This stops entries from being made, renamed or removed. The folder has to exist by now,
        // or permissions throws, so the tests play a game in it first.
        if (!_mounted) std::filesystem::permissions(Folder(), readOnly ? owner_read | owner_exec : owner_all);
        if (!_mounted) return true;
        // A remount keeps the files, which a second mount would cover with an empty disk. It is
        // refused while a file is open for writing, so the tests do it between two players.
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", _mountPoint.Path().c_str(), "tmpfs", flags, nullptr) == 0;
    }

private:
    support::TemporaryFolder _mountPoint;
    bool _mounted = false;
};

Json StoredRecord(const std::filesystem::path& folder) {
    std::ifstream file(folder / "preferences.json");
    // Parsed twice, because the preferences hold the record as a string that is itself JSON.
    const Json preferences = Json::parse(file);
    return Json::parse(preferences["GameDataService.GameDataDto_save_v001"].get<std::string>());
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Gems, and the save that follows them.
void Earn(support::LocalPlayer& player, int gems) {
    player.Get<IGameDataService>().PlayerProgressService().AddGems(gems);
    player.Do("frames 2");
}

// The first start, on a disk that takes what it is given.
int StartAndEarn(const std::filesystem::path& folder, int gems) {
    support::LocalPlayer player(On(folder));
    Start(player);
    Earn(player, gems);
    // Read while the player lives; when the caller gets the number, the player is gone and the
    // folder is free for the next.
    return player.Record()["Gems"];
}

constexpr const char* kDiskFull = "Progress is not being saved: the disk is full.";
constexpr const char* kReadOnly = "Progress is not being saved: the game may not write to its folder.";

TEST(UnwritableFolder, AFullDiskIsToldOnceAndTheStoredGameAndTheEventsStayWhole) {
    const SmallDisk disk(400);
    if (!disk.IsMounted()) GTEST_SKIP() << "this machine cannot mount a small disk";
    const int stored = StartAndEarn(disk.Folder(), 25);
    disk.Fill();

    support::LocalPlayer player(On(disk.Folder()));
    Start(player);
    Earn(player, 25);
    EXPECT_TRUE(player.Sees(kDiskFull));
    for (int level = 1; level <= 6; ++level) {
        player.Do("load normal " + std::to_string(level));
        player.Do("autoplay");
        player.Do("frames 200");
        EXPECT_FALSE(player.Sees(kDiskFull)) << "told once, at level " << level;
    }
    player.errors.Take();
    // The second player has earned gems since, so the old number shows that the failed saves left
    // the stored record alone.
    EXPECT_EQ(StoredRecord(disk.Folder())["Gems"], stored);
    for (const std::string& line : Lines(disk.Folder() / "events.jsonl")) EXPECT_TRUE(Json::accept(line)) << line;

    disk.Free();
    // One gem brings about a save, which also has to carry what was earned while the disk was
    // full.
    Earn(player, 1);
    EXPECT_EQ(StoredRecord(disk.Folder())["Gems"], player.Record()["Gems"]) << "the game kept trying";
}

TEST(UnwritableFolder, AReadOnlyFolderIsToldAndTheStoredGameStaysWhole) {
    const SmallDisk disk(4096);
    if (!disk.CanBeReadOnly()) GTEST_SKIP() << "this machine can make no folder read-only for root";
    const int stored = StartAndEarn(disk.Folder(), 25);
    ASSERT_TRUE(disk.SetReadOnly(true));

    support::LocalPlayer player(On(disk.Folder()));
    Start(player);
    Earn(player, 25);
    EXPECT_TRUE(player.Sees(kReadOnly));
    player.errors.Take();
    EXPECT_EQ(StoredRecord(disk.Folder())["Gems"], stored);
    ASSERT_TRUE(disk.SetReadOnly(false));
}

TEST(UnreadablePreferences, TheLastGoodCopyIsPlayedAndTheMainFileSetAside) {
    const auto makeFolder = [](const std::filesystem::path& file) {
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
    };
    // Root reads a file whatever its mode says, so that way is tried only without root.
    const auto takeTheRightToRead = [](const std::filesystem::path& file) {
        std::filesystem::permissions(file, std::filesystem::perms::none);
    };
    std::vector<std::function<void(const std::filesystem::path&)>> ways = {makeFolder};
    if (::geteuid() != 0) ways.emplace_back(takeTheRightToRead);
    for (const auto& spoil : ways) {
        support::TemporaryFolder folder;
        // This session leaves behind the good copy that the next start falls back on.
        const int stored = StartAndEarn(folder.Path(), 25);
        spoil(folder.Path() / "preferences.json");
        {
            support::LocalPlayer player(On(folder.Path()));
            Start(player);
            EXPECT_EQ(player.Record()["Gems"], stored);
        }
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.json.torn-1"));
        EXPECT_EQ(StoredRecord(folder.Path())["Gems"], stored);
    }
}

TEST(UnreadablePreferences, WithoutAGoodCopyTheStartSaysWhy) {
    support::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "preferences.json");
    // No game was played here, so there is no copy to fall back on, and making the player is
    // already what throws.
    EXPECT_THAT([&] { support::LocalPlayer player(On(folder.Path())); },
                testing::ThrowsMessage<std::system_error>(HasSubstr("preferences.json")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "preferences.json")) << "left as it was";
}

TEST(UnreadablePreferences, ADamagedFileInAReadOnlyFolderIsPlayedFromTheGoodCopy) {
    const SmallDisk disk(4096);
    if (!disk.CanBeReadOnly()) GTEST_SKIP() << "this machine can make no folder read-only for root";
    const int stored = StartAndEarn(disk.Folder(), 25);
    // The text breaks off inside the record's string. The temporary stream closes the file within
    // this statement, before the remount.
    std::ofstream(disk.Folder() / "preferences.json") << R"({"GameDataService.GameDataDto_save_v001": "{\"Ge)";
    ASSERT_TRUE(disk.SetReadOnly(true));
    {
        support::ProcessPlayer player(disk.Folder());
        Start(player);
        EXPECT_EQ(player.Record()["Gems"], stored);
        player.Do("background 1");
        EXPECT_TRUE(player.Sees(kReadOnly));
    }
    ASSERT_TRUE(disk.SetReadOnly(false));
    support::LocalPlayer player(On(disk.Folder()));
    Start(player);
    EXPECT_EQ(player.Record()["Gems"], stored) << "the torn file is set aside once the folder can be written";
    // Exactly one line, which still has the beginning of the torn record: the damaged text was
    // kept.
    EXPECT_THAT(Lines(disk.Folder() / "preferences.json.torn-1"), testing::ElementsAre(HasSubstr("{\\\"Ge")));
}

}  // namespace
