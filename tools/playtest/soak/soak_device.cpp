#include "playtest/soak/soak_device.h"

#include <fstream>

#include "consent/consent_log.h"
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

// The notifications that a player could tap at that time: those shown before, and those due while the game was closed.
std::vector<int> OnShow(const fs::path& folder, DateTime now) {
    const Json notifications = Json::parse(std::ifstream(folder / "notifications.json"), nullptr, false);
    if (!notifications.is_object()) return {};
    std::vector<int> ids = notifications.value("shown", std::vector<int>{});
    for (const Json& scheduled : notifications.value("scheduled", Json::array())) {
        const std::optional<DateTime> due = DateTime::Parse(scheduled.value("fireTime", ""));
        if (due && *due <= now) ids.push_back(scheduled.value("id", 0));
    }
    return ids;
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
    Random dice(options.engine.seed);
    const std::chrono::seconds away(dice.Pick(kSecondsAway));
    if (savedAt > 0) options.engine.wallClock = DateTime::FromUnixMilliseconds(savedAt) + away;
    // Every other time that there is one, the player comes back by tapping a notification.
    std::vector<int> onShow = OnShow(options.dataFolder, options.engine.wallClock);
    if (!onShow.empty() && dice.Value() < 0.5f) options.openedFromNotification = dice.Pick(onShow);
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

// What the consent library has to log as an error when its service fails, as the monkey's faults make it do: a form
// that cannot load offline, and the start-up's form that it then skips.
bool IsConsentServiceFailure(std::string_view message) {
    if (!message.starts_with(consent::kLogPrefix)) return false;
    message.remove_prefix(consent::kLogPrefix.size());
    constexpr std::string_view kFailures[] = {"Error loading ", "Error showing ",
                                              "CMP step skipped because the consent",
                                              "Settings CMP form load timed out", "Init step timed out"};
    return std::ranges::any_of(kFailures, [&](std::string_view failure) { return message.starts_with(failure); });
}

}  // namespace playtest
