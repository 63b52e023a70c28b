/*
 * Runs the proofs named on the command line from the main menu and prints one JSON line for each.
 * The exit code is 0 only if all passed.
 */
#include <iostream>

#include "engine/core/log.h"
#include "playtest/levels.h"
#include "playtest/prove/proof.h"

namespace playtest {
namespace {

// prove [search | record] [KIND [ID...]]
const Job prove("prove", [](const app::LaunchOptions& options, Arguments& arguments) {
    const auto nextWord = [&] { return arguments.IsEmpty() ? std::string() : arguments.Word(); };
    std::string word = nextWord();
    // In "record room" the kind is the next word; in "room" the word read is already the kind, and
    // recordings are replayed.
    const EEvidence evidence = word == "search"   ? EEvidence::Search
                               : word == "record" ? EEvidence::Record
                                                  : EEvidence::Replay;
    if (evidence != EEvidence::Replay) word = nextWord();
    const auto kinds =
        word.empty() ? std::vector<std::string>{"normal", "room", "tower", "challenge"} : std::vector{word};

    Session session(options);
    ReachMenu(session);
    bool allPassed = true;
    for (const std::string& kind : kinds) {
        for (const Subject& subject : ReadSubjects(kind, arguments)) {
            const Json line = Prove(session, subject, evidence);
            std::cout << line << std::endl;
            // A failure is remembered but does not stop the remaining proofs.
            allPassed &= HasPassed(line);
        }
    }
    return allPassed ? 0 : 1;
});

}  // namespace
}  // namespace playtest
