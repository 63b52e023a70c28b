#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/session.h"

namespace playtest {

// What a copy of the saved game holds that its player would miss if it went.
struct Holdings {
    std::map<std::string, int> progress;  // completed classic levels, by world
    float endlessRecord = 0;              // metres, of all time
    // The board ranks the week's record, so it is a measure of its own, but only against a copy of the same week: the
    // week is named by the reset that ends it, and a later week starts again from nothing.
    std::string week;
    float weekRecord = 0;         // metres
    std::set<std::string> skins;  // unlocked, by name
    int gems = 0;
    int chapters = 0;     // whose reward was paid
    int towerLevels = 0;  // won, with a star at least
    int challenges = 0;   // unlocked

    static Holdings Of(const Json& record);  // an empty record holds nothing
    bool operator==(const Holdings&) const = default;
    void Join(const Holdings& other);  // all that either holds
    void Meet(const Holdings& other);  // only what both hold
    // What this lacks of `floor`, in words; empty when nothing.
    std::string Lacks(const Holdings& floor) const;
};

// One place that keeps a copy of the saved game, a device or the cloud, as the month has seen it. What it has held it
// goes on holding: only an answer on an overlay lets it fall, and then no lower than the copy that the player chose.
class Holder {
public:
    explicit Holder(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::string& CopyId() const { return _copy; }
    // A copy that it holds now, when the player has bought with gems `spends` times this month on either device: its
    // gems may fall only after a purchase since it changed the last time but one, which a copy of the other device
    // may carry in.
    // Gives what it lost unasked, in words, or an empty text.
    std::string See(const Json& record, int spends = 0);
    // The player answered an overlay with `chosen`: while this still holds the copy that it held then, whatever it
    // falls to may lack what `chosen` lacks. Once it holds another copy, all of that one is kept again.
    void MayFallTo(const Holdings& chosen, double day);
    // What the month saw the player win while its game's copy was of that version: every later version holds it.
    void Earn(const Holdings& won, int version) { _earned.emplace_back(version, won); }
    // A kill may take what its game had not saved yet.
    void Killed() { _earned.clear(); }

private:
    std::string _name;
    std::string _copy;  // the identity of the copy that it held when last seen
    Holdings _floor;
    std::optional<Holdings> _allowed;  // the most that an answer let it fall to
    double _since = 0;                 // the day of the last answer that let it fall
    std::array<int, 2> _spends{};      // the purchases with gems when it changed the last time but one, and last
    std::vector<std::pair<int, Holdings>> _earned;  // by the version after which it holds them
    bool _answered = false;
};

// The identity of a copy of the saved game; empty for none.
std::string CopyIdOf(const Json& record);
// The number of saves that led to it; 0 for none.
int VersionOf(const Json& record);

// The challenge lives after that many seconds in which the countdown ran, from the lives and the seconds that were
// left to the next one.
int LivesAfter(int lives, float timer, double seconds);
// Whether a few seconds either way would change that answer, so that the frames of a start or a rounding could.
bool IsNearALife(float timer, double seconds);

// Reads one game's analytics for the milestones of its endless runs: the nth of a run lies beyond n intervals, since
// the bottle has to reach that distance before its room is built, and the extra life is offered once a run.
class MilestoneWatch {
public:
    static constexpr float kInterval = 50;  // metres, with no remote value

    // What went wrong, or an empty text.
    std::string See(const Json& event);

private:
    int _placed = 0;
    int _offers = 0;
};

}  // namespace playtest
