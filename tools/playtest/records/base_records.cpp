#include <fstream>
#include <iostream>

#include "playtest/records/base_records.h"
#include "playtest/soak/monkey.h"
#include "playtest/soak/soak_device.h"

namespace playtest {

namespace fs = std::filesystem;

namespace {

// Plays one base record's commands on a new data folder; gives what the game stored once it quit.
Json Play(const app::LaunchOptions& options, std::ifstream& commands, std::string& who) {
    {
        Session session(options);
        for (std::string line; std::getline(commands, line);) {
            if (line.starts_with("# ")) {
                who = line.substr(2);
            } else if (line == "menu") {
                // Whatever shows, a run, its results, an unlock or an ad, clicks and taps lead back to the menu.
                if (!Monkey(session).FindTheMenu()) throw std::runtime_error("the menu was not found again");
            } else if (const Json answer = session.Execute(line); answer["ok"] != true) {
                std::cerr << line << ": " << answer["error"] << '\n';
            }
        }
    }
    return Json::parse(SaveOnDisk(options.dataFolder));
}

}  // namespace

fs::path BaseRecordsFolder() {
    return fs::read_symlink("/proc/self/exe").replace_filename("tests") / "soak" / "records";
}

void MakeBaseRecord(app::LaunchOptions options, const std::string& name) {
    std::ifstream commands(BaseRecordsFolder() / (name + ".commands"));
    if (!commands) throw Refusal(fmt::format("there are no commands for the record {}", name));
    options.dataFolder /= name;
    options.locale = "en-US";
    options.engine.seed = 3;
    options.engine.wallClock = *engine::DateTime::Parse(kBaseRecordsNow);
    fs::remove_all(options.dataFolder);
    std::string who;
    const Json record = Play(options, commands, who);
    // The cases start a minute after the last save, as a player who comes back at once.
    const auto savedAt = engine::DateTime::FromUnixMilliseconds(record["Metadata"]["LastSavedTimeMs"].get<int64_t>());
    const Json base = {{"who", who}, {"now", (savedAt + std::chrono::seconds(60)).ToString()}, {"record", record}};
    std::ofstream(BaseRecordsFolder() / (name + ".json")) << base.dump(1) << '\n';
}

}  // namespace playtest
