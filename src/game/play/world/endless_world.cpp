/*
 * Builds the endless run on a RoomChain. Begin lays the tutorial or an empty room and then random
 * rooms; Grow later adds one room per call, a milestone when the service says one is due. Grown
 * rooms use up the current world's segment, and when it runs out CurrentWorld switches, which
 * changes the set later rooms are picked from. AppendRoom compares neighbours and puts a wall
 * where their worlds differ.
 */
#include "game/play/world/endless_world.h"

#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "game/play/milestones/endless_milestone.h"
#include "game/play/milestones/endless_milestone_settings.h"
#include "game/play/milestones/milestone_service.h"
#include "game/play/world/endless_tutorial.h"
#include "game/play/world/room_block.h"
#include "game/play/world/world_control.h"

namespace game {

static const Registered<EndlessWorld> registered;

void EndlessWorld::Describe(Fields<EndlessWorld>& fields) {
    fields.Add("tutorial", &EndlessWorld::tutorial)
        .Add("generationSettings", &EndlessWorld::generationSettings)
        .Add("endlessWallTemplate", &EndlessWorld::endlessWallTemplate)
        .Add("endlessHomeSegmentMeters", &EndlessWorld::endlessHomeSegmentMeters)
        .Add("endlessParkSegmentMeters", &EndlessWorld::endlessParkSegmentMeters);
}

void EndlessWorld::Construct(WorldControl& world, IMilestoneService& milestones,
                             EndlessMilestoneSettings& milestoneSettings) {
    _world = world;
    _milestoneService = &milestones;
    _milestoneSettings = &milestoneSettings;
}

void EndlessWorld::Begin(RoomChain& chain) {
    if (!TryAddEndlessTutorial(chain)) chain.Append(_world->Settings().Get(_world->CurrentWorld).emptyRoom);
    // Counting from 1 leaves a place for the empty room, so 3 rooms are picked. They are added
    // after a tutorial too, however long it is.
    for (int i = 1; i < startEndlessRooms; ++i) AppendRoom(chain, PickRoom(&RoomDef::CanBeSpawnRoom));
}

std::vector<Template> EndlessWorld::FixedStart() const {
    if (!tutorial->IsEndlessTutorialActive()) return {_world->Settings().Get(_world->CurrentWorld).emptyRoom};
    // This must list the same rooms in the same order as TryAddEndlessTutorial. A milestone is
    // left out because it depends on the milestone service.
    std::vector<Template> rooms{_world->Settings().Get(tutorial->FirstWorld()).emptyRoom};
    std::ranges::copy(tutorial->RoomsLeft(), std::back_inserter(rooms));
    return rooms;
}

std::vector<Template> EndlessWorld::SpawnRooms() const {
    return AllowedRooms(&RoomDef::CanBeSpawnRoom);
}

// A tutorial that is long enough holds one milestone.
bool EndlessWorld::TryAddEndlessTutorial(RoomChain& chain) {
    // Drops what an earlier run left behind, even if the tutorial is now over.
    tutorial->SetCheckpoints({});
    if (!tutorial->IsEndlessTutorialActive()) return false;
    chain.Append(_world->Settings().Get(tutorial->FirstWorld()).emptyRoom);
    std::deque<float> checkpoints;  // the distance at the end of each room
    float distance = 0;
    const RoomDef* milestone = nullptr;
    for (const Template& room : tutorial->RoomsLeft()) {
        // Checkpoints are running totals: rooms of 5 and 7 metres give 5 and 12.
        checkpoints.push_back(distance += AppendRoom(chain, room).Length());
        // The service learns the new distance before it is asked for a milestone below.
        _milestoneService->UpdateDistance(distance);
        if (milestone) continue;
        milestone = TrySpawnMilestoneRoomInEndlessTutorial(chain);
        if (milestone) checkpoints.push_back(distance += milestone->Length());
    }
    tutorial->SetCheckpoints(std::move(checkpoints));
    return true;
}

const RoomDef* EndlessWorld::TrySpawnMilestoneRoomInEndlessTutorial(RoomChain& chain) {
    if (!_milestoneService->TryConsumeMilestoneSpawn()) return nullptr;
    if (chain.Count() >= maxEndlessRooms) chain.RemoveOldest();
    const RoomDef& room = AppendNumberedMilestone(chain);
    TryChangeWorldEndlss(room);
    return &room;
}

void EndlessWorld::Grow(RoomChain& chain) {
    // While the tutorial is active no room is removed here, so the chain may grow past the
    // maximum. Afterwards a full chain loses one room for each one added.
    if (chain.Count() >= maxEndlessRooms && !tutorial->IsEndlessTutorialActive()) chain.RemoveOldest();
    const bool isMilestoneDue = _milestoneService->TryConsumeMilestoneSpawn();
    // The room is appended before its length is counted, so a change of world affects the next
    // room, not this one.
    TryChangeWorldEndlss(isMilestoneDue ? AppendMilestoneRoom(chain) : AppendRandomRoom(chain));
}

RoomDef& EndlessWorld::AppendRandomRoom(RoomChain& chain) {
    return AppendRoom(chain, ResolveRandomRoomTemplate(chain));
}

// It takes on the look of the room before it, so no wall stands between them.
RoomDef& EndlessWorld::AppendMilestoneRoom(RoomChain& chain) {
    // Read before appending, since afterwards Last() would be the milestone itself.
    const WorldType world = chain.Last() ? chain.Last()->WorldType() : _world->CurrentWorld;
    RoomDef& room = AppendNumberedMilestone(chain);
    room.SetWorldType(world);
    if (RoomBlock* const block = room.Object().FindInChildren<RoomBlock>()) block->SetLocation(world);
    return room;
}

RoomDef& EndlessWorld::AppendNumberedMilestone(RoomChain& chain) {
    RoomDef& room = chain.Append(_milestoneSettings->MilestoneRoomTemplate);
    // Numbers run on from the service's count: after 3 spawned milestones the next is number 4.
    const int number = _milestoneService->SpawnedMilestoneNumber() + 1;
    _milestoneService->SetSpawnedMilestoneNumber(number);
    if (auto* const milestone = room.Object().FindInChildren<EndlessMilestone>()) milestone->Init(number);
    return room;
}

RoomDef& EndlessWorld::AppendRoom(RoomChain& chain, const Template& room) {
    const Ref<RoomDef> previous = chain.Last();
    RoomDef& added = chain.Append(room);
    if (previous) TryPlaceWallBetweenWorlds(*previous, added);
    return added;
}

Template EndlessWorld::ResolveRandomRoomTemplate(const RoomChain& chain) const {
    // An empty chain gives an empty id, with which no connection is forbidden.
    const std::string previousId = chain.Last() ? chain.Last()->Id() : "";
    return PickRoom(
        [&](const RoomDef& room) { return !generationSettings->IsConnectionForbidden(previousId, room.Id()); });
}

Template EndlessWorld::PickRoom(const std::function<bool(const RoomDef&)>& isAllowed) const {
    std::vector<Template> allowed = AllowedRooms(isAllowed);
    return Random::Game().Pick(allowed);
}

// The current world's random rooms that are allowed; all of them when none is.
std::vector<Template> EndlessWorld::AllowedRooms(const std::function<bool(const RoomDef&)>& isAllowed) const {
    const std::vector<Template>& all = _world->Settings().Get(_world->CurrentWorld).randomRooms.roomTemplates;
    std::vector<Template> allowed;
    std::ranges::copy_if(all, std::back_inserter(allowed), isAllowed, &RoomDef::Of);
    // The fallback keeps a pick possible when every room is ruled out, so a forbidden connection
    // can still occur then.
    return allowed.empty() ? all : allowed;
}

void EndlessWorld::TryChangeWorldEndlss(const RoomDef& room) {
    // With 22 metres left, rooms of 8 leave 14, 6 and -2, and the third one changes the world. The
    // overshoot is dropped: the new segment starts at its full length. Exactly 0 does not change
    // the world yet. As the length starts at 0, the first room counted switches at once.
    _remainingLength -= room.Length();
    if (_remainingLength >= 0) return;
    const bool leavesPark = _world->CurrentWorld == WorldType::Park;
    _world->CurrentWorld = leavesPark ? WorldType::House : WorldType::Park;
    _remainingLength = leavesPark ? endlessHomeSegmentMeters : endlessParkSegmentMeters;
    // Rooms of both worlds are in view from now on, and only the park's camera can show both.
    _world->OnEndlessWorldChanged.Raise(WorldType::Park);
}

// The wall stands at the end point of the earlier room. A room that still has the Milestone type
// gets none in front of it.
void EndlessWorld::TryPlaceWallBetweenWorlds(const RoomDef& previous, const RoomDef& next) {
    if (next.WorldType() != previous.WorldType() && next.WorldType() != WorldType::Milestone)
        PlaceWall(previous.EndPointPos());
}

void EndlessWorld::PlaceWall(Vec3 position) {
    _walls.emplace_back(Instantiate(endlessWallTemplate))->SetPosition(position);
    // The 21st wall pushes out the oldest one.
    if (_walls.size() <= kMaxWalls) return;
    _walls.front()->Destroy();
    _walls.pop_front();
}

void EndlessWorld::ClearWalls() {
    // The exchange empties _walls before the first wall is destroyed, so the deque never holds
    // destroyed walls.
    for (const Ref<SceneObject>& wall : std::exchange(_walls, {})) wall->Destroy();
}

}  // namespace game
