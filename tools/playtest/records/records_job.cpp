#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <system_error>

#include "game/data/game_data_dto.h"
#include "game/save/cloud_save_load_service.h"
#include "game/save/local_save_load_service.h"
#include "playtest/records/base_records.h"
#include "playtest/records/odd_values.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

// The members that the short form damages: the counts of levels, and one member of each kind.
const std::set<std::string> kShortForm{"/CurrentProgress",     "/Gems",
                                       "/LeaderboardNickname", "/TargetDailyTime",
                                       "/UnlockedGameMods",    "/Metadata/SaveVersion",
                                       "/EndlessModeRecord"};

// The odd values that the short form puts in the cloud's files: those of the wrong kind, which the game once read as
// though they were right.
const std::set<std::string> kShortCloudForm{"null", "another kind", "huge"};

// What a member may take with it: the tasks or the board that a deadline which has passed renews, the progress of
// the tasks that are no longer the same.
const std::map<std::string, std::set<std::string>> kTakesAlong{
    {"TargetDailyTime",
     {"SavedDailyTasks", "DailyTaskProgression", "RewardedDailyTasks", "SendedDailyEvents", "ClaimedDailyChests",
      "SecondDailyTasks", "DailyTasksRerolled", "StartingProgress"}},
    {"TargetWeeklyTime",
     {"SavedWeeklyTasks", "WeeklyTaskProgression", "RewardedWeeklyTasks", "SendedWeeklyEvents", "ClaimedWeeklyChests",
      "FirstWeeklyTasks", "StartingProgress"}},
    {"TargetWeeklyLeaderboardTime",
     {"EndlessModeRecord", "EndlessModeLastRecord", "EndlessOpponents", "PlayerPositionWhenLeft",
      "LastPlayerPosition"}},
    {"SavedDailyTasks", {"DailyTaskProgression", "RewardedDailyTasks", "SendedDailyEvents", "StartingProgress"}},
    {"SavedWeeklyTasks", {"WeeklyTaskProgression", "RewardedWeeklyTasks", "SendedWeeklyEvents", "StartingProgress"}},
    {"LastDayLeaderboard",
     {"EndlessOpponentResults1", "EndlessOpponentResults2", "EndlessOpponentResults3", "EndlessOpponentResults4",
      "EndlessOpponentResults5"}},
};

// The modes that a member keeps shut with a value of its own, as challenges without lives.
const std::map<std::string, std::string> kLocks{{"ChallengeHealth", "Challenge"}};

// A stored file that the job damages: where a data folder keeps it, and how it reads when new.
struct FileKind {
    std::string name;
    Json fresh;
    std::function<void(const fs::path& folder, const Json& content)> store;
};

void StoreSavedGame(const fs::path& folder, const Json& record) {
    std::ofstream(folder / "preferences.json") << Json{{game::LocalSaveLoadService::kSaveKey, record.dump()}};
}

FileKind SavedGame() {
    return {"record", Json::parse(game::GameDataDto().ToJson()), StoreSavedGame};
}

Json Read(const fs::path& file) {
    std::ifstream stream(file);
    return Json::parse(stream, nullptr, false);
}

// The cloud's own files of the player who signs in by himself, whose account is the desktop's one.
const Json kSignedIn = {{"account", {{"signIn", "auto"}}}};
const fs::path kCloudAccount = fs::path("cloud") / "local";
const fs::path kCloudMetadata = kCloudAccount / fmt::format(".{}.about", game::CloudSaveLoadService::kSaveFileName);
const fs::path kAchievements = kCloudAccount / ".achievements.json";

FileKind CloudFile(std::string name, Json fresh, const fs::path& file) {
    return {std::move(name), std::move(fresh),
            [file](const fs::path& folder, const Json& content) { std::ofstream(folder / file) << content.dump(); }};
}

// The cloud files as the game writes them, which the next sync has to leave whole whatever it found: the metadata
// with its three members, each achievement with its steps and whether it is complete.
// A member that is absent takes its default.
bool AbsentOr(const Json& object, const char* key, bool (Json::*isKind)() const noexcept) {
    return !object.contains(key) || (object.at(key).*isKind)();
}

