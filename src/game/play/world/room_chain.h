#pragma once

#include <string>
#include <vector>

#include "game/play/world/room_def.h"

namespace game {

// Rooms laid end to end along x from the origin, oldest first.
class RoomChain {
public:
    const std::vector<Ref<RoomDef>>& Rooms() const { return _rooms; }
    int Count() const { return static_cast<int>(_rooms.size()); }
    Ref<RoomDef> Last() const { return _rooms.empty() ? nullptr : _rooms.back(); }

    // Builds the room and puts its start on the end of the last one.
    RoomDef& Append(const Template& room);
    void RemoveOldest();
    void ClearWorld();

    Ref<RoomDef> FindRoomAtPosition(Vec3 position) const;
    std::string GetPreviousRoomId(const RoomDef& room) const;  // "none" for the first

private:
    void AddRoomWithoutPool(RoomDef& room);

    std::vector<Ref<RoomDef>> _rooms;
    Vec3 _lastSpawnedPosition{0};
};

}  // namespace game
