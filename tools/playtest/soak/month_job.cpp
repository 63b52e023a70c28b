#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "game/save/cloud_save_load_service.h"
#include "playtest/soak/child_game.h"
#include "playtest/soak/monkey.h"
#include "playtest/soak/month_ledger.h"
#include "playtest/soak/soak_device.h"

namespace playtest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr double kMonth = 30 * 86'400;  // seconds
constexpr const char* kFirstMorning = "2027-03-01T08:00:00Z";
constexpr int kFramesPerSecond = 60;
constexpr int kLongestStartUp = 90 * kFramesPerSecond;
// Metres that a task may count beyond what the soak saw of the run. A run's task takes the bottle where it is when the
// run stops, in the air too, where the record takes where it last landed. The task of a run before its first lost life
// takes where the bottle fell, and the run may go on from a checkpoint as much as a room behind, and end short of it.
constexpr int kJumpLength = 5;
constexpr int kRoomLength = 18;

// Faults that last a whole session, written into its services.json. The monkey adds brief ones of its own.
constexpr std::array kSessionFaults{
    R"({"online": false})",
    R"({"cloud": {"fail": ["commit"]}})",
    R"({"cloud": {"fail": ["read"]}})",
    R"({"latency": 3})",
    R"({"analytics": {"check": "fail"}})",
    R"({"ads": {"banner": "fail-to-show", "rewarded": "no-fill"}})",
};

// A failure of what the month must keep, which names what broke.
class Broken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw Broken(otherwise);
}

Json ReadJson(const fs::path& file) {
    std::ifstream stream(file);
    return stream ? Json::parse(stream, nullptr, false) : Json();
}

// The endless distances that the tasks count, by the task.
std::map<std::string, int> DistanceTasks(const Json& record) {
    std::map<std::string, int> distances;
    for (const char* tasks : {"DailyTaskProgression", "WeeklyTaskProgression"}) {
        const Json progression = record.value(tasks, Json::object());
        for (const auto& [task, progress] : progression.items())
            if (task.starts_with("jumpDistanceInEndless")) distances[task] = progress;
    }
    return distances;
}

// How far an endless run had gone, at most, by an event of its analytics. A life is lost where the bottle fell, which
// may be past the last platform that it reached, and a run that goes on from a checkpoint may end short of that.
float Reached(const Json& event) {
    const Json& params = event["params"];
    if (event["sink"] != "analytics") return 0;
    if (event["name"] == "level_finish" && params.value("game_mode", "") == "endless")
        return params.value("progress", 0.0f);
    if (event["name"] != "endless_life_lost") return 0;
    const std::string range = params.value("life_loss_distance_range", "0_0");  // "120_129"
    return std::stof(range.substr(range.find('_') + 1)) + 1;
}

std::string Summary(const Json& record) {
    if (!record.is_object()) return "nothing";
    const Holdings holdings = Holdings::Of(record);
    return fmt::format("{} {} levels, record {}, {} skins, chapters {}, tasks {}",
                       record.value("Metadata", Json()).dump(), record.value("CurrentProgress", Json()).dump(),
                       holdings.endlessRecord, holdings.skins, holdings.chapters, Json(DistanceTasks(record)).dump());
}

struct Figures {
    int sessions = 0;
    int together = 0;  // sessions with both devices open
    int conflicts = 0;
    int keptCloud = 0;
    int keptLocal = 0;
    int kills = 0;
};

// One of the two devices, and its game while it is open.
struct Device {
    std::string name;
    fs::path folder;
    std::unique_ptr<ChildGame> game;
    double clock = 0;            // its wall clock, in seconds since 1970
    int64_t frames = 0;          // played in this session
    double away = 0;             // seconds in the background still to spend in this session
    bool holdsDisowned = false;  // may still hold the copy that the player turned down, until it has synchronised
    std::uintmax_t logRead = 0;
    MilestoneWatch milestones;

    fs::path Log() const { return folder.parent_path() / (name + ".log"); }
    Json Stored() const {
        const std::string save = SaveOnDisk(folder);
        return save.empty() ? Json() : Json::parse(save, nullptr, false);
    }
};

