#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IGameDataService;
class LevelProgressControl;
class RunContext;

// The numbers at both ends of the progress bar.
class LevelProgressUI : public Component {
public:
    static void Describe(Fields<LevelProgressUI>& fields);
    void Construct(IGameDataService& gameData, RunContext& run);

    void LevelStart();

private:
    void OnFirstFrame() override { LevelStart(); }

    Ref<Text> labelA;
    Ref<Text> labelB;
    Ref<Image> towerJumpIcon;  // covers labelB

    IGameDataService* _gameDataService = nullptr;
    RunContext* _run = nullptr;
};

// Fills the progress bar as the bottle nears the finish.
class LevelProgressFiller : public Component {
public:
    static void Describe(Fields<LevelProgressFiller>& fields);
    void Construct(LevelProgressControl& progress) { _levelProgressControl = &progress; }

    void UpdateProgress();

private:
    void OnEnable() override { UpdateProgress(); }
    void OnFrame() override { UpdateProgress(); }

    Ref<Image> levelProgress;
    LevelProgressControl* _levelProgressControl = nullptr;
};

}  // namespace game
