#pragma once

#include "game/ui/overlays/base_overlay.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// Covers start-up and reloads. Its bar follows no real progress: it creeps, and fills up before it goes.
class LoadingOverlay : public BaseOverlay {
public:
    static void Describe(Fields<LoadingOverlay>& fields);

    void Show() override;
    void Hide() override;
    // In the place of the bar.
    void ShowError(std::string message);

private:
    Task SimulateProgress();
    Task CompleteProgress();

    Ref<Image> _fillImage;
    Ref<SceneObject> _bar;
    Ref<Text> _errorText;

    Routine _progressRoutine;
};

}  // namespace game
