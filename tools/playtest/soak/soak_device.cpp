#include "playtest/soak/soak_device.h"

#include <fstream>

#include "engine/core/random.h"
#include "game/save/local_save_load_service.h"
#include "platform/preferences.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;
using game::LocalSaveLoadService;
namespace fs = std::filesystem;

constexpr std::array kSecondsAway{60, 3'600, 90'000, 700'000, -200'000};
constexpr std::array kSaveKeys{LocalSaveLoadService::kSaveKey, LocalSaveLoadService::kLegacySaveKey};

Json Read(const fs::path& file) {
    return Json::parse(std::ifstream(file));
}

}  // namespace

// The build folder has a link to the tests.
void FurnishDevice(const fs::path& folder, uint64_t seed) {
    const Json starts = Read(fs::read_symlink("/proc/self/exe").replace_filename("tests") / "soak" / "starts.json");
    const Json& start = starts[seed % starts.size()];
    Json services = start.value("services", Json::object());
    services["cloud"]["folder"] = "../cloud";
    fs::create_directories(folder);
    std::ofstream(folder / "services.json") << services;
    if (!start.contains("record")) return;
    Json preferences = start.value("preferences", Json::object());
    preferences[kSaveKeys[start.value("legacy", false)]] = start["record"].dump();
    std::ofstream(folder / "preferences.json") << preferences;
}

app::LaunchOptions PrepareDevice(app::LaunchOptions options) {
    if (options.dataFolder.empty()) throw Refusal("a soak needs --data");
    if (!fs::exists(options.dataFolder)) FurnishDevice(options.dataFolder, options.engine.seed);
    const std::string save = SaveOnDisk(options.dataFolder);
    const int64_t savedAt = save.empty() ? 0 : game::GameDataDto::FromJson(save).Metadata.LastSavedTimeMs;
    const std::chrono::seconds away(Random(options.engine.seed).Pick(kSecondsAway));
    if (savedAt > 0) options.engine.wallClock = DateTime::FromUnixMilliseconds(savedAt) + away;
    return options;
}

std::string SaveOnDisk(const fs::path& dataFolder) {
    if (!fs::exists(dataFolder / "preferences.json")) return "";
    const Json preferences = Read(dataFolder / "preferences.json");
    for (const std::string_view key : kSaveKeys)
        if (preferences.contains(key)) return preferences[key];
    return "";
}

std::string SaveInPreferences() {
    const auto& preferences = Engine::ApplicationScope().Get<platform::IPreferences>();
    for (const std::string_view key : kSaveKeys)
        if (preferences.HasKey(key)) return preferences.GetString(key);
    return "";
}

}  // namespace playtest
