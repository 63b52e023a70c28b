#pragma once

#include <string>
#include <vector>

#include "platform/desktop/local_services.h"
#include "support/engine_test.h"

namespace support {

// A base of its own, so that the folder outlives the engine and its last save.
struct WithDataFolder {
    TemporaryFolder dataFolder;
};

// An engine with the local services on a temporary data folder, bound in the application scope as in the game.
class ServicesTest : public WithDataFolder, public EngineTest {
protected:
    ServicesTest();

    // Merges JSON into the services.json values.
    void Configure(std::string_view json) { services.context.settings.Merge(json); }
    // Runs frames for long enough that a few requests in a row are answered.
    void AwaitAnswers();
    // What that sink has got since the last call for it.
    std::vector<platform::JournalEntry> TakeSent(platform::ESink sink);

    engine::Scope& scope = engine::Engine::ApplicationScope();
    platform::LocalServices& services = platform::LocalServices::Install(scope, dataFolder.Path(), {.locale = "en-US"});
    platform::IPreferences& preferences = services.context.preferences;

private:
    std::vector<platform::JournalEntry> _sent;
};

}  // namespace support
