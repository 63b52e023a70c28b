/*
 * Lets the bot play a level and answers with the result. Bot works in legs: FindPlan searches for
 * a route from where the pilot stands, PlayLeg plays it for real and has its slack measured, and
 * this repeats until the distance is covered or a plan is incomplete. The taps that the pilot
 * recorded go into the answer, and Replay can give such a list again, frame by frame.
 */
#include "playtest/bot/bot.h"

#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/world/world_control.h"
#include "playtest/bot/pilot.h"
#include "playtest/bot/search.h"
#include "playtest/levels.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kPatience = 150;
constexpr int kPatienceBeforeThrift = 30;
constexpr float kEndlessDistance = 1000;
// A long run is planned in legs, each played but for its last moves, which may turn out to lead nowhere.
constexpr float kLegLength = 60;
constexpr size_t kMovesHeldBack = 4;

double Rounded(float value) {
    return std::round(value * 100.0) / 100;
}

std::string_view Describe(EFate obstacle) {
    switch (obstacle) {
        case EFate::Floor: return "the jumps from here end on the floor";
        case EFate::Killed: return "the jumps from here end in a hazard or off the screen";
        case EFate::OverLimit: return "the challenge's limit runs out";
        case EFate::StarMissed: return "the jumps from here leave a star behind";
        case EFate::Paused: return "something covers or pauses the game and cannot be closed";
        default: return "no jump from here gets further";
    }
}

// In the world, and as the room's file counts.
Json DescribePlace(Vec2 place) {
    Json described = {{"x", Rounded(place.x)}, {"y", Rounded(place.y)}};
    const WorldControl& world = *WorldControl::Instance;
    // A lone room is taken without asking whether the place lies in it. With several, a place in
    // none of them is given in world coordinates only.
    const Ref<RoomDef> room = world.Rooms().size() == 1 ? world.Rooms()[0] : world.FindRoomAtPosition(Vec3(place, 0));
    if (!room) return described;
    described["room"] = room->Id();
    described["roomX"] = Rounded(place.x - room->Object().Position().x);
    return described;
}

class Bot {
public:
    Bot(Session& session, float distance, int widestSlack)
        : _pilot(session), _distance(distance), _slack{widestSlack} {}

    Json Play() {
        _pilot.GetReady();
        while (PlayLeg()) {
        }
        // The pilot's fate must agree, since a level finished without a star that the goal asked
        // for is not a win here.
        Json answer = {{"won", GamePlayControl::Instance->IsWon() && _pilot.Fate() == EFate::Won},
                       {"distance", _pilot.Bottle().TraveledDistance()},
                       {"stars", _pilot.IsClimbing() ? _pilot.Run().TowerJumpStars : 0},
                       {"slack", _slack.frames},
                       {"jumps", _pilot.Jumps()},
                       {"seconds", Rounded(_pilot.Seconds())},
                       {"frames", _pilot.Frame()},
                       {"trials", _trials}};
        if (!_tightest.is_null()) answer["tightest"] = _tightest;
        if (!_stuck.is_null()) answer["stuck"] = _stuck;
        answer["taps"] = ToJson(_pilot.Taps());
        return answer;
    }

private:
    // False after the last one.
    bool PlayLeg() {
        const bool endless = _pilot.Run().IsMode(GameMode::Endless);
        // Only endless runs have legs; elsewhere the reach is the full distance and the first leg
        // is the last. At 130 m of 150, the reach is cut from 190 to 150, which makes that leg the
        // last.
        const float reach = endless ? std::min(_distance, _pilot.Bottle().TraveledDistance() + kLegLength) : _distance;
        const Plan plan = FindPlan(reach);
        const bool last = !plan.complete || reach == _distance;
        // Of ten moves the first six are played, up to the tick before the seventh starts, and the
        // next leg plans from there. Four or fewer are played whole, as holding them all back
        // would leave nothing to play.
        const bool holdBack = !last && plan.route.size() > kMovesHeldBack;
        const int until = holdBack ? plan.route[plan.route.size() - kMovesHeldBack].first.tick - 1 : plan.endTick;

        const Slack before = _slack;
        PlayAndMeasure(_pilot, PressesOf(plan.route), until, _slack);
        if (_slack.frames < before.frames) _tightest = DescribePlace(*_slack.at);
        if (!plan.complete) NoteStuck(plan);
        return !last;
    }

