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
    void (*store)(const fs::path& folder, const Json& content);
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

fs::path Prepare(const fs::path& folder, const FileKind& kind, const Json& base, const Json& content) {
    fs::create_directories(folder);
    std::ofstream(folder / "services.json") << base.value("services", Json::object());
    kind.store(folder, content);
    return folder;
}

int Jobs() {
    const char* jobs = std::getenv("JOBS");
    return jobs ? std::max(1, std::atoi(jobs)) : 1;
}

// records NAME [short]: starts the game on the base record tests/soak/records/NAME.json as it is, then once for each
// odd value of each of its members, in folders under --data. A line for each case that fails, and one that sums up;
// exit 1 when a case fails. JOBS starts run side by side.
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

    const FileKind kind = SavedGame();
    std::vector<Damage> damages = OddValues(base[kind.name], kind.fresh);
    if (isShort)
        std::erase_if(damages, [](const Damage& damage) {
            return !kShortForm.contains(damage.member.substr(0, damage.member.find('/', 1))) &&
                   !kShortForm.contains(damage.member);
        });

    const fs::path work = options.dataFolder / name;
    const std::string now = base.value("now", kBaseRecordsNow);
    Seen unchanged;
    RunAll({Prepare(work / "unchanged", kind, base, base[kind.name])}, now, 1,
           [&](size_t, const Seen& seen) { unchanged = seen; });
    if (const std::string failure = Judge(unchanged, unchanged, kind.fresh, {}); !failure.empty()) {
        std::cout << fmt::format("FAILED {} unchanged: {}\n", name, failure);
        return 1;
    }
    std::cout << fmt::format("records {}: unchanged, it plays {} and opens {}", name, unchanged.tour["modes"].dump(),
                             unchanged.tour["screens"].dump())
              << std::endl;

    std::vector<fs::path> folders;
    for (size_t i = 0; i < damages.size(); ++i)
        folders.push_back(Prepare(work / fmt::format("case-{}", i), kind, base, damages[i].ApplyTo(base[kind.name])));
    Tally tally(name, damages.size());
    RunAll(folders, now, Jobs(), [&](size_t i, const Seen& seen) {
        tally.Count(damages[i], Judge(unchanged, seen, kind.fresh, damages[i]), i);
    });
    return tally.Failed() ? 1 : 0;
});

}  // namespace
}  // namespace playtest
