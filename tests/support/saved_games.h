#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/data/game_data_service.h"
#include "game/save/i_overlay_service.h"
#include "support/services_test.h"

namespace support {

// The stored text of the "new" or the "full" record. Its file breaks the line after each member, for the reader.
inline std::string StoredText(const std::string& name) {
    const auto tests = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tests");
    std::ifstream file(tests / "game" / "data" / (name + "_record.txt"));
    std::string text;
    for (std::string line; std::getline(file, line);) text += line;
    return text;
}

// Notes what it is asked to show.
class RecordingOverlays : public game::IOverlayService {
public:
    struct Conflict {
        std::string username;
        game::SaveDataSummary cloud;
        game::SaveDataSummary local;
        std::function<void(game::ESaveConflictResolution)> choose;
    };

    void ShowLoadingOverlay() override { loading = true; }
    void HideLoadingOverlay(std::function<void()> onHidden) override {
        loading = false;
        if (onHidden) onHidden();
    }
    bool IsLoadingOverlayHidden() const override { return !loading; }
    void ShowLoadingError(const std::string& message) override { error = message; }
    void ShowMessageOverlay(const std::string& message) override { messages.push_back(message); }
    void ShowSaveConflictOverlay(const std::string& username, const game::SaveDataSummary& cloud,
                                 const game::SaveDataSummary& local,
                                 std::function<void(game::ESaveConflictResolution)> onChosen) override {
        conflict = {username, cloud, local, std::move(onChosen)};
    }

    bool loading = false;
    std::string error;
    std::vector<std::string> messages;
    std::optional<Conflict> conflict;
};

// The game data service on the local services of an empty data folder, with no record yet.
class GameDataTest : public ServicesTest {
protected:
    game::GameDataService gameData{preferences, services.analytics};
};

}  // namespace support
