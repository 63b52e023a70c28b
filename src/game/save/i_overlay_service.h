#pragma once

#include <functional>
#include <string>

#include "game/save/save_types.h"

namespace game {

// The overlays, as start-up and the save flows use them. They stand above everything and survive a scene load.
class IOverlayService {
public:
    virtual ~IOverlayService() = default;

    virtual void ShowLoadingOverlay() = 0;
    // `onHidden` runs once the overlay is gone.
    virtual void HideLoadingOverlay(std::function<void()> onHidden) = 0;
    virtual bool IsLoadingOverlayHidden() const = 0;
    // The game cannot start: the loading overlay stays, with this text in the place of its bar.
    virtual void ShowLoadingError(const std::string& message) = 0;

    virtual void ShowMessageOverlay(const std::string& message) = 0;

    // `onChosen` runs exactly once; the player cannot leave without choosing.
    virtual void ShowSaveConflictOverlay(const std::string& username, const SaveDataSummary& cloud,
                                         const SaveDataSummary& local,
                                         std::function<void(ESaveConflictResolution)> onChosen) = 0;
};

}  // namespace game
