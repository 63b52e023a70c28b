#pragma once

#include <functional>

#include "game/save/save_types.h"

namespace game {

struct GameDataDto;
struct SaveMetadata;
class IOverlayService;
class IPlatformAuthService;

// Chooses between the cloud's copy of the saved game and the device's, and asks the player when it cannot.
class SaveSyncResolver {
public:
    SaveSyncResolver(IPlatformAuthService& auth, IOverlayService& overlays) : _auth(auth), _overlays(overlays) {}

    static ESaveSyncDecision Evaluate(const GameDataDto& cloud, const GameDataDto& local);
    // Whether the cloud holds another copy than the one that the device's copy was last synchronised with.
    static bool CloudMovedOn(const SaveMetadata& cloud, const SaveMetadata& local);

    // Throws when the player cannot be asked.
    void ResolveConflict(const GameDataDto& cloud, const GameDataDto& local,
                         std::function<void(ESaveConflictResolution)> onChosen);

private:
    IPlatformAuthService& _auth;
    IOverlayService& _overlays;
};

}  // namespace game
