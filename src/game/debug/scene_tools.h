#pragma once

#include "engine/scene/component.h"
#include "game/data/challenge_data.h"

namespace engine {
class RigidBody;
class Text;
}  // namespace engine

// Small helpers that a developer puts into a scene.
namespace game {

class BottleControl;
class GameManager;

// A body's spin, its clockwise angle and its vertical speed.
class RigidBodyInfoUI : public Component {
public:
    static void Describe(Fields<RigidBodyInfoUI>& fields);
    void Construct(BottleControl& bottle);

private:
    void OnFrame() override;

    Ref<Text> label;
    Ref<RigidBody> body;  // the bottle's unless set
    Ref<BottleControl> _bottle;
};

// Switches the log off for the rest of the process.
class DebugManager : public Component {
    void OnCreate() override;
};

// The S key starts a fixed challenge.
class ChallengesManager : public Component {
public:
    static void Describe(Fields<ChallengesManager>& fields);
    void Construct(GameManager& gameManager);

private:
    void OnFrame() override;

    ChallengeData roomTemplate;
    Ref<GameManager> _gameManager;
};

// Logs how high on the screen it is, every frame.
class Testerino : public Component {
    void OnFrame() override;
};

}  // namespace game
