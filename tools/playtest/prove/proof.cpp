/*
 * Plays levels in copies of the game and sums up each subject in one JSON line: whether it can be
 * won or, for a rhythm, whether blind tapping fails. Prove sets the defaults and Examine chooses
 * the kind of proof. For levels and rooms, LevelProof repeats a known run where it can and lets
 * the bot search otherwise. Runs affect each other only through what comes back as JSON and is
 * kept in _runs and _narrowest. The spawn run has to come first, because a room's other starts
 * build on it.
 */
#include "playtest/prove/proof.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/world/world_control.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/fork.h"
#include "playtest/bot/pilot.h"
#include "playtest/levels.h"
#include "playtest/prove/recording.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kEndlessDistance = 1000;
// Frames between two taps of a blind player, and how long he keeps at it.
constexpr int kQuickestRhythm = 8;
constexpr int kSlowestRhythm = 90;
constexpr int kBlindTicks = 6000;

// Runs the game in a copy. What it logs as an error fails the proof, for the copy's own log goes nowhere.
Json Attempt(const std::function<Json()>& play) {
    try {
        return Json::parse(InCopy([&] {
            Owner listener;
            std::string error;
            Log::OnMessage().Subscribe(&listener, [&](ELogLevel level, std::string_view message) {
                // Only the first error is kept; later ones do not replace it.
                if (level == ELogLevel::Error && error.empty()) error = message;
            });
            Json result = play();
            if (!error.empty()) result["error"] = error;
            // Bytes that are not valid UTF-8 are replaced, as by default dump would throw on them
            // and the result would be lost.
            return result.dump(-1, ' ', false, Json::error_handler_t::replace);
        }));
    } catch (const std::runtime_error& failure) {
        // The failure becomes a lost run, so that one unplayable level does not end the whole
        // report.
        return {{"won", false}, {"error", failure.what()}};
    }
}

// The runs of one level, each from a start of its own.
class LevelProof {
public:
    LevelProof(Session& session, const Subject& subject, EEvidence evidence)
        : _session(session), _load("load " + subject.Name()), _evidence(evidence), _recording(subject.Name()) {}

    Json Level() {
        Json line = Run("spawn", [&] { _session.Do(_load); });
        return Conclude(line);
    }

    // The bottle cannot walk, so it must get on from wherever it lands on the first platform, and from where it is
    // put back after it has set off the props.
    Json Room() {
        Json line = Run("spawn", [&] { _session.Do(_load); });
        // Without a win from the spawn point there are no winning taps to take the revive starts
        // from, so the other starts are not tried.
        if (!HasPassed(line)) return Conclude(line);
        const std::vector<Tap> taps = TapsFromJson(line["taps"]);
        const Json falls = FindLastFootings(taps, line["frames"]);
        for (const std::string start : {"left", "middle", "right"})
            Add(line, start, [&] { _session.Do(_load + " " + start); });
        for (size_t i = 0; i < falls.size(); ++i)
            Add(line, fmt::format("revive {}", i + 1), [&] { PlayAndRevive(taps, falls[i]); });
        return Conclude(line);
    }

private:
    // A known run counts only if it passes again; if not, the bot plays from the same start in a
    // fresh copy. The result is kept under its start, for FindKnownRun and for the recording.
    Json Run(const std::string& start, const std::function<void()>& prepare) {
        if (const std::optional<Json> known = FindKnownRun(start))
            if (Json run = Attempt([&] { return Repeat(*known, prepare); }); HasPassed(run)) return _runs[start] = run;
        const Json run = Attempt([&] {
            prepare();
            Json played = Autoplay(_session, std::numeric_limits<float>::infinity(), _narrowest);
            // Taken inside the copy, where the level still stands as the run left it.
            played["fingerprint"] = Fingerprint();
            return played;
        });
        return _runs[start] = run;
    }

    // Recordings are used for Replay only, but "middle" falls back on the spawn run with any
    // evidence. That needs "spawn" to be in _runs already.
    std::optional<Json> FindKnownRun(const std::string& start) const {
        if (std::optional<Json> recorded = _recording.Find(start); recorded && _evidence == EEvidence::Replay)
            return recorded;
        // In most rooms that is where the spawn point is.
        if (start == "middle") return std::make_optional<Json>(_runs.at("spawn"));
        return std::nullopt;
    }

    Json Repeat(Json recorded, const std::function<void()>& prepare) {
        prepare();
        Replay(_session, TapsFromJson(recorded.at("taps")), recorded.at("frames"));
        // The old verdict is overwritten. The limits are checked again with the recorded jumps and
        // seconds, so a recording that breaks a limit tightened since then no longer passes.
        recorded["won"] = Fingerprint() == recorded.at("fingerprint") && Pilot(_session).Fate() == EFate::Won &&
                          IsWithinLimits(recorded.at("jumps"), recorded.at("seconds"));
        recorded["replayed"] = true;
        return recorded;
    }

    bool IsWithinLimits(int jumps, float seconds) { return !Pilot(_session).IsOverLimit(jumps, seconds); }

