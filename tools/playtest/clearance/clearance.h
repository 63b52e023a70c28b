#pragma once

#include <string>
#include <vector>

#include "engine/render/bounds.h"
#include "playtest/session.h"

namespace playtest {

// Where the bottle flies and lands: the slab of the play plane that its body (0.3 deep) and nearly every skin (up to
// 0.2 either side) fill, and in it whatever the turning bottle covers on a jump or a double jump, the second tap at
// any time, from anywhere on a platform to one that it lands on without sliding down a side first. Whatever is drawn
// there must be within 5 cm of something solid, be inside a trigger of its own piece (a toaster's slots), belong to a
// piece that only notices the bottle (a teleport's rings, a pane that breaks) or be loose debris, or the bottle goes
// through it.
struct Intrusion {
    std::string room;      // the id of the room that holds it; empty outside rooms
    std::string object;    // its path below the room
    engine::Bounds where;  // the part of it that intrudes, in the room's own coordinates
};

// In the scene as it stands.
std::vector<Intrusion> FindIntrusions(Session& session);

}  // namespace playtest
