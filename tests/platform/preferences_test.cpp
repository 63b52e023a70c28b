/*
 * Checks that stored data survives failing writes, torn files, killed processes and forks.
 * Failures come from a disk that refuses one chosen call, or from a child process killed at a
 * varying moment while it saves. The outcome is judged by opening a new store over the same
 * folder, because only that shows what has reached the disk. The last tests cover the folder for
 * damaged copies, the single owner of a data folder and the save on the way to the background.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "support/services_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Counts the writes, syncs and renames, and fails the one with that number as a full disk would.
class FailingDisk : public Disk {
public:
    int calls = 0;
    // Calls are numbered from zero and the count only rises, so -1 fails none.
    int failingCall = -1;

private:
    bool Fails() {
        errno = ENOSPC;
        // Compares the number before it is raised: a failingCall equal to the current count fails
        // the very next call.
        return calls++ == failingCall;
    }
    // Short writes, so that a failure can also come in the middle of a file.
    ssize_t WriteCall(int file, std::string_view bytes) override {
        // At most 16 bytes go out at a time, so the caller has to go on from the count returned. A
        // line of 101 bytes takes seven calls.
        return Fails() ? -1 : Disk::WriteCall(file, bytes.substr(0, 16));
    }
    int SyncCall(int file) override { return Fails() ? -1 : Disk::SyncCall(file); }
    int RenameCall(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return Fails() ? -1 : Disk::RenameCall(from, to);
    }
};

class Preferences : public support::EngineTest {
protected:
    // Each store reads the folder afresh, as a new start of the game would, but all share the one
    // counting disk.
    FilePreferences Open() { return {disk, folder.Path()}; }
    void Store(int gems) {
        FilePreferences store = Open();
        store.SetInt("gems", gems);
        // A failing ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(store.Save());
    }

    support::TemporaryFolder folder;
    FailingDisk disk;
};

TEST_F(Preferences, KeepValuesAndTheirTypesAcrossStarts) {
    FilePreferences store = Open();
    store.SetInt("int", -7);
    store.SetFloat("whole float", 2);
    store.SetFloat("float", 0.1f);
    store.SetString("text", "{\"näme\": 1}\n");
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
    ASSERT_TRUE(store.Save());

    const FilePreferences reopened = Open();
    EXPECT_EQ(reopened.GetInt("int"), -7);
    EXPECT_EQ(reopened.GetFloat("whole float"), 2);
    EXPECT_EQ(reopened.GetFloat("float"), 0.1f);
    EXPECT_EQ(reopened.GetString("text"), "{\"näme\": 1}\n");
    // A float with a whole value is still a float after reopening: asking for an int gives the
    // fallback.
    EXPECT_EQ(reopened.GetInt("whole float", 5), 5);
    EXPECT_FALSE(reopened.HasKey("deleted"));
}

TEST_F(Preferences, WriteNothingWithoutAChange) {
    Store(1);
    disk.calls = 0;
    // The same value is set in a newly opened store, so the comparison is with what was read from
    // the file.
    Store(1);
    EXPECT_EQ(disk.calls, 0);
}

TEST_F(Preferences, SetATornFileAsideAndUseTheLastGoodCopy) {
    Store(1);
    Store(2);
    folder.Write("preferences.json", R"({"gems": 3, "rec)");
    // Opening falls back on the good copy and also writes the file itself again. That is why 2 is
    // still found below, after the good copy has been emptied.
    EXPECT_EQ(Open().GetInt("gems"), 2);
    EXPECT_EQ(folder.Read("preferences.json.torn-1"), R"({"gems": 3, "rec)");

    folder.Write("preferences.json.good", "");
    EXPECT_EQ(Open().GetInt("gems"), 2) << "the file itself was mended";
    // Valid JSON that is not an object counts as torn too. With the good copy empty there is
    // nothing to fall back on, and the file set aside takes the next free number.
    folder.Write("preferences.json", "[]");
    EXPECT_FALSE(Open().HasKey("gems"));
    EXPECT_EQ(folder.Read("preferences.json.torn-2"), "[]");
}

TEST_F(Preferences, LoseNothingWhicheverWriteSyncOrRenameFails) {
    const std::string oldText(40, 'o'), newText(40, 'n');
    int refusals = 0;
    // Each round fails one call later within the same save, until a save ends before it reaches
    // the chosen call.
    for (int call = 0;; ++call) {
        FilePreferences store = Open();
        store.SetString("record", oldText);
        ASSERT_TRUE(store.Save());

        store.SetString("record", newText);
        disk.failingCall = disk.calls + call;
        const bool saved = store.Save();
        // Switches the failure off and compares in one step. If the count has not passed the
        // chosen number, that call was never made, and every call of a save has had its turn.
        if (disk.calls <= std::exchange(disk.failingCall, -1)) break;

        SCOPED_TRACE(call);
        refusals += saved ? 0 : 1;
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(std::strerror(ENOSPC))));
        // A save that reports success must have stored the new text. After a refusal either text
        // may be there, since a failing sync of the folder comes when the rename is already done.
        EXPECT_THAT(Open().GetString("record"), testing::AnyOf(newText, saved ? newText : oldText));
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Open().GetString("record"), newText);
    }
    // Forty letters and the JSON around them need four pieces of 16 bytes.
    EXPECT_EQ(refusals, 4 + 3) << "four short writes, the file's sync, the rename, the folder's sync";
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.torn-1"));
}

TEST(Disk, AppendsWholeOrNotAtAll) {
    support::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "events.jsonl";
    FailingDisk disk;
    disk.Append(file, "a whole line\n");
    disk.failingCall = disk.calls + 2;  // after two short writes of the next line
    EXPECT_THROW(disk.Append(file, std::string(100, 'x') + '\n'), std::system_error);
    // The 32 bytes already written of the second line have been taken back.
    EXPECT_EQ(folder.Read("events.jsonl"), "a whole line\n");
}

std::string Filler(int number) {
    // The letter follows from the number, 0 giving 'a' and 27 giving 'b', so a file that mixed two
    // states would show a filler that does not fit its number.
    return std::string(20'000, static_cast<char>('a' + number % 26));
}

// Writes to the pipe the number that it starts from, and then that of each finished flush.
[[noreturn]] void FlushForEver(const std::filesystem::path& folder, int pipe) {
    Disk disk;
    FilePreferences store(disk, folder);
    // A number goes into the pipe only after its save has returned, so the reader never hears of a
    // flush that had not finished.
    for (int done = store.GetInt("number"); ::write(pipe, &done, sizeof done) > 0; ++done) {
        store.SetInt("number", done + 1);
        store.SetString("filler", Filler(done + 1));
        if (!store.Save()) break;
    }
    ::_exit(1);
}

// The number of the last flush that the killed process had finished.
int KillWhileFlushing(const std::filesystem::path& folder, int afterMicroseconds) {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    if (child == 0) FlushForEver(folder, ends[1]);
    ::close(ends[1]);
    // The parent has closed its own writing end, so reading ends once the child is dead. The first
    // read blocks until the child has opened its store, and the delay counts from there.
    int finished = -1;
    EXPECT_GT(::read(ends[0], &finished, sizeof finished), 0);
    ::usleep(static_cast<useconds_t>(afterMicroseconds));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    while (::read(ends[0], &finished, sizeof finished) > 0) continue;
    ::close(ends[0]);
    return finished;
}

TEST_F(Preferences, ReopenAsTheOldOrTheNewStateAfterAKill) {
    // The fixed seed repeats the same delays, though where in a save each kill lands still depends
    // on the system.
    engine::Random random(4);
    int killedInAWrite = 0, killedAfterTheRename = 0;
    for (int round = 0; round < 500; ++round) {
        const int finished = KillWhileFlushing(folder.Path(), random.Range(0, 3000));
        // Looked at before the store is opened again. A temporary file left behind means that the
        // kill came before the rename.
        killedInAWrite += std::filesystem::exists(folder.Path() / ".preferences.json.tmp") ? 1 : 0;
        const FilePreferences store = Open();
        const int number = store.GetInt("number");
        // One more than was reported means that the new file was in place but the child could not
        // say so any more.
        killedAfterTheRename += number == finished + 1 ? 1 : 0;
        ASSERT_THAT(number, testing::AnyOf(finished, finished + 1));
        // Until a first save has succeeded there is no filler, and the fallback then matches
        // number 0. Comparing inside ASSERT_TRUE keeps 20,000 letters out of a failure message.
        ASSERT_TRUE(store.GetString("filler", Filler(0)) == Filler(number));
    }
    EXPECT_GT(Open().GetInt("number"), 0);
    // Otherwise the kills missed the moments that matter.
    EXPECT_GT(killedInAWrite, 0);
    EXPECT_GT(killedAfterTheRename, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.torn-1"));
}

TEST_F(Preferences, AreNotWrittenByAFork) {
    Store(1);
    // The child's save has to report success and yet leave the file alone. It ends with _exit, so
    // the fixture is not torn down twice.
    if (::fork() == 0) {
        Store(2);
        ::_exit(0);
    }
    ::wait(nullptr);
    EXPECT_EQ(Open().GetInt("gems"), 1);
}

TEST(SetAsideFolder, KeepsTheSameBytesOnceAndOnlyTheNewestFewOfBoundedSize) {
    support::TemporaryFolder folder;
    Disk disk;
    SetAsideFolder setAside(disk, folder.Path() / "unreadable");
    const ISetAside::Kept first = setAside.Keep("../save", "damaged");
    EXPECT_TRUE(first.onDisk && first.isNew);
    EXPECT_FALSE(setAside.Keep("../save", "damaged").isNew);
    EXPECT_EQ(folder.Read("unreadable/" + first.name), "damaged") << "the name stays inside the folder";

    // The copies differ only in their last byte, which lies beyond the limit. They still count as
    // different, although what is kept of each is the same.
    const std::string large(SetAsideFolder::kMostBytes + 10, 'x');
    // With the first one this makes one copy more than may stay, so the oldest has to go.
    for (int copy = 0; copy < SetAsideFolder::kMostCopies; ++copy) setAside.Keep("save", large + char('a' + copy));
    std::size_t bytes = 0, copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "unreadable")) {
        bytes = std::max<std::size_t>(bytes, entry.file_size());
        ++copies;
    }
    EXPECT_EQ(copies, SetAsideFolder::kMostCopies);
    EXPECT_EQ(bytes, SetAsideFolder::kMostBytes);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "unreadable" / first.name)) << "the oldest went";
}

using DataFolder = support::ServicesTest;

TEST_F(DataFolder, HasOneOwnerAtATime) {
    EXPECT_THAT([&] { ServiceContext second(dataFolder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("is in use by another running game")));
}

TEST_F(DataFolder, HoldsWhatWasWrittenOnTheWayToTheBackground) {
    // The value is set while the pause is being announced, so the save has to come after the
    // subscribers have run.
    engine::Application::OnPause().Subscribe(&owner, [this](bool) { preferences.SetInt("written at the pause", 1); });
    engine::Application::SetInBackground(true);
    EXPECT_THAT(dataFolder.Read("preferences.json"), HasSubstr("written at the pause"));
}

}  // namespace
}  // namespace platform
