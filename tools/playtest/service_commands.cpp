/*
 * Gathers journal entries, sounds and logged errors into one queue, which the `events` command
 * empties. The other commands merge settings into the local services or take the application
 * through a stay in the background, and a reporter adds the ad on screen to the state. A start
 * hook asks for the feed as a session begins, before its first command.
 */
#include <chrono>
#include <deque>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "platform/desktop/local_services.h"
#include "playtest/session.h"
#include "playtest/state_command.h"

namespace playtest {
namespace {

using namespace engine;
using platform::JournalEntry;
using platform::LocalServices;

LocalServices& Services() {
    return Engine::ApplicationScope().Get<LocalServices>();
}

// What the game has told the outside world since the last `events`.
class EventFeed : public System {
public:
    EventFeed() {
        platform::ServiceJournal& journal = Services().context.journal;
        // Entries already recorded are copied before subscribing, so they stand ahead of the later
        // ones.
        for (const JournalEntry& entry : journal.BeforeFirstFrame()) Add(entry.ToJson());
        journal.OnRecorded.Subscribe(this, [this](const JournalEntry& entry) { Add(entry.ToJson()); });
        Audio::OnPlayed().Subscribe(this, [this](const PlayedSound& sound) {
            Add("sound", sound.group, {{"volume", sound.volume}});
        });
        Log::OnMessage().Subscribe(this, [this](ELogLevel level, std::string_view message) {
            if (level == ELogLevel::Error) Add("error", message);
        });
    }

    // Leaves the queue empty, so each event is handed out once; with nothing new the answer is an
    // empty array.
    Json Take() { return std::exchange(_events, {}); }

private:
    static constexpr std::size_t kMaxKept = 10'000;  // a soak that never asks must not grow

    void Add(std::string_view sink, std::string_view name, Json params = Json::object()) {
        Add({{"sink", sink}, {"name", name}, {"params", std::move(params)}});
    }
    void Add(Json event) {
        // At the limit the oldest event makes room: the 10,001st pushes out the first.
        if (_events.size() == kMaxKept) _events.pop_front();
        _events.push_back(std::move(event));
    }

    std::deque<Json> _events;
};

// A real server answers in real time, so the virtual clock must not run away from it.
void PaceWebRequests() {
    if (Services().http.IsBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(Time::kFrameSeconds));
}

const AtStart listen([](Session& session) {
    session.AfterFrame.Subscribe(&Engine::System<EventFeed>(), PaceWebRequests);
});

const StateReporter adOnScreen(
    [](Json& state) {
        // Without an ad on screen the state has no "ad" member at all.
        if (const auto& ad = Services().ads.OnScreen())
            state["ad"] = ad->format == platform::AdFormat::Rewarded ? "rewarded" : "interstitial";
    },
    StateReporter::When::Always);

const Command events("events", "", [](Session&, Arguments& arguments) -> Json {
    arguments.End();
    return {{"events", Engine::System<EventFeed>().Take()}};
});

const Command services("services", "JSON", [](Session&, Arguments& arguments) -> Json {
    Services().context.settings.Merge(arguments.Rest());
    return {};
});

const Command background("background", "SECONDS", [](Session&, Arguments& arguments) -> Json {
    constexpr double kCentury = 100 * 365 * 86'400.0;
    const double seconds = arguments.Number();
    arguments.End();
    // Checked before the switch to the background, so a refusal leaves the application as it was.
    if (seconds < 0 || seconds > kCentury) throw Refusal("expected seconds from 0 to a hundred years");
    Application::SetInBackground(true);
    Time::SkipRealTime(seconds);
    Application::SetInBackground(false);
    return {};
});

}  // namespace
}  // namespace playtest
