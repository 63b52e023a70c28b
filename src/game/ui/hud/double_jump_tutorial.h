#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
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
    void KeepHintOnScreen(Vec2 bottle);

    Ref<SceneObject> rectTransform;  // its parent's origin is the screen's bottom-left corner
    Ref<SceneObject> dimMaskObj;     // optional
    Ref<SceneObject> handObj;        // optional
    Ref<SceneObject> handRect;
    Ref<RectTransform> hintText;  // optional: its line, placed from the bottle

    std::optional<Vec2> _hintAbove;  // where the template puts the line: above the bottle

    Ref<GameManager> _gameManager;
};

}  // namespace game
