#pragma once

#include <deque>

#include "game/play/world/endless_settings.h"
#include "game/play/world/room_chain.h"

namespace game {

class EndlessTutorial;
class IMilestoneService;
class WorldControl;
struct EndlessMilestoneSettings;

// Lays the endless run: adds rooms ahead and removes them behind, alternates between the house and the park with a
// wall at each change, and slips the milestones in.
class EndlessWorld : public Component {
public:
    static constexpr int startEndlessRooms = 4;
    static constexpr int maxEndlessRooms = 9;
    static constexpr size_t kMaxWalls = 20;

    static void Describe(Fields<EndlessWorld>& fields);
    void Construct(WorldControl& world, IMilestoneService& milestones, EndlessMilestoneSettings& milestoneSettings);

    void Begin(RoomChain& chain);  // which is empty
    // The rooms that Begin would add first whatever the dice say: the empty room, then the tutorial's when it is on.
    std::vector<Template> FixedStart() const;
    // Those among which it then picks the rest.
    std::vector<Template> SpawnRooms() const;
    void Grow(RoomChain& chain);
    void ClearWalls();

private:
    bool TryAddEndlessTutorial(RoomChain& chain);
    const RoomDef* TrySpawnMilestoneRoomInEndlessTutorial(RoomChain& chain);
    RoomDef& AppendRandomRoom(RoomChain& chain);
    RoomDef& AppendMilestoneRoom(RoomChain& chain);
    RoomDef& AppendNumberedMilestone(RoomChain& chain);
    RoomDef& AppendRoom(RoomChain& chain, const Template& room);
    Template ResolveRandomRoomTemplate(const RoomChain& chain) const;
    Template PickRoom(const std::function<bool(const RoomDef&)>& isAllowed) const;
    std::vector<Template> AllowedRooms(const std::function<bool(const RoomDef&)>& isAllowed) const;
    void TryChangeWorldEndlss(const RoomDef& room);
    void TryPlaceWallBetweenWorlds(const RoomDef& previous, const RoomDef& next);
    void PlaceWall(Vec3 position);

    Ref<EndlessTutorial> tutorial;
    Asset<EndlessGenerationSettings> generationSettings;
    Template endlessWallTemplate;
    float endlessHomeSegmentMeters = 22;
    float endlessParkSegmentMeters = 22;

    Ref<WorldControl> _world;
    IMilestoneService* _milestoneService = nullptr;
    EndlessMilestoneSettings* _milestoneSettings = nullptr;
    std::deque<Ref<SceneObject>> _walls;
    float _remainingLength = 0;  // metres until the world changes; it carries over from run to run
};

}  // namespace game
