#pragma once

#include <string>
#include <vector>

#include "playtest/session.h"

namespace playtest {

// One odd value put in the place of one member of a stored file, or added to a map or a list of it.
struct Damage {
    std::string member;  // a JSON pointer into the file, as "/Metadata/SaveVersion"
    std::string kind;    // "negative", "null", "unknown key" ...
    Json value;          // what the member holds then

    Json ApplyTo(Json file) const;
    // The file's own member that holds it, as "Metadata": the one member that may change with it.
    std::string TopMember() const;
};

// For every member and nested member of the file, the odd values of its kind: numbers at the ends of their range and
// beyond, texts empty and very long, dates far away, values of another kind, null, keys and ids that no version
// wrote, repeats in lists. `fresh` is the same kind of file as a new player has it: an object that is empty there is
// a map, one that is not is a record. Of a list, the first element stands for all.
std::vector<Damage> OddValues(const Json& file, const Json& fresh);

}  // namespace playtest
