/*
 * Wires the save services together over a temporary data folder, so that a test can plant a cloud
 * copy, make cloud operations fail and see what the coordinator does with both sides. The overlays
 * only record requests, and a test answers a save conflict by calling the recorded callback.
 */
#pragma once

#include "game/save/cloud_save_load_service.h"
#include "game/save/game_services_adapters.h"
#include "game/save/local_save_load_service.h"
#include "game/save/playtime_service.h"
#include "game/save/save_load_coordinator.h"
#include "game/save/save_sync_resolver.h"
#include "support/saved_games.h"

namespace support {

// The save services on the local game services, for a player whom a silent sign-in accepts.
class SaveTest : public GameDataTest {
protected:
    using Operation = platform::ServiceSettings::CloudOperation;
    static constexpr const char* kCloudFile = "cloud/local/Skyvault_Save";

    SaveTest() { services.context.settings.account.signIn = platform::ServiceSettings::SignIn::Auto; }

    static game::GameDataDto Copy(int gems, int version, int base = 0) {
        game::GameDataDto copy;
        copy.Gems = gems;
        copy.Metadata = {"local", version, base};
        return copy;
    }

    // Writes the file directly, past the cloud adapter, so the failures set by FailCloud do not
    // touch it.
    void PutInCloud(const game::GameDataDto& copy) { dataFolder.Write(kCloudFile, copy.ToJson()); }
    game::GameDataDto InCloud() const { return game::GameDataDto::FromJson(dataFolder.Read(kCloudFile)); }
    // Replaces the earlier set rather than adding to it.
    void FailCloud(std::set<Operation> operations) { services.context.settings.cloud.fail = std::move(operations); }

    // Declaration order matters from here on: each service is constructed from members above it,
    // so the coordinator comes last.
    RecordingOverlays overlays;
    game::GameServicesAuthService auth{services.gameServices};
    game::GameServicesCloudSaveService cloudAdapter{services.gameServices};
    game::LocalSaveLoadService local{preferences, services.context.setAside};
    game::CloudSaveLoadService cloud{cloudAdapter, services.context.setAside};
    game::SaveSyncResolver resolver{auth, overlays};
    game::PlaytimeService playtime;
    game::SaveLoadCoordinator coordinator{local, cloud, resolver, auth, gameData, playtime};
};

}  // namespace support
