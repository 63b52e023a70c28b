#pragma once

#include <string>
#include <vector>

#include "engine/render/bounds.h"
#include "playtest/session.h"

namespace playtest {

// Where the bottle flies and lands: within the slab of the play plane that its body and nearly every skin fill,
// |z| < 0.2, whatever the turning bottle covers on a jump or a double jump that ends on a platform. Whatever is drawn
// there must be solid, or a trigger of the piece that draws it, or the bottle goes through it.
struct Intrusion {
    std::string room;     // the id of the room that holds it; empty outside rooms
    std::string object;   // its path below the room
    engine::Bounds where;  // the part of it that intrudes, in the room's own coordinates
};

// In the scene as it stands.
std::vector<Intrusion> FindIntrusions(Session& session);

}  // namespace playtest
