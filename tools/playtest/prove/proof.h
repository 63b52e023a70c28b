#pragma once

#include <string>
#include <vector>

#include "playtest/session.h"

namespace playtest {

// Something that `prove` can be asked about.
struct Subject {
    std::string kind;
    Json id;  // a number, or the id of a room

    std::string Name() const;
};

enum class EEvidence {
    Replay,  // recorded runs where they still hold, the bot elsewhere
    Search,  // the bot only
    Record,  // the bot only, and its wins are recorded
};

// For a job: clicks through what the first start shows, to the main menu.
void ReachMenu(Session& session);
// The words after a kind, "7" or "36-85" or room ids; all of that kind without them.
std::vector<Subject> ReadSubjects(const std::string& kind, Arguments& arguments);

// One line of the report. All is played in copies of the game, so the session stays as it is.
Json Prove(Session& session, const Subject& subject, EEvidence evidence);
bool HasPassed(const Json& line);

}  // namespace playtest