std::string CloudDamageLeft(const fs::path& folder) {
    const Json metadata = Read(folder / kCloudMetadata);
    const bool metadataWhole = metadata.is_object() && metadata.contains("revision") &&
                               AbsentOr(metadata, "revision", &Json::is_number_integer) &&
                               AbsentOr(metadata, "playedSeconds", &Json::is_number_integer) &&
                               AbsentOr(metadata, "description", &Json::is_string);
    if (!metadataWhole) return "the sync left the cloud's metadata damaged: " + metadata.dump().substr(0, 200);
    const Json achievements = Read(folder / kAchievements);
    const auto whole = [](const Json& stored) {
        return stored.is_object() && AbsentOr(stored, "steps", &Json::is_number_integer) &&
               AbsentOr(stored, "completed", &Json::is_boolean);
    };
    if (!achievements.is_object() || !std::ranges::all_of(achievements, whole))
        return "the sync left the achievements damaged: " + achievements.dump().substr(0, 200);
    return "";
}

// One start of the game on a prepared data folder, as a process of its own, so that a crash or a sanitizer's report
// is this case's alone.
class Start {
public:
    Start(const fs::path& folder, const std::string& now) : _folder(folder) {
        const std::string program = fs::read_symlink("/proc/self/exe");
        std::vector<std::string> words{program, "--data", folder, "--now", now, "--locale", "en-US", "tour"};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, Out().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, Log().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int error = posix_spawn(&_process, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::system_error(error, std::generic_category(), program);
    }

    pid_t Process() const { return _process; }
    fs::path Out() const { return fs::path(_folder) += ".out"; }
    fs::path Log() const { return fs::path(_folder) += ".log"; }

private:
    fs::path _folder;
    pid_t _process = 0;
};

// What one start saw, and what it left in the log.
struct Seen {
    int status = 0;
    Json tour;
    std::string report;  // of a sanitizer, or of the crash
};

// The last lines of the log that tell of a sanitizer or a crash; empty when none does.
std::string ReportIn(const fs::path& log) {
    std::ifstream stream(log);
    std::string report;
    for (std::string line; std::getline(stream, line);) {
        const bool starts =
            line.find("runtime error:") != std::string::npos || line.find("Sanitizer") != std::string::npos;
        if (starts || !report.empty()) report += line + '\n';
        if (report.size() > 3000) break;
    }
    return report;
}

// Runs each folder's start, so many at a time, and hands on what each saw as soon as it has ended.
void RunAll(const std::vector<fs::path>& folders, const std::string& now, int jobs,
            const std::function<void(size_t, const Seen&)>& ended) {
    std::map<pid_t, size_t> running;
    std::vector<Start> starts;
    starts.reserve(folders.size());
    for (size_t next = 0; next < folders.size() || !running.empty();) {
        if (next < folders.size() && std::ssize(running) < jobs) {
            running[starts.emplace_back(folders[next], now).Process()] = next;
            ++next;
            continue;
        }
        int status = 0;
        const pid_t process = waitpid(-1, &status, 0);
        if (process < 0) throw std::system_error(errno, std::generic_category(), "waitpid");
        const size_t i = running.extract(process).mapped();
        Seen seen;
        seen.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::ifstream out(starts[i].Out());
        std::string line;
        std::getline(out, line);
        seen.tour = Json::parse(line, nullptr, false);
        seen.report = ReportIn(starts[i].Log());
        ended(i, seen);
    }
}

// Counts what the cases tried, and says so now and then, as a long run may be cut short.
class Tally {
public:
    Tally(std::string name, size_t cases) : _name(std::move(name)), _cases(cases) {}

    void Count(const Damage& damage, const std::string& failure, size_t number) {
        _members.insert(damage.member);
        _values.insert(damage.value.dump());
        ++_done;
        if (!failure.empty()) {
            ++_failed;
            std::cout << fmt::format("FAILED {} case-{}: {} {} {}: {}\n", _name, number, damage.member, damage.kind,
                                     damage.value.dump().substr(0, 80), failure);
        }
        if (_done % kCasesBetweenTallies == 0 || _done == _cases) Say();
    }
    bool Failed() const { return _failed > 0; }

private:
    static constexpr size_t kCasesBetweenTallies = 100;

    void Say() const {
        std::cout << fmt::format("records {}: {} of {} cases, {} members, {} values, {} failed", _name, _done, _cases,
                                 _members.size(), _values.size(), _failed)
                  << std::endl;
    }

