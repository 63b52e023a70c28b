#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>

#include <fmt/ranges.h>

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
// Metres beyond which a run that is lost and revived no longer goes past the month's longest, which each such run
// lengthens, so that the month's time stays what it was.
constexpr int kFurthestRevivedRun = 400;
// Seconds by which the two devices' clocks, which the month keeps apart, may place a run either side of a deadline.
constexpr double kClockSlack = 3'600;
// As the state names them: classic, endless, tower jump and challenges.
constexpr std::array kModes{"Normal", "Endless", "TowerJump", "Challenge"};
constexpr const char* kConflict = "SaveConflictOverlay";

// Two devices open together each change their copy before either has seen the other's. The first uploads its copy; the
// second's is held back and weighed against it at its next start, alone. Each race leaves each copy ahead in one
// measure of the rule that chooses between copies, so that the rule meets them all: the week's endless record against
// gems, a won level against gems, a skin against another skin. Or both simply play a run first.
enum class Race { Runs, Week, Gems, Skins };
constexpr std::array kRaces{"runs", "the week's record against gems", "a level against gems", "a skin against a skin"};
constexpr int kGiftGems = 100;  // for the shop's gift ad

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
    if (!record.is_object()) return distances;
    for (const char* tasks : {"DailyTaskProgression", "WeeklyTaskProgression"}) {
        const Json progression = record.value(tasks, Json::object());
        for (const auto& [task, progress] : progression.items())
            if (task.starts_with("jumpDistanceInEndless")) distances[task] = progress;
    }
    return distances;
}

