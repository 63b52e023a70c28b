#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

class RunContext;

// A prop whose fall waits while the double-jump tutorial holds the bottle.
class IFallingChair {
public:
    virtual void PauseFallingChair() = 0;
    virtual void ResumeFallingChair() = 0;

protected:
    ~IFallingChair() = default;
};

// The root of every room template: where it joins its neighbours, and what the builder needs of it (docs/rooms.md).
class RoomDef : public Component {
public:
    static void Describe(Fields<RoomDef>& fields);
    // The room as its file has it, without building it. An AssetError when the template is no room.
    static const RoomDef& Of(const Template& room);

    void Construct(RunContext& run) { _run = &run; }

    const std::string& Id() const { return _id; }
    game::WorldType WorldType() const { return _worldType; }
    void SetWorldType(game::WorldType world) { _worldType = world; }
    bool IsTutorialLevel() const { return tutorialLevel; }
    bool CanBeSpawnRoom() const { return canBeSpawnRoom; }
    bool HasFinishPos() const { return finishPos.has_value(); }

    Vec3 StartPointPos() const;
    Vec3 EndPointPos() const;
    Vec3 SpawnPointPos() const { return spawnPoint->Position(); }
    Vec3 FinishPos() const { return finishPos.value()->Position(); }
    float Length() const;

    // Only a tower-jump room has these.
    Ref<SceneObject> CameraPoint() const { return cameraPoint; }
    Ref<SceneObject> TowerJumpFinish() const { return towerJumpFinish; }
    Ref<SceneObject> TowerJumpGameTitleTr() const { return towerJumpGameTitleTr; }

    void PlaceOnPosition(Vec3 position);  // of its start point
    void ToggleSpawnPoint(bool active);
    void AddCheckpoint(const Template& marker);
    void DisableFirstCheckpoint();
    void ResumeChairs();

    int LifeLossCount = 0;
    bool IsEntered = false;  // the endless run has reported it

private:
    std::string _id;
    game::WorldType _worldType = game::WorldType::Undefined;
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    Ref<SceneObject> spawnPoint;
    std::optional<Ref<SceneObject>> finishPos;  // optional, so that an unbuilt room can tell whether it has one
    Ref<SceneObject> cameraPoint;
    Ref<SceneObject> towerJumpFinish;
    Ref<SceneObject> towerJumpGameTitleTr;
    Ref<SceneObject> checkpointTrigger;
    Ref<SceneObject> endlessModeTrigger;
    std::vector<Ref<SceneObject>> chairs;  // each carries an IFallingChair
    bool tutorialLevel = false;
    bool canBeSpawnRoom = false;  // may be one of the first rooms of an endless run

    RunContext* _run = nullptr;
    Ref<SceneObject> _checkpoint;
};

}  // namespace game