    Plan FindPlan(float distance) {
        const bool limited = _pilot.Run().IsMode(GameMode::Challenge), stars = !_pilot.Stars().empty();
        const Plan plan = Try({distance, stars}, limited ? kPatienceBeforeThrift : kPatience);
        if (plan.complete) return plan;
        // The second try gives up the stars and saves taps and time instead.
        if (limited) return Try({.distance = distance, .thrifty = true}, kPatience);
        if (!stars) return plan;
        // Must come before the next Try, which changes the aim that NoteStuck reads. The note
        // stays in the answer even when the level is then won without the stars.
        NoteStuck(plan);
        return Try({distance}, kPatience);
    }

    Plan Try(const Goal& goal, int patience) {
        // The aim stays set after the search, so the real run is judged by the goal of the last
        // try.
        _pilot.SetAim(goal);
        const Plan plan = Search(_pilot, patience);
        _trials += plan.trials;
        return plan;
    }

    void NoteStuck(const Plan& plan) {
        _stuck = DescribePlace(plan.stuckAt);
        _stuck["reason"] = Describe(plan.obstacle);
        if (_pilot.Aim().allStars) _stuck["goal"] = "all stars";
    }

    Pilot _pilot;
    float _distance;
    Slack _slack;
    int _trials = 0;
    Json _tightest;
    Json _stuck;
};

const Command autoplay("autoplay", "[METRES]", [](Session& session, Arguments& arguments) -> Json {
    const std::optional<double> distance = arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Number());
    arguments.End();
    if (distance && *distance < 0) throw Refusal("that is no distance");
    if (Flow().CurrentState() == GameManager::State::GameFinish) throw Refusal("the level is over");
    if (distance) return Autoplay(session, static_cast<float>(*distance));
    // Without a distance of its own, an endless run would have no last leg until it got stuck.
    const bool endless = Engine::CurrentScene().CurrentScope().Get<RunContext>().IsMode(GameMode::Endless);
    return endless ? Autoplay(session, kEndlessDistance) : Autoplay(session);
});

}  // namespace

Json Autoplay(Session& session, float distance, int widestSlack) {
    return Bot(session, distance, widestSlack).Play();
}

void Replay(Session& session, std::span<const Tap> taps, int frames) {
    int frame = 0;
    for (const Tap& tap : taps) {
        // Relies on taps in rising order of frame; those at or after the end are left out.
        if (tap.frame >= frames) break;
        session.RunFrames(tap.frame - frame);
        session.Tap(tap.point);
        // The tap takes up a frame itself. With taps at 10 and 25 and an end at 40, this runs 10,
        // 14 and 14 frames around them.
        frame = tap.frame + 1;
    }
    session.RunFrames(frames - frame);
}

Json ToJson(std::span<const Tap> taps) {
    Json list = Json::array();
    // Whole pixels lose nothing for the pilot's taps, since it rounds each point before it taps.
    for (const Tap& tap : taps)
        list.push_back({{"frame", tap.frame}, {"x", std::lround(tap.point.x)}, {"y", std::lround(tap.point.y)}});
    return list;
}

std::vector<Tap> TapsFromJson(const Json& list) {
    std::vector<Tap> taps;
    for (const Json& tap : list)
        taps.push_back({tap.at("frame"), {tap.at("x").get<float>(), tap.at("y").get<float>()}});
    return taps;
}

}  // namespace playtest
