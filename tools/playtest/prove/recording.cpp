/*
 * Keeps the runs of a level in a JSON file, keyed by start, and computes the fingerprint that
 * tells whether a repeated run ended as before.
 */
#include "playtest/prove/recording.h"

#include <fstream>

#include "engine/physics/collider.h"
#include "game/play/flow/game_play_control.h"
#include "playtest/bot/fork.h"

namespace playtest {
namespace {

using namespace game;

uint64_t Hash(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

// The build folder has a link to the tests.
std::filesystem::path Folder() {
    // The path of the running program, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tests" / "recordings";
}

}  // namespace

std::string Fingerprint() {
    // A sum does not depend on the order in which colliders are found. Bounds are hashed byte by
    // byte, so even a tiny shift changes the result.
    uint64_t sum = GamePlayControl::Instance->IsWon();
    for (SceneObject* root : Engine::CurrentScene().Roots())
        for (const Ref<Collider>& collider : root->FindAllInChildren<Collider>())
            if (collider->IsRunning()) sum += Hash(ToBytes(collider->Bounds()));
    return fmt::format("{:016x}", sum);
}

Recording::Recording(std::string level) {
    // "normal 7" becomes normal_7.json.
    std::ranges::replace_if(
        level, [](unsigned char c) { return !std::isalnum(c); }, '_');
    _file = Folder() / (level + ".json");
    std::ifstream file(_file);
    // Parsing without exceptions: a missing or broken file leaves _runs an empty object, and Find
    // then has nothing.
    if (Json runs = Json::parse(file, nullptr, false); runs.is_object()) _runs = std::move(runs);
}

std::optional<Json> Recording::Find(const std::string& start) const {
    if (!_runs.contains(start)) return std::nullopt;
    return std::make_optional<Json>(_runs[start]);
}

void Recording::Write(const Json& runsByStart) const {
    std::filesystem::create_directories(_file.parent_path());
    std::ofstream file(_file);
    std::string_view separator = "{\n";
    for (const auto& [start, run] : runsByStart.items())
        file << std::exchange(separator, ",\n") << "  " << Json(start) << ": " << run;
    // Flushed before the check, so that a failed write shows here and not unnoticed in the
    // destructor.
    if (!(file << "\n}\n").flush()) throw std::runtime_error(fmt::format("cannot write {}", _file.string()));
}

}  // namespace playtest