// One player's month on two devices that share a cloud folder: sessions of one to twenty minutes, one after the
// other or both at once, with absences of minutes to two weeks between them. After each it checks what it has seen
// against what the player did.
class Month {
public:
    Month(const fs::path& folder, uint64_t seed, int framesPerSession)
        : _folder(folder), _seed(seed), _dice(seed), _framesPerSession(framesPerSession) {
        _devices[0] = {.name = "phone", .folder = folder / "phone"};
        _devices[1] = {.name = "tablet", .folder = folder / "tablet"};
        _now = DateTime::Parse(kFirstMorning)->UnixMilliseconds() / 1000.0 + _dice.Range(0, 86'400);
        _end = _now + kMonth;
        fs::create_directories(folder);
        _journal.open(folder / "journal.txt");
    }

    template <class... Words>
    void Note(fmt::format_string<Words...> format, Words&&... words) {
        _journal << fmt::format("day {:.2f}: ", Days()) << fmt::format(format, std::forward<Words>(words)...)
                 << std::endl;
    }

    void Play();
    const Figures& Counted() const { return _figures; }
    double Days() const { return (_now - (_end - kMonth)) / 86'400; }

private:
    void Furnish();
    std::vector<Device*> PlaySession();
    void Open(Device& device);
    void StartUp(Device& device);
    void Step(Device& device);
    void Act(Device& device);
    void Ended(Device& device, int status);
    Json Do(Device& device, const std::string& line, bool required = true);
    void GoHome(Device& device);
    void Run(Device& device);
    void GoAway(Device& device, double seconds);
    void Close(Device& device);
    void Look(Device& device);
    void Answer(Device& device);
    void CheckHoldings(const std::vector<Device*>& open);
    Holdings Owned(const Json& record, bool holdsDisowned) const;
    void CheckLog(Device& device);
    Json Cloud() const { return ReadJson(_folder / "cloud" / "local" / game::CloudSaveLoadService::kSaveFileName); }
    Json RecordOf(Device& device);
    bool _cloudHoldsDisowned = false;
    bool IsAlone() const { return !_devices[0].game || !_devices[1].game; }

    fs::path _folder;
    uint64_t _seed;
    Random _dice;
    int _framesPerSession;
    std::array<Device, 2> _devices;
    double _now = 0;
    double _end = 0;
    std::ofstream _journal;  // what happened when, to read after a failure
    Holdings _floor;
    Holdings _disowned;     // what the copies that the player turned down held
    float _longestRun = 0;  // metres of an endless run, the most that a distance task may count
    Figures _figures;
};

void Month::Play() {
    Furnish();
    while (_now < _end) {
        CheckHoldings(PlaySession());
        // Absences from minutes to two weeks, mostly of hours.
        const int roll = _dice.Range(0, 100);
        _now += roll < 35   ? _dice.Range(120, 3'600)
                : roll < 85 ? _dice.Range(3'600, 86'400)
                : roll < 97 ? _dice.Range(86'400, 4 * 86'400)
                            : _dice.Range(4 * 86'400, 14 * 86'400);
    }
}

// The phone starts with a record of the soak's starts; the tablet is new and signs in to find it.
void Month::Furnish() {
    fs::create_directories(_folder / "cloud");
    FurnishDevice(_devices[0].folder, _seed);
    for (Device& device : _devices) {
        Json services = ReadJson(device.folder / "services.json");
        if (!services.is_object()) services = Json::object();
        services.erase("online");
        services["account"]["signIn"] = "auto";
        services["cloud"]["folder"] = "../cloud";
        fs::create_directories(device.folder);
        std::ofstream(device.folder / "services.json") << services;
        std::ofstream(device.folder / "services.ordinary.json") << services;
    }
}

// Gives the devices that it opened.
std::vector<Device*> Month::PlaySession() {
    ++_figures.sessions;
    const double seconds = _dice.Range(60, 20 * 60 + 1);
    const bool together = _dice.Value() < 0.3f;
    std::vector<Device*> open;
    if (together) {
        ++_figures.together;
        open = {&_devices[0], &_devices[1]};
    } else {
        open = {&_devices[_dice.Value() < 0.6f ? 0 : 1]};
    }
    const int frames =
        std::min<int>(seconds * kFramesPerSecond, _dice.Range(_framesPerSession / 3, _framesPerSession + 1));
    Note("session {}: {} s, {} frames, on {}", _figures.sessions, seconds, frames, together ? "both" : open[0]->name);
    for (Device* device : open) {
        device->clock = std::max(device->clock, _now);
        device->frames = 0;
        device->away = seconds - frames / double(kFramesPerSecond);
        Open(*device);
    }
    for (bool playing = true; playing;) {
        playing = false;
        for (Device* device : open)
            if (device->game && device->frames < frames) {
                Step(*device);
                playing = true;
            }
    }
    for (Device* device : open)
        if (device->game) Close(*device);
    _now = std::max({_now + seconds, _devices[0].clock, _devices[1].clock});
    return open;
}

void Month::Open(Device& device) {
    Json services = ReadJson(device.folder / "services.ordinary.json");
    if (_dice.Value() < 0.12f) {
        services.merge_patch(Json::parse(_dice.Pick(kSessionFaults)));
        Note("the {} starts with {}", device.name, services.dump());
    }
    std::ofstream(device.folder / "services.json") << services;
    const std::string now = DateTime::FromUnixMilliseconds(int64_t(device.clock * 1000)).ToString();
    const std::string seed = std::to_string(_seed * 10'000 + _figures.sessions * 2 + (&device == &_devices[1]));
    device.game = std::make_unique<ChildGame>(
        fs::read_symlink("/proc/self/exe"), device.folder,
        std::vector<std::string>{"--seed", seed, "--now", now, "--locale", "en-US"}, device.Log());
    StartUp(device);
}

// Through the terms on a first start, and the choice between two copies whenever the cloud asks for it.
void Month::StartUp(Device& device) {
    for (int frames = 0; frames < kLongestStartUp; frames += 5) {
        device.game->Try("click _acceptButton");
        Look(device);
        if (device.game->State()["started"] == true) return;
        device.game->Do("frames 5");
        device.frames += 5;
    }
    Require(false, device.name + " never starts: " + device.game->State().dump());
}

// One thing that a player does, then a look at what it did. The player may quit the game through its own popup.
void Month::Step(Device& device) {
    try {
        Act(device);
        Look(device);
    } catch (const GameEnded&) {
        Note("the {} quits", device.name);
        Ended(device, device.game->Quit());
    }
}

void Month::Act(Device& device) {
    const int roll = _dice.Range(0, 100);
    if (roll < 45) {
        Do(device, fmt::format("monkey {}", _dice.Range(100, 600)));
    } else if (roll < 70) {
        Run(device);
    } else if (roll < 80 && device.away > 0) {
        GoAway(device, std::min<double>(device.away, _dice.Range(1, 900)));
    } else if (roll < 88) {
        GoHome(device);
    } else {
        Do(device, fmt::format("frames {}", _dice.Range(10, 300)));
    }
}

// A run with the bot: the level in play, or the next classic level from the menu. An endless run stops at some
// distance and is left to the monkey's taps, which lose it.
// Sends a line to the device's game and notes it in the journal, with the distance of a run when it answers one.
Json Month::Do(Device& device, const std::string& line, bool required) {
    const Json answer = required ? device.game->Do(line) : device.game->Try(line);
    Note("the {}: {}{}", device.name, line,
         answer.contains("distance") ? fmt::format(", {} m", answer["distance"].dump()) : "");
    return answer;
}

void Month::GoHome(Device& device) {
    const Json home = Do(device, "home");
    Require(home["menu"] == true, device.name + ": no clicks lead back to the main menu");
    _longestRun = std::max(_longestRun, home["reached"].get<float>());
}

void Month::Run(Device& device) {
    Json state = device.game->State();
    if (state["flow"] != "GamePlay") {
        GoHome(device);
        // A mode that is still locked refuses the click, and the run is another time.
        const int mode = _dice.Range(0, 3);
        if (mode > 0) Do(device, "click gameModesBtn", false);
        Do(device, fmt::format("click {}", std::array{"playBtn", "ENDLESS", "TOWER JUMP"}[mode]), false);
        Do(device, "frames 30");
        state = device.game->State();
        if (state["flow"] != "GamePlay") return;
    }
    const bool endless = state["mode"] == "Endless";
    const int from = static_cast<int>(state["bottle"]["distance"].get<float>());
    // Some runs go on past the second milestone.
    const int to = from + (_dice.Value() < 0.3f ? _dice.Range(100, 220) : _dice.Range(15, 70));
    // In a hurry the bot measures no slack, which is most of what it costs under the sanitizers.
    const Json run = Do(device, endless ? fmt::format("rush {}", to) : "rush");
    if (endless) _longestRun = std::max(_longestRun, run.value("distance", 0.0f));
}

// The game in the background, and the challenge lives that the time away brings.
void Month::GoAway(Device& device, double seconds) {
    // A game that has only just started counts the time that it was closed in its next frames.
    device.game->Do("frames 2");
    const Json before = RecordOf(device);
    const Json state = device.game->State();
    // A copy in the cloud that this device has not synchronised with may come in when the game comes back.
    const auto saveId = [](const Json& record, const char* which) {
        return record.is_object() ? record.value("Metadata", Json::object()).value(which, "") : "";
    };
    const bool cloudIsSeen = saveId(Cloud(), "SaveId") == saveId(before, "BaseId");
    Do(device, fmt::format("background {}", seconds));
    device.game->Do("frames 2");
    device.away -= seconds;
    device.clock += seconds;
    // On two devices the other's copy can arrive meanwhile, with lives of its own.
    const bool inPlay = state["started"] == true && state["overlays"].empty() && state["flow"] != "Loading";
    if (!IsAlone() || !inPlay || !cloudIsSeen || !before.is_object()) return;
    const int lives = before.value("ChallengeHealth", 5);
    const float timer = before.value("ChallengeHealthTimer", 0.0f);
    if (IsNearALife(timer, seconds)) return;
    const Json after = RecordOf(device);
    if (!device.game->State()["overlays"].empty()) return;
    Require(after["ChallengeHealth"] == LivesAfter(lives, timer, seconds),
            fmt::format("{}: {} challenge lives, {} s to the next, and {} s away give {} lives", device.name, lives,
                        timer, seconds, after["ChallengeHealth"].dump()));
}

// The ordinary way out, after the way back to the menu; or now and then a kill, often in the middle of a save.
void Month::Close(Device& device) {
    try {
        if (device.away > 1) GoAway(device, device.away);
        const int roll = _dice.Range(0, 100);
        if (roll >= 15) {
            GoHome(device);
            return Ended(device, device.game->Quit());
        }
        ++_figures.kills;
        Note("the {} is killed", device.name);
        if (roll < 10) device.game->Send("background 1");
        usleep(_dice.Range(0, 20'000));
        device.game->Kill();
        Ended(device, 0);
    } catch (const GameEnded&) {
        Note("the {} quits", device.name);
        Ended(device, device.game->Quit());
    }
}

void Month::Ended(Device& device, int status) {
    Require(status == 0, fmt::format("{} ends with {}", device.name, status));
    device.game.reset();
    CheckLog(device);
    const Json stored = device.Stored();
    if (stored.is_object())
        device.clock =
            std::max(device.clock, stored.value("Metadata", Json::object()).value("LastSavedTimeMs", 0.0) / 1000);
}

// What must hold after everything that the player does.
void Month::Look(Device& device) {
    ChildGame& game = *device.game;
    const Json events = game.Do("events")["events"];
    for (const Json& event : events) {
        Require(event["sink"] != "error" || IsConsentServiceFailure(event.value("name", "")),
                device.name + ": an error was logged: " + event.dump());
        _longestRun = std::max(_longestRun, Reached(event));
        if (const std::string wrong = device.milestones.See(event); !wrong.empty())
            Require(false, device.name + ": " + wrong);
    }
    const Json state = game.State();
    device.frames = std::max<int64_t>(device.frames, state["frame"].get<int64_t>());
    if (state["overlays"].is_array() && std::ranges::count(state["overlays"], "SaveConflictOverlay"))
        return Answer(device);
    if (state["started"] != true) return;
    if (state["mode"] == "Endless") _longestRun = std::max(_longestRun, state["bottle"]["distance"].get<float>());
    Require(state["lives"] >= 0, device.name + ": the endless lives are negative");
    const Json record = RecordOf(device);
    if (!record.is_object()) return;
    Require(record["Gems"] >= 0, device.name + ": the gems are negative");
    _longestRun =
        std::max({_longestRun, record.value("EndlessModeRecordEver", 0.0f), record.value("EndlessModeRecord", 0.0f)});
    for (const auto& [task, progress] : DistanceTasks(record))
        Require(progress <=
                    std::ceil(_longestRun) + (task.find("MaxLives") == std::string::npos ? kJumpLength : kRoomLength),
                fmt::format("{}: the task {} counts {} m, and no endless run went beyond {} m", device.name, task,
                            progress, _longestRun));
}

Json Month::RecordOf(Device& device) {
    const Json answer = device.game->Try("record");
    return answer["ok"] == true ? answer["record"] : Json();
}

// At random, sometimes after a change of mind. Whatever the other copy alone held may go: only then.
void Month::Answer(Device& device) {
    ChildGame& game = *device.game;
    const bool useLocal = _dice.Value() < 0.5f;
    const Json local = game.State()["started"] == true ? RecordOf(device) : device.Stored();
    const Json cloud = Cloud();
    if (useLocal) game.Click("_localSaveView");
    if (_dice.Value() < 0.3f) {
        game.Click("_useButton");
        game.Click("_noButton");
    }
    game.Click("_useButton");
    game.Click("_yesButton");
    game.Do("frames 3");
    ++_figures.conflicts;
    Note("the {} keeps the {} copy: {}", device.name, useLocal ? "local" : "cloud", Summary(useLocal ? local : cloud));
    ++(useLocal ? _figures.keptLocal : _figures.keptCloud);
    _floor.Meet(Holdings::Of(useLocal ? local : cloud));
    _disowned.Join(Holdings::Of(useLocal ? cloud : local));
    _cloudHoldsDisowned = _devices[0].holdsDisowned = _devices[1].holdsDisowned = true;
}

// Held by the two devices and the cloud together, nothing falls.
void Month::CheckHoldings(const std::vector<Device*>& open) {
    Holdings together = Holdings::Of(Cloud());
    for (const Device& device : _devices) together.Join(Holdings::Of(device.Stored()));
    const std::string lost = together.Lacks(_floor);
    Note("the cloud holds {}", Summary(Cloud()));
    for (const Device& device : _devices) Note("the {} holds {}", device.name, Summary(device.Stored()));
    Require(lost.empty(), "the devices and the cloud together hold " + lost);

    // A device that has not synchronised since the player turned a copy down may still hold it, and lose it later.
    _floor.Join(Owned(Cloud(), _cloudHoldsDisowned));
    for (const Device& device : _devices) _floor.Join(Owned(device.Stored(), device.holdsDisowned));
    _cloudHoldsDisowned = false;
    for (Device* device : open) device->holdsDisowned = false;
    if (!_devices[0].holdsDisowned && !_devices[1].holdsDisowned) _disowned = {};
}

Holdings Month::Owned(const Json& record, bool holdsDisowned) const {
    const Holdings holdings = Holdings::Of(record);
    return holdsDisowned ? holdings.Beyond(_disowned) : holdings;
}

void Month::CheckLog(Device& device) {
    std::ifstream log(device.Log());
    log.seekg(std::streamoff(device.logRead));
    for (std::string line; std::getline(log, line);)
        Require(!line.starts_with("error: ") || IsConsentServiceFailure(std::string_view(line).substr(7)),
                device.name + ": an error was logged: " + line);
    device.logRead = fs::file_size(device.Log());
}

// home: the monkey's clicks and taps until the main menu lies open; `menu` is false when they never get there. Its taps
// may carry an endless run on: `reached` is the furthest that the bottle got in one meanwhile, in metres.
const Command home("home", "", [](Session& session, Arguments& arguments) -> Json {
    arguments.End();
    Monkey monkey(session);
    float reached = 0;
    Owner watch;
    monkey.OnLook.Subscribe(&watch, [&reached](const Json& state) {
        if (state["mode"] == "Endless" && state["bottle"].is_object())
            reached = std::max(reached, state["bottle"]["distance"].get<float>());
    });
    const bool menu = monkey.FindTheMenu();
    return {{"menu", menu}, {"reached", reached}};
});

// month FRAMES: one player's month in --data, a new folder, with at most that many frames played a session. The last
// line gives its figures, and on a failure the simulated day and what broke.
const Job month("month", [](const app::LaunchOptions& options, Arguments& arguments) {
    const int frames = arguments.Count();
    arguments.End();
    if (options.dataFolder.empty() || fs::exists(options.dataFolder)) throw Refusal("a month needs a new --data");
    Month played(options.dataFolder, options.engine.seed, frames);
    std::string failure;
    try {
        played.Play();
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    const Figures& counted = played.Counted();
    std::cout << fmt::format("month {} {} {} {} {} {} {:.1f}", counted.sessions, counted.together, counted.conflicts,
                             counted.keptCloud, counted.keptLocal, counted.kills, played.Days());
    std::cout << (failure.empty() ? "" : " failed") << std::endl;
    if (!failure.empty()) std::cerr << failure << std::endl;
    return failure.empty() ? 0 : 1;
});

}  // namespace
}  // namespace playtest