    // The line takes on the narrowest slack and the first failure of its runs.
    void Add(Json& line, const std::string& start, const std::function<void()>& prepare) {
        // With a slack of 6 from the spawn point, a run from "left" with 4 brings the line to 4
        // and names "left" as the tightest start; a later 5 changes nothing.
        _narrowest = line["slack"];
        Json run = Run(start, prepare);
        line["starts"][start] = HasPassed(run);
        if (run.contains("tightest") && run["slack"] < line["slack"]) {
            line["slack"] = run["slack"];
            line["tightest"] = run["tightest"];
            line["tightest"]["start"] = start;
        }
        // Once the line has failed, later failures show only under "starts", and "stuck" and
        // "error" keep describing the first.
        if (HasPassed(run) || !HasPassed(line)) return;
        line["won"] = false;
        line["stuck"] = run.value("stuck", Json::object());
        line["stuck"]["start"] = start;
        if (run.contains("error")) line["error"] = run["error"];
    }

    // For each checkpoint of the room, the last frame in which the bottle stands somewhere before it passes the next.
    Json FindLastFootings(const std::vector<Tap>& taps, int frames) {
        return Json::parse(InCopy([&] {
            _session.Do(_load);
            const WorldControl& world = *WorldControl::Instance;
            const float end = world.FindRoomAtPosition(world.SpawnPoint())->EndPointPos().x;
            // Keyed by the x of the checkpoint, so the list comes out from left to right. Later
            // frames overwrite earlier ones: standing at frames 40 and 95 before the next
            // checkpoint leaves 95.
            std::map<float, int> footings;
            int frame = 0;
            Owner listener;
            _session.AfterFrame.Subscribe(&listener, [&] {
                ++frame;
                if (!BottleControl::Instance->IsInAir() && BottleControl::Instance->Position().x < end)
                    footings[std::max(world.LastCheckpoint.x, world.SpawnPoint().x)] = frame;
            });
            Replay(_session, taps, frames);
            Json list = Json::array();
            for (const auto& [checkpoint, last] : footings) list.push_back(last);
            return list.dump();
        }));
    }

    void PlayAndRevive(const std::vector<Tap>& taps, int frame) {
        _session.Do(_load);
        Replay(_session, taps, frame);
        WorldControl& world = *WorldControl::Instance;
        // The same lower bound as for the keys in FindLastFootings: a checkpoint to the left of
        // the spawn point counts as the spawn point.
        if (world.LastCheckpoint.x < world.SpawnPoint().x) world.LastCheckpoint = world.SpawnPoint();
        Flow().EndlessRevive();
    }

    // A room is recorded only when all its starts have passed, so a failure leaves the old file as
    // it was. The fingerprint goes from the report but stays in _runs.
    Json Conclude(Json line) const {
        if (_evidence == EEvidence::Record && HasPassed(line)) _recording.Write(_runs);
        line.erase("fingerprint");
        return line;
    }

    Session& _session;
    std::string _load;
    EEvidence _evidence;
    Recording _recording;
    Json _runs = Json::object();
    int _narrowest = Slack::kWidest;  // only a narrower window is worth measuring
};

Json ProveEndless(Session& session, int seed) {
    return Attempt([&] {
        // Seeded before the load, so that what the load draws follows the seed too.
        Random::SeedAll(seed);
        session.Do("load endless");
        Json run = Autoplay(session, kEndlessDistance);
        // An endless run has no end to win, so not getting stuck is what counts.
        run["won"] = !run.contains("stuck");
        run["objects"] = Engine::CurrentScene().ObjectCount();
        return run;
    });
}

// Passes when no fixed rhythm wins the level.
Json ProveRhythmLoses(Session& session, int level) {
    return Attempt([&] {
        session.Do(fmt::format("load normal {}", level));
        Pilot pilot(session);
        // Done once, before the loop: each rhythm starts from this same moment in a copy of its
        // own.
        pilot.GetReady();
        Json winners = Json::array();
        // 83 rhythms are tried, from a tap every 8 ticks to one every 90. A game still going after
        // 6000 ticks does not count as won.
        for (int period = kQuickestRhythm; period <= kSlowestRhythm; ++period) {
            const auto tapBlindly = [&] {
                while (pilot.Fate() == EFate::Playing && pilot.Tick() < kBlindTicks)
                    pilot.Step(pilot.Tick() % period == 0);
                return ToBytes(pilot.Fate());
            };
            if (FromBytes<EFate>(InCopy(tapBlindly)) == EFate::Won) winners.push_back(period);
        }
        return Json{{"won", winners.empty()}, {"winningRhythms", winners}};
    });
}

Json Examine(Session& session, const Subject& subject, EEvidence evidence) {
    if (subject.kind == "endless") return ProveEndless(session, subject.id);
    if (subject.kind == "rhythm") return ProveRhythmLoses(session, subject.id);
    LevelProof proof(session, subject, evidence);
    return subject.kind == "room" ? proof.Room() : proof.Level();
}

}  // namespace

std::string Subject::Name() const {
    return kind + " " + (id.is_string() ? id.get<std::string>() : id.dump());
}

Json Prove(Session& session, const Subject& subject, EEvidence evidence) {
    // Defaults for the fields that a run may leave out; a run that threw brings only "won" and
    // "error".
    Json line = {{"kind", subject.kind}, {"id", subject.id}, {"won", false}, {"stars", 0}, {"slack", 0}};
    line.update(Examine(session, subject, evidence));
    // The long list goes last, for whoever reads the line.
    const Json taps = line.value("taps", Json::array());
    // Assigning to a key that is still there would leave it in its old place.
    line.erase("taps");
    line["taps"] = taps;
    return line;
}

// A won run still fails if it logged an error, and a line without "won" counts as lost.
bool HasPassed(const Json& line) {
    return line.value("won", false) && !line.contains("stuck") && !line.contains("error");
}

}  // namespace playtest
