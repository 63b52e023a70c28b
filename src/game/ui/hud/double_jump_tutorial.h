#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace game {

class GameManager;

// The hand over the frozen bottle that asks for a second tap in the air.
class DoubleJumpTutorial : public Component {
public:
    static void Describe(Fields<DoubleJumpTutorial>& fields);
    static inline Event<bool> ShowDoubleJumpTutorial;

    void Construct(GameManager& gameManager);

private:
    void OnCreate() override;
    void OnEnable() override { ShowDoubleJumpTutorial.Subscribe(this, &DoubleJumpTutorial::ToggleTutorial); }
    void OnDisable() override { ShowDoubleJumpTutorial.Unsubscribe(this); }
    void ToggleTutorial(bool show);
    void PlaceOverBottle();

    Ref<SceneObject> rectTransform;  // its parent's origin is the screen's bottom-left corner
    Ref<SceneObject> dimMaskObj;     // optional
    Ref<SceneObject> handObj;        // optional
    Ref<SceneObject> handRect;

    Ref<GameManager> _gameManager;
};

}  // namespace game
