#include "engine/core/application.h"
#include "engine/scene/registry.h"
#include "game/save/save_load_coordinator.h"

namespace app {

using namespace game;

// Carries out requested saves between runs, where a write cannot make a jump stutter, and forces one when the game
// goes to the background or quits.
class SaveLoadRunner : public Component {
public:
    void Construct(SaveLoadCoordinator& coordinator) { _coordinator = coordinator; }

private:
    void OnCreate() override;
    void OnAfterFrame() override { _coordinator->FlushPendingSave(); }

    Ref<SaveLoadCoordinator> _coordinator;
};

static const Registered<SaveLoadRunner> registered;

void SaveLoadRunner::OnCreate() {
    Application::OnPause().Subscribe(this, [this](bool paused) {
        if (paused) _coordinator->ForceSave();
    });
    Application::OnQuit().Subscribe(this, [this] { _coordinator->ForceSave(); });
}

}  // namespace app
