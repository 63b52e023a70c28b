#pragma once

#include "game/data/debug_hooks.h"
#include "game/debug/debug_options_game_service.h"

namespace game {

// The developers' options. They outlive the game scene, and reach it through its DebugOptionsGameService.
class DebugOptions : public DebugHooks {
public:
    static void SetGameService(DebugOptionsGameService& service) { _gameService = service; }
    // Empty between two scenes.
    static Ref<DebugOptionsGameService> GameService() { return _gameService; }

private:
    static inline Ref<DebugOptionsGameService> _gameService;
};

}  // namespace game
