#include "engine/core/application.h"
#include "engine/scene/registry.h"
#include "game/play/flow/game_play_control.h"
#include "game/save/save_load_coordinator.h"

namespace app {

using namespace game;

// Carries out requested saves between runs, where a write cannot make a jump stutter, and forces one when the game
// goes to the background or quits.
class SaveLoadRunner : public Component {
public:
    void Construct(SaveLoadCoordinator& coordinator, GamePlayControl& gamePlay);

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    Ref<SaveLoadCoordinator> _coordinator;
    Ref<GamePlayControl> _gamePlay;
};

static const Registered<SaveLoadRunner> registered;

void SaveLoadRunner::Construct(SaveLoadCoordinator& coordinator, GamePlayControl& gamePlay) {
    _coordinator = coordinator;
    _gamePlay = gamePlay;
}

void SaveLoadRunner::OnAfterFrame() {
    if (_gamePlay->CurrentState() != GamePlayControl::State::Run) _coordinator->FlushPendingSave();
}

void SaveLoadRunner::OnCreate() {
    Application::OnPause().Subscribe(this, [this](bool paused) {
        if (paused) _coordinator->ForceSave();
    });
    Application::OnQuit().Subscribe(this, [this] { _coordinator->ForceSave(); });
}

}  // namespace app