    std::string _name;
    size_t _cases;
    size_t _done = 0;
    int _failed = 0;
    std::set<std::string> _members, _values;
};

bool Contains(const Json& list, const Json& item) {
    return std::ranges::find(list, item) != list.end();
}

// What a member that went back to its default says: that the member's own value was not read.
std::vector<std::string> LostMembers(const Json& unchanged, const Json& damaged, const Json& fresh,
                                     const std::string& damagedMember) {
    std::vector<std::string> lost;
    const auto renewed = kTakesAlong.find(damagedMember);
    for (const auto& [name, value] : unchanged.items()) {
        if (name == damagedMember || name == "Metadata" || !damaged.contains(name) || !fresh.contains(name)) continue;
        if (renewed != kTakesAlong.end() && renewed->second.contains(name)) continue;
        if (value != fresh[name] && damaged[name] == fresh[name]) lost.push_back(name);
    }
    return lost;
}

// Why the start of the damaged file fails where the unchanged one did not; empty when it does not.
std::string Judge(const Seen& unchanged, const Seen& damaged, const Json& fresh, const Damage& damage) {
    if (damaged.status != 0 || !damaged.report.empty())
        return fmt::format("the game ended with {}\n{}", damaged.status, damaged.report);
    const Json& tour = damaged.tour;
    if (!tour.is_object() || tour["menu"] != true) return "the main menu was not reached";
    // What a screen shows may rest on the damaged member, as the board on a first endless run; a mode must start.
    const auto locks = kLocks.find(damage.TopMember());
    for (const Json& mode : unchanged.tour["modes"]) {
        const bool mayLock = locks != kLocks.end() && locks->second == mode;
        if (!Contains(tour["modes"], mode) && !mayLock)
            return fmt::format("{} does not start", mode.get<std::string>());
    }
    for (const Json& error : tour["errors"])
        if (!Contains(unchanged.tour["errors"], error)) return "an error was logged: " + error.get<std::string>();
    const std::vector<std::string> lost =
        LostMembers(unchanged.tour["record"], tour["record"], fresh, damage.TopMember());
    if (!lost.empty()) return fmt::format("these lost their values: {}", fmt::join(lost, ", "));
    if (tour.contains("stopped")) return "the tour stopped: " + tour["stopped"].get<std::string>();
    return "";
}

fs::path Prepare(const fs::path& folder, const FileKind& kind, const Json& services, const Json& content) {
    fs::create_directories(folder);
    std::ofstream(folder / "services.json") << services;
    kind.store(folder, content);
    return folder;
}

// A copy of a folder that a start left, with one of its files stored anew.
fs::path PrepareFrom(const fs::path& from, const fs::path& folder, const FileKind& kind, const Json& content) {
    fs::remove_all(folder);
    fs::copy(from, folder, fs::copy_options::recursive);
    kind.store(folder, content);
    return folder;
}

int Jobs() {
    const char* jobs = std::getenv("JOBS");
    return jobs ? std::max(1, std::atoi(jobs)) : 1;
}

// What every case of one record shares: when it starts, and what the start of the unchanged files saw.
struct Record {
    std::string name;
    std::string now;
    Json fresh;  // the saved game of a new player
    Seen unchanged;
    std::function<std::string(const fs::path&)> leftBehind = [](const fs::path&) { return std::string(); };
};

// Starts the game on the unchanged files in the folder; false, with a line that says why, when even that misbehaves.
bool PlaysUnchanged(Record& record, const fs::path& folder, const std::string& label) {
    RunAll({folder}, record.now, 1, [&](size_t, const Seen& seen) { record.unchanged = seen; });
    std::string failure = Judge(record.unchanged, record.unchanged, record.fresh, {});
    if (failure.empty()) failure = record.leftBehind(folder);
    if (!failure.empty()) {
        std::cout << fmt::format("FAILED {} {}: {}\n", record.name, label, failure);
        return false;
    }
    std::cout << fmt::format("records {}: {}, it plays {} and opens {}", record.name, label,
                             record.unchanged.tour["modes"].dump(), record.unchanged.tour["screens"].dump())
              << std::endl;
    return true;
}

// Starts the game once for each damage, in the folder that `prepare` makes for the file so damaged; true when each
// plays as the unchanged files did.
bool PlaysDamaged(const Record& record, const std::string& label, const std::vector<Damage>& damages,
                  const std::function<fs::path(size_t i, const Json& damaged)>& prepare, const Json& content) {
    std::vector<fs::path> folders;
    for (size_t i = 0; i < damages.size(); ++i) folders.push_back(prepare(i, damages[i].ApplyTo(content)));
    Tally tally(label, damages.size());
    RunAll(folders, record.now, Jobs(), [&](size_t i, const Seen& seen) {
        std::string failure = Judge(record.unchanged, seen, record.fresh, damages[i]);
        if (failure.empty()) failure = record.leftBehind(folders[i]);
        tally.Count(damages[i], failure, i);
    });
    return !tally.Failed();
}

std::vector<Damage> DamagesOf(const Json& content, const FileKind& kind, bool isShort,
                              const std::set<std::string>& shortForm) {
    std::vector<Damage> damages = OddValues(content, kind.fresh);
    if (isShort)
        std::erase_if(damages, [&](const Damage& damage) {
            return !shortForm.contains(damage.member.substr(0, damage.member.find('/', 1))) &&
                   !shortForm.contains(damage.member);
        });
    return damages;
}

// The saved game's cases: each damage on a folder of its own, as the player who has never signed in keeps it.
bool PlaysSavedGame(Record& record, const fs::path& work, const Json& base, bool isShort) {
    const FileKind kind = SavedGame();
    const Json services = base.value("services", Json::object());
    const Json& content = base[kind.name];
    if (!PlaysUnchanged(record, Prepare(work / "unchanged", kind, services, content), "unchanged")) return false;
    return PlaysDamaged(
        record, record.name, DamagesOf(content, kind, isShort, kShortForm),
        [&](size_t i, const Json& damaged) {
            return Prepare(work / fmt::format("case-{}", i), kind, services, damaged);
        },
        content);
}

// The cloud's cases: the player signs in by himself, and a first start on an empty cloud leaves him with a saved game,
// its metadata and his achievements there, whose copies each case damages.
bool PlaysCloudFiles(Record& record, const fs::path& work, const Json& base, bool isShort) {
    Json services = base.value("services", Json::object());
    services.merge_patch(kSignedIn);
    const fs::path first = Prepare(work / "signed-in", SavedGame(), services, base["record"]);
    if (!PlaysUnchanged(record, first, "signed in")) return false;
    record.leftBehind = CloudDamageLeft;
    const fs::path synced = work / "synced";
    fs::remove_all(synced);
    fs::copy(first, synced, fs::copy_options::recursive);
    if (!PlaysUnchanged(record, synced, "synced")) return false;
    bool played = true;
    const std::vector<std::pair<FileKind, fs::path>> kinds{
        {CloudFile("metadata", {{"playedSeconds", 0}, {"description", ""}, {"revision", 0}}, kCloudMetadata),
         kCloudMetadata},
        {CloudFile("achievements", Json::object(), kAchievements), kAchievements}};
    for (const auto& [cloudKind, file] : kinds) {
        const FileKind& kind = cloudKind;
        const Json content = Read(first / file);
        const auto prepare = [&](size_t i, const Json& damaged) {
            return PrepareFrom(first, work / fmt::format("{}-{}", kind.name, i), kind, damaged);
        };
        std::vector<Damage> damages = OddValues(content, kind.fresh);
        if (isShort)
            std::erase_if(damages, [](const Damage& damage) { return !kShortCloudForm.contains(damage.kind); });
        played &= PlaysDamaged(record, record.name + " " + kind.name, damages, prepare, content);
    }
    return played;
}

// records NAME [short]: starts the game on the base record tests/soak/records/NAME.json as it is, then once for each
// odd value of each of its members, in folders under --data; then, signed in, once for each odd value of each member
// of the cloud's metadata and achievements. A line for each case that fails, and one that sums up each file; exit 1
// when a case fails. JOBS starts run side by side.
// records make NAME: plays NAME.commands and writes NAME.json.
const Job records("records", [](const app::LaunchOptions& options, Arguments& arguments) {
    std::string name = arguments.Word();
    if (options.dataFolder.empty()) throw Refusal("records needs --data, a folder for its starts");
    if (name == "make") {
        name = arguments.Word();
        arguments.End();
        MakeBaseRecord(options, name);
        return 0;
    }
    const bool isShort = !arguments.IsEmpty() && arguments.Word() == "short";
    arguments.End();
    const Json base = Read(BaseRecordsFolder() / (name + ".json"));
    if (!base.is_object()) throw Refusal(fmt::format("there is no record {}", name));

    const fs::path work = options.dataFolder / name;
    Record record{name, base.value("now", kBaseRecordsNow), SavedGame().fresh, {}};
    const bool savedGamePlays = PlaysSavedGame(record, work, base, isShort);
    const bool cloudPlays = PlaysCloudFiles(record, work, base, isShort);
    return savedGamePlays && cloudPlays ? 0 : 1;
});

}  // namespace
}  // namespace playtest
