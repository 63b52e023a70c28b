/*
 * Turns the words of a `prove` call into subjects and brings a fresh session to the main menu.
 * AllOf lists what a kind has to offer, and ReadNumbers reads single ids and ranges.
 */
#include <charconv>

#include "playtest/levels.h"
#include "playtest/prove/proof.h"

namespace playtest {
namespace {

constexpr int kLongestStartUp = 3600;  // frames
constexpr int kFirstLevelOfSkill = 3;  // the tutorials before it forgive anything

// "7", or "36-85".
std::vector<int> ReadNumbers(const std::string& word) {
    const char* const end = word.data() + word.size();
    int first = 0;
    auto read = std::from_chars(word.data(), end, first);
    int last = first;
    // For "36-85" the first read stops at the hyphen and the second gives 85. For "7" nothing is
    // left, so last stays equal to first.
    if (read.ec == std::errc() && read.ptr != end && *read.ptr == '-') read = std::from_chars(read.ptr + 1, end, last);
    // Turns down "7x" for its unread rest, "-5" as negative and "85-36" as backwards. The upper
    // bound keeps the list from growing huge.
    if (read.ec != std::errc() || read.ptr != end || first < 0 || last < first || last > 100'000)
        throw Refusal(fmt::format("\"{}\" is neither a number nor a range", word));
    std::vector<int> numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

Json AllOf(const std::string& kind) {
    if (kind == "normal") return DesignedLevels();
    if (kind == "room") return ChainableRooms();
    if (kind == "tower") return TowerLevels();
    if (kind == "challenge") return Challenges();
    // The id of an endless run is its random seed.
    if (kind == "endless") return Json::array({1});
    if (kind != "rhythm") throw Refusal(fmt::format("there is nothing to prove about \"{}\"", kind));
    std::vector<int> levels = DesignedLevels();
    std::erase_if(levels, [](int level) { return level < kFirstLevelOfSkill; });
    return levels;
}

}  // namespace

void ReachMenu(Session& session) {
    for (int frames = 0; frames < kLongestStartUp; frames += 10) {
        // Execute, not Do, as the button is not there at every look and its refusal must not end
        // the start-up.
        session.Execute("click _acceptButton");
        session.RunFrames(10);
        const Json state = session.Do("state");
        if (state["flow"] == "MainMenu" && state["overlays"].empty()) return session.RunFrames(30);
    }
    throw std::runtime_error("the game did not reach its menu");
}

std::vector<Subject> ReadSubjects(const std::string& kind, Arguments& arguments) {
    std::vector<Subject> subjects;
    // Called even when ids follow, because it refuses an unknown kind.
    const Json all = AllOf(kind);
    if (arguments.IsEmpty())
        for (const Json& id : all) subjects.push_back({kind, id});
    while (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        // Room ids stay text, even if made of digits; "36-85" gives 50 subjects.
        for (const Json& id : kind == "room" ? Json::array({word}) : Json(ReadNumbers(word)))
            subjects.push_back({kind, id});
    }
    return subjects;
}

}  // namespace playtest
