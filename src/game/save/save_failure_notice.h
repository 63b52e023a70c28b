#pragma once

#include <optional>

#include "engine/core/task.h"
#include "platform/preferences.h"

namespace game {

class IOverlayService;

// Tells the player that his progress is not being stored, and why: once for each stretch of failed saves. The store
// itself keeps what it could not write and tries again with every save.
class SaveFailureNotice : public engine::Owner {
public:
    SaveFailureNotice(platform::IPreferences& preferences, IOverlayService& overlays);

private:
    void OnSaved(std::optional<platform::ESaveProblem> problem);

    IOverlayService& _overlays;
    bool _told = false;
};

}  // namespace game
