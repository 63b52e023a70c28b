/*
 * Joins rooms end to start: each new room is placed on a stored position, which then moves on to
 * that room's own end. Removing the oldest room leaves this position alone, so building goes on at
 * the far end, while clearing the world takes it back to the origin.
 */
#include "game/play/world/room_chain.h"

namespace game {

RoomDef& RoomChain::Append(const Template& room) {
    RoomDef& built = Instantiate<RoomDef>(room);
    AddRoomWithoutPool(built);
    return built;
}

// The bottle starts in the second room, so checkpoint markers show only from the third on.
void RoomChain::AddRoomWithoutPool(RoomDef& room) {
    room.PlaceOnPosition(_lastSpawnedPosition);
    _lastSpawnedPosition = room.EndPointPos();
    // Counted before the room joins the list: the first sees 0 and the second 1, so both are off;
    // the third sees 2.
    room.ToggleSpawnPoint(_rooms.size() > 1);
    _rooms.emplace_back(room);
}

void RoomChain::RemoveOldest() {
    _rooms.front()->Object().Destroy();
    _rooms.erase(_rooms.begin());
}

void RoomChain::ClearWorld() {
    for (const Ref<RoomDef>& room : std::exchange(_rooms, {})) room->Object().Destroy();
    _lastSpawnedPosition = Vec3(0);
}

Ref<RoomDef> RoomChain::FindRoomAtPosition(Vec3 position) const {
    // Searching from the newest back, the first room that starts left of the position is the one
    // it lies in. A position exactly on a start counts as the room before, and one beyond the last
    // end gives the last room.
    const auto found = std::find_if(_rooms.rbegin(), _rooms.rend(),
                                    [&](const Ref<RoomDef>& room) { return room->StartPointPos().x < position.x; });
    return found == _rooms.rend() ? nullptr : *found;
}

std::string RoomChain::GetPreviousRoomId(const RoomDef& room) const {
    const auto found = std::ranges::find(_rooms, &room, &Ref<RoomDef>::Get);
    return found == _rooms.begin() || found == _rooms.end() ? "none" : (*std::prev(found))->Id();
}

}  // namespace game
