#include "platform/desktop/services/service_context.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace platform {

using namespace engine;

ServiceContext::ServiceContext(const std::filesystem::path& dataFolder)
    : folder(dataFolder),
      _lock(folder, FolderLock::WhenTaken::Refuse),
      settings(ServiceSettings::Load(disk, folder / "services.json")),
      preferences(disk, folder),
      journal(disk, folder) {}

void ServiceContext::AnswerAfter(double realSeconds, Action answer) {
    _answers.emplace(Time::RealNow() + realSeconds, Answer{std::move(answer)});
}

void ServiceContext::GiveDueAnswers() {
    constexpr double kRounding = 1e-6;
    // An answer that asks again, as a step of a longer exchange does, is answered in the same frame when nothing
    // delays the service; a service that keeps asking is answered a few rounds a frame.
    constexpr int kRoundsAFrame = 8;
    for (int round = 0; round < kRoundsAFrame; ++round) {
        std::vector<Action> due;
        while (!_answers.empty() && _answers.begin()->first <= Time::RealNow() + kRounding)
            due.push_back(std::move(_answers.extract(_answers.begin()).mapped().give));
        if (due.empty()) return;
        for (const Action& answer : due) Guarded([&] { Complete(answer); });
    }
}

void ServiceContext::TransferLater(Action step) {
    _answers.emplace(Time::RealNow() + settings.latency, Answer{std::move(step), true});
}

void ServiceContext::FinishTransfers() {
    const auto next = [this] {
        return std::ranges::find_if(_answers, [](auto& each) { return each.second.isTransfer; });
    };
    while (next() != _answers.end()) Guarded(_answers.extract(next()).mapped().give);
}

std::string ServiceContext::InstallationId(std::string_view key) {
    if (preferences.GetString(key).empty()) {
        // A generator of its own, so that a first start draws the same game as any other.
        Random random(Random(Random::Cosmetic()).Next() ^ static_cast<uint64_t>(Time::WallClock().Ticks()) ^
                      std::hash<std::string_view>{}(key));
        const uint64_t high = random.Next();
        preferences.SetString(key, fmt::format("{:016x}{:016x}", high, random.Next()));
        preferences.Save();
    }
    return preferences.GetString(key);
}

}  // namespace platform
