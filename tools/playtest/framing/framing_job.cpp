#include <iostream>

#include "playtest/bot/bot.h"
#include "playtest/bot/fork.h"
#include "playtest/bot/pilot.h"
#include "playtest/framing/framing.h"
#include "playtest/prove/proof.h"
#include "playtest/prove/recording.h"

namespace playtest {
namespace {

// Plays the run in a copy of the game, and answers how close to the counters it took the bottle.
Json Watch(Session& session, const std::string& load, const Json& run) {
    return Json::parse(InCopy([&] {
        session.Do(load);
        const FramingWatch watch(session);
        Replay(session, TapsFromJson(run.at("taps")), run.at("frames"));
        const Closest& nearest = watch.Nearest();
        // A recorded run counts only through the level that it was recorded in, as `prove` has it.
        const bool same = !run.contains("fingerprint") || run["fingerprint"] == Fingerprint();
        Json line = {{"won", same && Pilot(session).Fate() == EFate::Won}, {"margin", nearest.margin}};
        if (nearest.frame > 0)
            line["closest"] = {{"frame", nearest.frame}, {"x", nearest.at.x},      {"y", nearest.at.y},
                               {"room", nearest.room},   {"roomX", nearest.roomX}, {"counters", nearest.counters}};
        return line.dump();
    }));
}

// The recorded winning run from the level's first start while it still holds, else the bot's.
Json Frame(Session& session, const Subject& subject) {
    const std::string load = "load " + subject.Name();
    Json line = {{"kind", subject.kind}, {"id", subject.id}, {"replayed", true}};
    if (const std::optional<Json> recorded = Recording(subject.Name()).Find("spawn")) {
        line.update(Watch(session, load, *recorded));
        if (line["won"]) return line;
    }
    const Json played = Json::parse(InCopy([&] {
        session.Do(load);
        return Autoplay(session).dump();
    }));
    line["replayed"] = false;
    line.update(Watch(session, load, played));
    return line;
}

bool Fits(const Json& line) {
    return line["won"] && line["margin"] >= 0;
}

// framing [KIND [ID...]]: a line for each level, with how close its winning run took the bottle to the counters
// along the top, in logical pixels; exit 1 when one went behind them or out of the screen, or did not win.
const Job framing("framing", [](const app::LaunchOptions& options, Arguments& arguments) {
    const std::string kind = arguments.IsEmpty() ? "" : arguments.Word();
    const auto kinds =
        kind.empty() ? std::vector<std::string>{"normal", "room", "tower", "challenge"} : std::vector{kind};
    for (const std::string& each : kinds)
        if (each == "endless" || each == "rhythm") throw Refusal(fmt::format("\"{}\" has no level to frame", each));

    Session session(options);
    ReachMenu(session);
    bool allFit = true;
    for (const std::string& each : kinds) {
        for (const Subject& subject : ReadSubjects(each, arguments)) {
            const Json line = Frame(session, subject);
            std::cout << line << std::endl;
            allFit &= Fits(line);
        }
    }
    return allFit ? 0 : 1;
});

}  // namespace
}  // namespace playtest
