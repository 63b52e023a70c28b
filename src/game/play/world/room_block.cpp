/*
 * Tints the wall and floor materials for the current game mode and level when the room is enabled
 * and again on its first frame, and switches on the objects of one world's look. The manager, run
 * and world that the tinting reads come from Construct; without a manager it warns and leaves the
 * materials as they are.
 */
#include "game/play/world/room_block.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "game/play/flow/game_manager.h"
#include "game/play/world/world_control.h"

namespace game {

static const Registered<RoomBlock> registered;

void WorldTypeObjectElement::Describe(Fields<WorldTypeObjectElement>& fields) {
    fields.Add("worldType", &WorldTypeObjectElement::worldType)
        .Add("sceneObject", &WorldTypeObjectElement::sceneObject);
}

void RoomBlock::Describe(Fields<RoomBlock>& fields) {
    fields.Add("wallRender", &RoomBlock::wallRender)
        .Add("floorRender", &RoomBlock::floorRender)
        .Add("worldTypeObjects", &RoomBlock::worldTypeObjects);
}

void RoomBlock::Construct(RunContext& run, WorldControl* world, GameManager* gameManager) {
    _run = &run;
    _world = world;
    _gameManager = gameManager;
}

void RoomBlock::SetLocation(WorldType world) {
    for (const WorldTypeObjectElement& element : worldTypeObjects)
        element.sceneObject->SetActive(element.worldType == world);
    // Comes after the loop, so a room that was off does not come on showing another world's
    // objects.
    Object().SetActive(true);
}

void RoomBlock::ApplyColors() {
    if (!_gameManager) return Log::Warning("RoomColors not applied because manager is null");
    const LevelColor& color =
        _gameManager->LevelColors().For(_run->CurrentGameMode(), _world->CurrentWorldProgressLevel());
    // The colour goes on the shared material, so other renderers that use the same material change
    // with this room.
    if (wallRender) wallRender->SharedMaterial().SetColor(color.wallColor);
    if (floorRender) floorRender->SharedMaterial().SetColor(color.floorColor);
}

}  // namespace game
