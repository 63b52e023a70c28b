#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>

#include "game/data/i_game_data_service.h"
#include "playtest/soak/monkey.h"
#include "playtest/soak/soak_device.h"

namespace playtest {
namespace {

using namespace game;
using std::chrono::microseconds;
namespace fs = std::filesystem;

constexpr int kLongestLife = 1200;     // frames
constexpr int kLongestStartUp = 3600;  // frames

// The kernel sends the signal, so it can fall between any two instructions.
void KillAfter(microseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec when{.it_value = {delay.count() / 1'000'000, delay.count() % 1'000'000 * 1000 + 1}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "timer");
}

// Notes each save, a line apiece, once the game has returned from making it.
class Witness : public Owner {
public:
    explicit Witness(const fs::path& dataFolder) : _file(dataFolder / "completed-saves") {
        std::ifstream file(_file);
        for (std::string line; std::getline(file, line) && !file.eof();) _last = line;  // the kill may cut one short
    }

    const std::string& LastSave() const { return _last; }

    void Watch(Session& session) {
        _notes.open(_file);
        Note(SaveInPreferences());
        session.AfterFrame.Subscribe(this, [this] {
            if (std::string save = SaveInPreferences(); save != _last) Note(std::move(save));
        });
    }

private:
    void Note(std::string save) {
        _last = std::move(save);
        _notes << _last << std::endl;
    }

    fs::path _file;
    std::ofstream _notes;
    std::string _last;
};

void Require(bool holds, std::string_view otherwise, std::string_view expected, std::string_view found) {
    if (!holds) throw std::runtime_error(fmt::format("{}\nexpected: {}\nfound: {}", otherwise, expected, found));
}

// A later save may have been completed too late for the witness. Signing in and uploading change only the metadata.
void CheckTheDisk(const std::string& completed, const std::string& onDisk) {
    if (completed.empty()) return;
    Require(!onDisk.empty(), "the save is gone", completed, onDisk);
    const GameDataDto expected = GameDataDto::FromJson(completed);
    GameDataDto found = GameDataDto::FromJson(onDisk);
    const int ahead = std::exchange(found.Metadata, expected.Metadata).SaveVersion - expected.Metadata.SaveVersion;
    const bool isUnplayed = expected.Metadata.SaveVersion == 0;  // loading completes a hand-written record
    Require(ahead > 0 || (ahead == 0 && (isUnplayed || found == expected)),
            "the last completed save is not on the disk", completed, onDisk);
}

// What the start itself leaves alone.
auto Achieved(const GameDataDto& record) {
    return std::tuple(record.Gems, record.GamesPlayed, record.LevelCount, record.GetCompletedClassicLevelsCount(),
                      record.GetUnlockedBottlesCount(), record.TowerJumpLevelResults, record.EndlessModeRecord);
}

void CheckTheStart(Session& session, const std::string& onDisk) {
    auto& gameData = Engine::ApplicationScope().Get<IGameDataService>();
    for (int frames = 0; !gameData.HasData(); ++frames) {
        Require(frames < kLongestStartUp, "the start loads no record", onDisk, session.Do("state").dump());
        // A kill in mid-upload can leave the choice between the copies to the player.
        for (const char* answer : {"click _yesButton", "click USE LOCAL"}) session.Execute(answer);
        session.RunFrames(1);
    }
    if (onDisk.empty()) return;
    const GameDataDto expected = GameDataDto::FromJson(onDisk);
    const GameDataDto& loaded = gameData.GetData();
    Require(Achieved(loaded) == Achieved(expected) && loaded.Metadata.SaveVersion >= expected.Metadata.SaveVersion,
            "the game does not play on with its last save", onDisk, loaded.ToJson());
}

// Most frames write nothing, so half of the kills come while the game saves over and over.
[[noreturn]] void PlayUntilKilled(Session& session) {
    Random dice(session.Options().engine.seed);
    Monkey monkey(session);
    monkey.Play(dice.Range(0, kLongestLife));
    const bool saving = dice.Value() < 0.5f;
    KillAfter(microseconds(dice.Range(0, 40'000)));
    while (true) {
        if (saving) session.Do("background 1");
        monkey.Play(saving ? 3 : 100);
    }
}

// kill [check]: finds in --data the last save that the run before completed, plays on, and dies of SIGKILL.
const Job kill("kill", [](const app::LaunchOptions& given, Arguments& arguments) {
    const bool onlyChecks = !arguments.IsEmpty();
    if (onlyChecks && arguments.Word() != "check") throw Refusal("expected \"check\" or nothing");
    const app::LaunchOptions options = PrepareDevice(given);
    if (fs::exists(options.dataFolder / ".preferences.json.tmp")) std::cout << "mid-write" << std::endl;

    Witness witness(options.dataFolder);
    const std::string onDisk = SaveOnDisk(options.dataFolder);
    CheckTheDisk(witness.LastSave(), onDisk);
    Session session(options);
    witness.Watch(session);
    CheckTheStart(session, onDisk);
    if (!onlyChecks) PlayUntilKilled(session);
    return 0;
});

}  // namespace
}  // namespace playtest