// Seconds since 1970 at a time as the saved game writes it; 0 for none.
double SecondsOf(const std::string& time) {
    const std::optional<DateTime> parsed = DateTime::Parse(time);
    return parsed ? static_cast<double>(parsed->UnixMilliseconds()) / 1000 : 0;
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

// The moment, in seconds since 1970, up to which a copy has counted its lives' time. A copy that never counted them has
// its time of saving.
double LivesCountedUntil(const Json& record) {
    if (const double stamp = SecondsOf(record.value("ChallengeHealthDateTime", ""))) return stamp;
    return record.value("Metadata", Json::object()).value("LastSavedTimeMs", 0.0) / 1000;
}

// Whether an event of the analytics is a skin bought with gems, the one way that gems are spent.
bool IsPurchase(const Json& event) {
    return event["sink"] == "analytics" && event["name"] == "skin_unlock" &&
           event["params"].value("unlock_type", "") == "random_currency";
}

// Whether the endless run in play, or on the menu, has rooms of the tutorial still to come.
bool IsInTutorial(const Json& state) {
    return state["mode"] == "Endless" && std::ranges::any_of(state["rooms"], [](const Json& room) {
               return room.get<std::string>().starts_with("tutorial_");
           });
}

// Whether the copy `local` has synchronised with the cloud's copy or is that copy, or the cloud holds none. Another
// copy in the cloud may come in whenever the game looks, with lives of its own.
bool IsSeen(const Json& cloud, const Json& local) {
    const std::string base = local.is_object() ? local.value("Metadata", Json::object()).value("BaseId", "") : "";
    return CopyIdOf(cloud) == base || CopyIdOf(cloud) == CopyIdOf(local);
}

std::string Summary(const Json& record) {
    if (!record.is_object()) return "nothing";
    const Holdings holdings = Holdings::Of(record);
    return fmt::format(
        "{} {} levels, record {}, week's {} to {}, skins {}, {} gems, chapters {}, {} towers, {} challenges, lives {} "
        "({} s), tasks {}",
        record.value("Metadata", Json()).dump(), record.value("CurrentProgress", Json()).dump(), holdings.endlessRecord,
        holdings.weekRecord, holdings.week, fmt::join(holdings.skins, ","), holdings.gems, holdings.chapters,
        holdings.towerLevels, holdings.challenges, record.value("ChallengeHealth", 5),
        record.value("ChallengeHealthTimer", 0.0f), Json(DistanceTasks(record)).dump());
}

struct Figures {
    int sessions = 0;
    int together = 0;  // sessions with both devices open
    int conflicts = 0;
    int keptCloud = 0;
    int keptLocal = 0;
    int kills = 0;
    int livesChecks = 0;  // after an absence, closed or in the background
    int livesShort = 0;   // of those, the ones that began below the most lives
};

// One of the two devices, and its game while it is open.
struct Device {
    std::string name;
    fs::path folder;
    std::unique_ptr<ChildGame> game;
    double clock = 0;       // its wall clock, in seconds since 1970
    int64_t frames = 0;     // played in this session, after it started
    int64_t startedAt = 0;  // the frame at which it had started, which a big record or a slow start may make late
    double away = 0;        // seconds in the background still to spend in this session
    int sessions = 0;       // that it has been opened in
    bool spends = false;    // spends challenge lives first thing in this session
    bool races = false;     // its part in the session's race comes first
    bool ordinary = false;  // in this session: no faults and no kill, as a race and its weighing need
    std::uintmax_t logRead = 0;
    MilestoneWatch milestones;
    bool analytics = true;  // whether its analytics work in this session
    // The distance tasks of its copy at the last look in this session, and the furthest that an endless run has gone
    // since, in metres from the start of its run.
    std::map<std::string, int> tasks;
    float reached = 0;
    Holder stored{""};  // its copy on the disk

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
        _devices[0] = {.name = "phone", .folder = folder / "phone", .stored = Holder("phone")};
        _devices[1] = {.name = "tablet", .folder = folder / "tablet", .stored = Holder("tablet")};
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
    void PlaySession();
    void Open(Device& device);
    void StartUp(Device& device);
    void Step(Device& device);
    void Act(Device& device);
    void Ended(Device& device, int status);
    Json Do(Device& device, const std::string& line, bool required = true);
    void GoHome(Device& device);
    void Run(Device& device);
    bool StartMode(Device& device, int mode);
    void LoseAndRevive(Device& device);
    void SpendLives(Device& device);
    void TakePart(Device& device);
    void SetWeeksRecord(Device& device);
    void WinLevel(Device& device);
    void RushClassic(Device& device);
    void EarnGems(Device& device, int64_t gems);
    void BuySkin(Device& device, int page);
    void EndRun(Device& device);
    void Stumble(Device& device);
    void TurnShopPage(Device& device);
    void LeaveShop(Device& device);
    bool Uploads(Device& device);
    int NextMode();
    void CheckLivesAfterClosed(Device& device, const Json& closed);
    void CheckLives(Device& device, const Json& before, double seconds, const char* after);
    void See(Holder& holder, const Json& record);
    void GoAway(Device& device, double seconds);
    void Close(Device& device);
    void Look(Device& device);
    void ReadEvents(Device& device);
    int Purchases() const;
    void Answer(Device& device);
    void CheckHoldings();
    void CheckLog(Device& device);
    Json Cloud() const { return ReadJson(_folder / "cloud" / "local" / game::CloudSaveLoadService::kSaveFileName); }
    Json RecordOf(Device& device);
    void Ran(Device& device, float metres) {
        _longestRun = std::max(_longestRun, metres);
        device.reached = std::max(device.reached, metres);
    }
    void CheckDistanceTasks(Device& device, const Json& record);
    bool IsAlone() const { return !_devices[0].game || !_devices[1].game; }
    Device& Other(const Device& device) { return &device == &_devices[0] ? _devices[1] : _devices[0]; }

    fs::path _folder;
    uint64_t _seed;
    Random _dice;
    int _framesPerSession;
    std::array<Device, 2> _devices;
    double _now = 0;
    double _end = 0;
    std::ofstream _journal;  // what happened when, to read after a failure
    Holder _cloud{"cloud"};
    float _longestRun = 0;   // metres of an endless run that the soak played, the most that a distance task may count
    bool _spending = false;  // a session that spends challenge lives
    int _races = 0;          // run so far, which picks the next
    int _raced = 0;          // the count before this session's, to which a race that cannot be run goes back
    Race _race = Race::Runs;
    Device* _first = nullptr;     // of the race
    Device* _next = nullptr;      // opens alone in the next session, to weigh its copy against the cloud's
    std::vector<int> _modesLeft;  // of this turn of the four
    Figures _figures;
};

void Month::Play() {
    Furnish();
    while (_now < _end) {
        PlaySession();
        CheckHoldings();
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

void Month::PlaySession() {
    ++_figures.sessions;
    const double seconds = _dice.Range(60, 20 * 60 + 1);
    Device* const weighs = std::exchange(_next, nullptr);
    const bool together = !weighs && _dice.Value() < 0.5f;
    std::vector<Device*> open;
    if (together) {
        ++_figures.together;
        open = {&_devices[0], &_devices[1]};
        if (_dice.Value() < 0.5f) std::swap(open[0], open[1]);
    } else {
        open = {weighs ? weighs : &_devices[_dice.Value() < 0.6f ? 0 : 1]};
    }
    const int frames =
        std::min<int>(seconds * kFramesPerSecond, _dice.Range(_framesPerSession / 3, _framesPerSession + 1));
    // Some sessions start challenges until the lives run low, so that the time away has lives to bring back.
    _spending = _dice.Value() < 0.5f;
    // A race needs both copies online, the tablet's past its first session.
    const bool racing = together && _devices[1].sessions > 0;
    _raced = _races;
    _race = racing ? static_cast<Race>(_races++ % kRaces.size()) : Race::Runs;
    _first = open[0];
    Note("session {}: {} s, {} frames, on {}{}{}", _figures.sessions, seconds, frames,
         together ? "both" : open[0]->name, _spending ? ", spending lives" : "",
         together ? fmt::format(", racing: {}", kRaces[static_cast<int>(_race)]) : "");
    for (Device* device : open) {
        device->clock = std::max(device->clock, _now);
        device->frames = 0;
        device->away = seconds - frames / double(kFramesPerSecond);
        device->spends = _spending;
        device->races = together;
        device->ordinary = weighs || _race != Race::Runs;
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
}

void Month::Open(Device& device) {
    Json services = ReadJson(device.folder / "services.ordinary.json");
    // A new tablet is played once before it is online, so that every month has a new player's first runs.
    if (&device == &_devices[1] && device.sessions == 0) {
        services["online"] = false;
        Note("the {} starts with {}", device.name, services.dump());
    } else if (!device.ordinary && _dice.Value() < 0.12f) {
        services.merge_patch(Json::parse(_dice.Pick(kSessionFaults)));
        Note("the {} starts with {}", device.name, services.dump());
    }
    ++device.sessions;
    // Without analytics the runs' events do not come, so the milestones cannot be followed in that session.
    const Json analytics = services.contains("analytics") ? services["analytics"] : Json::object();
    device.analytics = !analytics.is_object() || analytics.value("check", "pass") != "fail";
    std::ofstream(device.folder / "services.json") << services;
    const Json closed = device.Stored();
    const bool cloudIsSeen = IsAlone() && IsSeen(Cloud(), closed);
    const std::string now = DateTime::FromUnixMilliseconds(int64_t(device.clock * 1000)).ToString();
    const std::string seed = std::to_string(_seed * 10'000 + _figures.sessions * 2 + (&device == &_devices[1]));
    device.game = std::make_unique<ChildGame>(
        fs::read_symlink("/proc/self/exe"), device.folder,
        std::vector<std::string>{"--seed", seed, "--now", now, "--locale", "en-US"}, device.Log());
    device.startedAt = 0;
    device.tasks.clear();
    StartUp(device);
    if (closed.is_object() && cloudIsSeen) CheckLivesAfterClosed(device, closed);
    // A start that took the whole session would leave nothing to play.
    device.startedAt = device.game->State()["frame"].get<int64_t>();
    device.frames = 0;
}

// The lives that the time closed brought back, counted from the copy on the disk and the month's own clock. They count
// it once their countdown runs, which stamps the record with its every frame.
void Month::CheckLivesAfterClosed(Device& device, const Json& closed) {
    const auto stamp = [](const Json& record) {
        return record.is_object() ? record.value("ChallengeHealthDateTime", Json()) : Json();
    };
    for (int waited = 0; waited < 60 && stamp(RecordOf(device)) == stamp(closed); ++waited) device.game->Do("frames 5");
    const double started = device.game->State()["frame"].get<double>() / kFramesPerSecond;
    CheckLives(device, closed, device.clock - LivesCountedUntil(closed) + started, "closed");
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
    // A new player's first runs are played out, past the tutorial's milestone and the next.
    if (IsInTutorial(device.game->State())) return Run(device);
    if (std::exchange(device.races, false)) return TakePart(device);
    if (std::exchange(device.spends, false)) return SpendLives(device);
    const int roll = _dice.Range(0, 100);
    if (roll < 30) {
        Do(device, fmt::format("monkey {} {}", _dice.Range(100, 400), kConflict));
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

// Sends a line to the device's game and notes it in the journal, with the distance of a run when it answers one.
Json Month::Do(Device& device, const std::string& line, bool required) {
    const Json answer = required ? device.game->Do(line) : device.game->Try(line);
    Note("the {}: {}{}", device.name, line,
         answer.contains("distance") ? fmt::format(", {} m", answer["distance"].dump()) : "");
    return answer;
}

// The player, not the monkey, answers the choice between two copies, and then goes on home.
void Month::GoHome(Device& device) {
    for (int answered = 0;; ++answered) {
        const Json home = Do(device, "home");
        Ran(device, home["reached"].get<float>());
        if (home["menu"] == true) return;
        Require(answered < 3 && home["asked"] == true, device.name + ": no clicks lead back to the main menu");
        Look(device);
    }
}

// A run with the bot in one of the four modes, each as often: the one in play, or a new one from the menu. An endless
// run stops at some distance and is left to the monkey's taps, which lose it; or it is lost at once and goes on after
// the second chance.
// The modes in turns of four, each once a turn in an order of the dice, so that even a month of few runs plays each
// about as often as the others.
int Month::NextMode() {
    if (_modesLeft.empty()) {
        _modesLeft = {0, 1, 2, 3};
        for (int i = 3; i > 0; --i) std::swap(_modesLeft[i], _modesLeft[_dice.Range(0, i + 1)]);
    }
    const int mode = _modesLeft.back();
    _modesLeft.pop_back();
    return mode;
}

void Month::Run(Device& device) {
    Json state = device.game->State();
    const bool tutorial = IsInTutorial(state);
    const int mode = tutorial ? 1 : NextMode();
    Note("the {} plays {}{}", device.name, kModes[mode], tutorial ? " through the tutorial" : "");
    if (state["flow"] != "GamePlay" || state["mode"] != kModes[mode]) {
        if (!StartMode(device, mode)) return;
        if (mode == 0) return RushClassic(device);
        state = device.game->State();
    }
    const bool endless = mode == 1;
    const int from = static_cast<int>(state["bottle"]["distance"].get<float>());
    // Some runs go on past the second milestone.
    const bool far = tutorial || _dice.Value() < 0.3f;
    const int to = from + (far ? _dice.Range(130, 220) : _dice.Range(15, 70));
    if (endless && !tutorial && _dice.Value() < 0.8f) return LoseAndRevive(device);
    // In a hurry the bot measures no slack, which is most of what it costs under the sanitizers.
    const Json run = Do(device, endless ? fmt::format("rush {}", to) : "rush");
    if (endless) Ran(device, run.value("distance", 0.0f));
}

// From the main menu, as a player starts each mode; a mode that is still locked refuses its click. A challenge costs a
// life at its start.
bool Month::StartMode(Device& device, int mode) {
    GoHome(device);
    if (mode == 3) {
        Do(device, "click challengesBtn", false);
        Do(device, "frames 40");
        Do(device, "click startBtn", false);
    } else {
        Do(device, "click gameModesBtn", false);
        Do(device, "frames 20");
        // The endless run is the menu's own, where the screen of modes goes back to.
        Do(device, fmt::format("click {}", std::array{"CLASSIC", "closeBtn", "TOWER JUMP"}[mode]), false);
        Do(device, "frames 20");
        if (mode == 2) Do(device, fmt::format("click LEVEL {:02}", _dice.Range(1, 4)), false);
        Do(device, "click playBtn", false);
    }
    Do(device, "frames 30");
    const Json state = device.game->State();
    return state["flow"] == "GamePlay" && state["mode"] == kModes[mode];
}

// Starts challenges and leaves them at once, each for a life, until none is left or the player has had enough.
void Month::SpendLives(Device& device) {
    for (int spent = _dice.Range(1, 6); spent > 0 && StartMode(device, 3); --spent) GoHome(device);
}

// The device's part in the session's race, which is the whole session for both. The second weighs its copy at the start
// of the next session, which it plays alone.
void Month::TakePart(Device& device) {
    const bool first = &device == _first;
    // Each copy is to be ahead of the other in its own measure only, so both begin from the cloud's.
    const Holdings cloud = Holdings::Of(Cloud());
    const auto isCloudsCopy = [&](Device& each) { return Holdings::Of(RecordOf(each)) == cloud; };
    if (first && _race != Race::Runs && !(isCloudsCopy(_devices[0]) && isCloudsCopy(_devices[1]))) {
        Note("the copies differ before the race: both play a run instead, and the race waits for the next session");
        _races = _raced;
        _race = Race::Runs;
    }
    const Json firsts = first ? Json() : RecordOf(*_first);
    const int64_t ahead = firsts.is_object() ? firsts.value("Gems", int64_t{0}) + 1 : 0;  // gems may be the most
    switch (_race) {
        case Race::Runs: Run(device); return;
        case Race::Week: first ? SetWeeksRecord(device) : EarnGems(device, ahead); break;
        case Race::Gems: first ? WinLevel(device) : EarnGems(device, ahead); break;
        case Race::Skins: BuySkin(device, first ? 0 : 1); break;
    }
    GoHome(device);
    Do(device, "frames 120");  // its save, and the first's upload
    device.frames = std::numeric_limits<int64_t>::max() / 2;
    if (!first) {
        _next = &device;
    } else if (!Uploads(device)) {
        Note("the {}'s copy does not reach the cloud: the race waits for the next session", device.name);
        _races = _raced;
        _race = Race::Runs;
    }
}

// Whether the device's copy reaches the cloud, where a save on the way to the background sends it at once.
bool Month::Uploads(Device& device) {
    for (int tries = 0; tries < 5; ++tries) {
        const Json record = RecordOf(device);
        if (record.is_object() && Holdings::Of(Cloud()) == Holdings::Of(record)) return true;
        Do(device, "background 1");
        Do(device, "frames 30");
    }
    return false;
}

// The shop's own way back, where the monkey's clicks would buy whatever they hit.
void Month::LeaveShop(Device& device) {
    if (device.game->State()["screen"] != "ShopScreen") return;  // in the menu, the key asks whether to quit
    Do(device, "key escape");
    Do(device, "frames 30");
}

// An endless run that sets the week's record below the best ever, lost and not revived. Where the week's record is too
// close to the best ever for that, it wins a level instead, and the race is one of gems against a level.
void Month::SetWeeksRecord(Device& device) {
    const Holdings held = Holdings::Of(RecordOf(device));
    const int to = static_cast<int>(held.weekRecord) + _dice.Range(8, 26);
    // The run may land a few jumps further before it is lost.
    if (to + 40 > held.endlessRecord) {
        Note(
            "the {} is too near its best ever for a week's record: the race is of a level against gems, and the "
            "week's waits for the next session",
            device.name);
        _races = _raced;
        _race = Race::Gems;
        return WinLevel(device);
    }
    if (!StartMode(device, 1)) return;
    Ran(device, Do(device, fmt::format("rush {}", to)).value("distance", 0.0f));
    EndRun(device);
}

void Month::WinLevel(Device& device) {
    if (StartMode(device, 0)) RushClassic(device);
}

// The classic level that the menu starts, which is the world's next: once the bot has won it, the copy holds it, and so
// does every copy that comes from it, unless the player gives it up on an overlay.
void Month::RushClassic(Device& device) {
    const std::string world = device.game->State()["world"];
    Holdings won;
    won.progress[world] = Holdings::Of(RecordOf(device)).progress[world] + 1;
    if (Do(device, "rush").value("won", false) != true) return;
    const Json record = RecordOf(device);
    const std::string lacks = Holdings::Of(record).Lacks(won);
    Require(lacks.empty(), fmt::format("{}: the bot won level {} of {}, and the game holds {}", device.name,
                                       won.progress[world], world, lacks));
    device.stored.Earn(won, VersionOf(record));
}

// The shop's gift ad until the copy holds at least that many gems, a few times at most.
void Month::EarnGems(Device& device, int64_t gems) {
    GoHome(device);
    Do(device, "click shopBtn", false);
    Do(device, "frames 40");
    const auto held = [&] { return RecordOf(device).value("Gems", int64_t{0}); };
    for (int ads = 0, before = -1; ads < 8 && held() < gems && held() != before; ++ads) {
        if (Do(device, "click giftAdsButton", false)["ok"] != true) {
            Do(device, "frames 60");  // the next ad may still be loading
            continue;
        }
        before = held();  // the most that gems can be stays as it is
        Do(device, "frames 240");
        Do(device, "click adCloseBtn", false);
        Do(device, "frames 30");
    }
    LeaveShop(device);
}

// A skin at random from a page of the shop, after a gift ad or two where the gems are not enough. The page, counted
// from the one that the shop opens at, keeps the two devices' skins apart: each page offers skins of its own.
void Month::BuySkin(Device& device, int page) {
    const auto skins = [&] { return Holdings::Of(RecordOf(device)).skins.size(); };
    const size_t before = skins();
    for (int tries = 0; tries < 4 && skins() == before; ++tries) {
        if (tries > 0) EarnGems(device, RecordOf(device).value("Gems", int64_t{0}) + kGiftGems);
        GoHome(device);
        Do(device, "click shopBtn", false);
        Do(device, "frames 40");
        for (int turned = 0; turned < page; ++turned) TurnShopPage(device);
        Do(device, "click unlockRandomButton", false);
        Do(device, "frames 20");
        LeaveShop(device);
    }
}

// To the next page of the shop, with a swipe across its list, which lies above the offers on a screen of any shape.
void Month::TurnShopPage(Device& device) {
    const Json ui = device.game->Do("ui");  // a temporary's member would not outlive the loop's start
    for (const Json& control : ui["controls"]) {
        if (control["name"] != "giftAdsButton") continue;
        const double y = control["y"].get<double>() + 500;
        Do(device, fmt::format("drag 800 {0} 400 {0}", y));
        Do(device, "frames 30");
        return;
    }
}

// A jump with a kick at once, which overshoots more often than a jump alone, and its landing or fall. Taps that come
// faster than the bottle lands kick it on through the air, and it may never come down.
void Month::Stumble(Device& device) {
    Do(device, "tap 900 400");
    Do(device, "frames 6");
    Do(device, "tap 900 400");
    Do(device, "frames 90");
}

// Stumbles until the endless run is lost, and turns down the second chance.
void Month::EndRun(Device& device) {
    for (int tries = 0; tries < 40 && device.game->State()["flow"] == "GamePlay"; ++tries) Stumble(device);
    for (int waited = 0; waited < 10 && device.game->State()["screen"] != "SecondChanceScreen"; ++waited)
        Do(device, "frames 10");
    Do(device, "frames 30");  // while the screen eases in
    Do(device, "click noThanksBtn", false);
    Do(device, "frames 60");
}

// Plays past a checkpoint, where a lost run is offered a second chance, then stumbles until the run is lost, takes the
// second chance for an ad, plays on and loses again.
void Month::LoseAndRevive(Device& device) {
    const float from = device.game->State()["bottle"]["distance"].get<float>();
    int to = static_cast<int>(from) + _dice.Range(25, 70);
    // Often past the month's longest run, or short of what a distance task holds already: a task that counts the run
    // after the revive again, on top of what it held, shows it either way.
    const int past = static_cast<int>(_longestRun) + _dice.Range(5, 20);
    int held = 0;
    for (const auto& [task, progress] : DistanceTasks(RecordOf(device))) held = std::max(held, progress);
    const float roll = _dice.Value();
    if (roll < 0.4f && held > from + 30)
        to = static_cast<int>(from) + _dice.Range(15, held - static_cast<int>(from) - 10);
    else if (roll < 0.8f && past > to && past < kFurthestRevivedRun)
        to = past;
    Ran(device, Do(device, fmt::format("rush {}", to)).value("distance", 0.0f));
    for (int tries = 0; device.game->State()["flow"] == "GamePlay"; ++tries) {
        if (tries == 40 || device.game->State()["mode"] != "Endless") return;
        const Json before = device.game->State();
        Stumble(device);
        const Json after = device.game->State();
        // Back at a checkpoint, a few jumps into the room again, so that the next life goes well past it.
        if (after["flow"] == "GamePlay" && after["lives"] < before["lives"]) {
            const int resumed = static_cast<int>(after["bottle"]["distance"].get<float>());
            Ran(device, Do(device, fmt::format("rush {}", resumed + _dice.Range(6, 17))).value("distance", 0.0f));
        }
    }
    // The offer follows the end of the run.
    for (int waited = 0; device.game->State()["screen"] != "SecondChanceScreen"; ++waited)
        if (waited == 10 || device.game->State()["flow"] != "GameFinish")
            return;
        else
            Do(device, "frames 10");
    Ran(device, device.game->State()["bottle"]["distance"].get<float>());
    Do(device, "frames 30");  // while the screen eases in
    if (Do(device, "click reviveBtn", false)["ok"] != true) return;
    Do(device, "frames 240");  // the ad
    Do(device, "click adCloseBtn", false);
    Do(device, "frames 30");
    const Json state = device.game->State();
    if (state["flow"] != "GamePlay" || state["mode"] != "Endless") return;
    const int revived = static_cast<int>(state["bottle"]["distance"].get<float>());
    const Json further = Do(device, fmt::format("rush {}", revived + _dice.Range(15, 70)));
    Ran(device, further.value("distance", 0.0f));
    EndRun(device);  // the tasks count a run once it ends
}

// The game in the background, and the challenge lives that the time away brings.
void Month::GoAway(Device& device, double seconds) {
    // A game that has only just started counts the time that it was closed in its next frames.
    device.game->Do("frames 2");
    const Json before = RecordOf(device);
    const Json state = device.game->State();
    const bool cloudIsSeen = IsSeen(Cloud(), before);
    Do(device, fmt::format("background {}", seconds));
    device.game->Do("frames 2");
    device.away -= seconds;
    device.clock += seconds;
    // On two devices the other's copy can arrive meanwhile, with lives of its own.
    const bool inPlay = state["started"] == true && state["overlays"].empty() && state["flow"] != "Loading";
    if (!IsAlone() || !inPlay || !cloudIsSeen) return;
    CheckLives(device, before, seconds, "in the background");
}

// The copy `before` was the game's as the time away began, and no other copy may come in meanwhile.
void Month::CheckLives(Device& device, const Json& before, double seconds, const char* after) {
    if (!before.is_object() || std::ranges::count(device.game->State()["overlays"], kConflict)) return;
    const int lives = before.value("ChallengeHealth", 5);
    const float timer = before.value("ChallengeHealthTimer", 0.0f);
    if (IsNearALife(timer, seconds)) return;
    const Json now = RecordOf(device);
    if (!now.is_object()) return;
    ++_figures.livesChecks;
    _figures.livesShort += lives < LivesAfter(0, 0, 1e9);
    Note("the {} has {} challenge lives after {:.0f} s {}, from {} and {} s to the next", device.name,
         now["ChallengeHealth"].dump(), seconds, after, lives, timer);
    Require(now["ChallengeHealth"] == LivesAfter(lives, timer, seconds),
            fmt::format("{}: {} challenge lives, {} s to the next, and {:.0f} s {} give {} lives", device.name, lives,
                        timer, seconds, after, now["ChallengeHealth"].dump()));
}

// The ordinary way out, after the way back to the menu; or now and then a kill, often in the middle of a save.
void Month::Close(Device& device) {
    try {
        if (device.away > 1) GoAway(device, device.away);
        const int roll = _dice.Range(0, 100);
        if (roll >= 15 || device.ordinary) {
            GoHome(device);
            return Ended(device, device.game->Quit());
        }
        ++_figures.kills;
        Note("the {} is killed", device.name);
        if (roll < 10) device.game->Send("background 1");
        usleep(_dice.Range(0, 20'000));
        device.game->Kill();
        device.stored.Killed();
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
    ReadEvents(device);
    const Json state = game.State();
    device.frames = std::max<int64_t>(device.frames, state["frame"].get<int64_t>() - device.startedAt);
    See(_cloud, Cloud());
    See(device.stored, device.Stored());
    if (state["overlays"].is_array() && std::ranges::count(state["overlays"], kConflict)) return Answer(device);
    if (state["started"] != true) return;
    if (state["mode"] == "Endless") Ran(device, state["bottle"]["distance"].get<float>());
    Require(state["lives"] >= 0, device.name + ": the endless lives are negative");
    const Json record = RecordOf(device);
    if (!record.is_object()) return;
    Require(record["Gems"] >= 0, device.name + ": the gems are negative");
    CheckDistanceTasks(device, record);
}

// Skins bought with gems on either device this month, as their games wrote them down; read from their files, which
// also hold what a game did on its way out.
int Month::Purchases() const {
    int bought = 0;
    for (const Device& device : _devices) {
        std::ifstream events(device.folder / "events.jsonl");
        for (std::string line; std::getline(events, line);)
            bought += line.find("skin_unlock") != std::string::npos && IsPurchase(Json::parse(line, nullptr, false));
    }
    return bought;
}

void Month::ReadEvents(Device& device) {
    const Json answer = device.game->Do("events");  // a temporary's member would not outlive the loop's start
    for (const Json& event : answer["events"]) {
        Require(event["sink"] != "error" || IsConsentServiceFailure(event.value("name", "")),
                device.name + ": an error was logged: " + event.dump());
        Ran(device, Reached(event));
        if (!device.analytics) continue;
        if (const std::string wrong = device.milestones.See(event); !wrong.empty())
            Require(false, device.name + ": " + wrong);
    }
}

// A task keeps the longest run, and not only of its day or week: a task that is not drawn keeps what it counted. So
// it rises only to what a run has just reached, counted from the start of the run, also after a revive; or to what
// the other device holds, which a synchronisation may bring in.
void Month::CheckDistanceTasks(Device& device, const Json& record) {
    const std::map<std::string, int> tasks = DistanceTasks(record);
    // The cloud's copy may be the device's own, but the other device saves whatever it uploads.
    std::map<std::string, int> elsewhere = DistanceTasks(Other(device).Stored());
    for (const auto& [task, progress] : tasks) {
        const int slack = task.find("MaxLives") == std::string::npos ? kJumpLength : kRoomLength;
        Require(progress <= std::ceil(_longestRun) + slack,
                fmt::format("{}: the task {} counts {} m, and no endless run of the month went beyond {} m",
                            device.name, task, progress, _longestRun));
        const auto before = device.tasks.find(task);
        if (before == device.tasks.end() || progress <= std::max(before->second, elsewhere[task])) continue;
        Require(progress <= std::ceil(device.reached) + slack,
                fmt::format("{}: the task {} went from {} to {} m, and no endless run went beyond {} m meanwhile",
                            device.name, task, before->second, progress, device.reached));
    }
    device.tasks = tasks;
    device.reached = 0;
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
    device.tasks.clear();  // the chosen copy's tasks are another's
    Note("the {} keeps the {} copy: {}", device.name, useLocal ? "local" : "cloud", Summary(useLocal ? local : cloud));
    ++(useLocal ? _figures.keptLocal : _figures.keptCloud);
    // The device takes the chosen copy, and so does the cloud when it held the other. Whichever else still holds the
    // copy turned down may lose what only that held, once; what it gains afterwards is its own again.
    const Holdings chosen = Holdings::Of(useLocal ? local : cloud);
    const std::string refused = CopyIdOf(useLocal ? cloud : local);
    device.stored.MayFallTo(chosen, Days());
    std::vector<Holder*> holders{&_cloud};
    for (Device& each : _devices) holders.push_back(&each.stored);
    for (Holder* holder : holders)
        if (!refused.empty() && holder->CopyId() == refused) holder->MayFallTo(chosen, Days());
}

void Month::See(Holder& holder, const Json& record) {
    const std::string lost = holder.See(record, Purchases());
    Require(lost.empty(), lost + "; it holds " + Summary(record));
}

// Each copy, on a device or in the cloud, holds all that it held.
void Month::CheckHoldings() {
    See(_cloud, Cloud());
    for (Device& device : _devices) See(device.stored, device.Stored());
    Note("the cloud holds {}", Summary(Cloud()));
    for (const Device& device : _devices) Note("the {} holds {}", device.name, Summary(device.Stored()));
}

void Month::CheckLog(Device& device) {
    std::ifstream log(device.Log());
    log.seekg(std::streamoff(device.logRead));
    for (std::string line; std::getline(log, line);)
        Require(!line.starts_with("error: ") || IsConsentServiceFailure(std::string_view(line).substr(7)),
                device.name + ": an error was logged: " + line);
    device.logRead = fs::file_size(device.Log());
}

// home: the monkey's clicks and taps until the main menu lies open; `menu` is false when they never get there, and
// `asked` true when they stopped at the choice between two copies, which is the player's. Its taps may carry an
// endless run on: `reached` is the furthest that the bottle got in one meanwhile, in metres.
const Command home("home", "", [](Session& session, Arguments& arguments) -> Json {
    arguments.End();
    Monkey monkey(session);
    monkey.LeaveTo(kConflict);
    float reached = 0;
    Owner watch;
    monkey.OnLook.Subscribe(&watch, [&reached](const Json& state) {
        if (state["mode"] == "Endless" && state["bottle"].is_object())
            reached = std::max(reached, state["bottle"]["distance"].get<float>());
    });
    const bool menu = monkey.FindTheMenu();
    return {{"menu", menu}, {"asked", monkey.IsLeaving()}, {"reached", reached}};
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
    std::cout << fmt::format("month {} {} {} {} {} {} {:.1f} {} {}", counted.sessions, counted.together,
                             counted.conflicts, counted.keptCloud, counted.keptLocal, counted.kills, played.Days(),
                             counted.livesChecks, counted.livesShort);
    std::cout << (failure.empty() ? "" : " failed") << std::endl;
    if (!failure.empty()) std::cerr << failure << std::endl;
    return failure.empty() ? 0 : 1;
});

}  // namespace
}  // namespace playtest
