#pragma once

#include "engine/scene/assets.h"
#include "engine/ui/button.h"
#include "game/data/designer_data.h"

namespace engine {
class Text;
}

namespace platform {
class IPreferences;
}

namespace game {

class GameManager;
class GameModesScreen;
class IGameDataService;

// The endless record, in metres, that opens tower jump. Remote configuration may change it.
int TowerJumpUnlockDistance(const platform::IPreferences& preferences);

// The tile of a game mode. Its template has the locked look, which it loses once the endless record is long enough.
class GameModeItem : public Component {
public:
    static void Describe(Fields<GameModeItem>& fields);
    void Construct(GameManager& gameManager, IGameDataService& gameData, platform::IPreferences& preferences);

    void CheckIsUnlocked();

protected:
    virtual void OnPlayBtnClicked();

private:
    void OnCreate() override;
    void UnlockGameMode();

    Asset<const GameModeData> gameModeData;
    int unlockDistance = 100;  // metres; that of tower jump comes from the preferences
    Ref<Image> backImage;
    Ref<Image> gameModeImage;
    Ref<Text> unlockLevelText;
    Ref<SceneObject> lockImage;
    Color unlockedColor;
    Ref<Button> playBtn;

    Ref<GameManager> _gameManager;
    IGameDataService* _gameDataService = nullptr;
    platform::IPreferences* _preferences = nullptr;
};

// Opens the list of levels; nothing is prepared until one of them is chosen.
class TowerJumpModeItem : public GameModeItem {
public:
    static void Describe(Fields<TowerJumpModeItem>& fields);

private:
    void OnPlayBtnClicked() override;

    Ref<GameModesScreen> _gameModesUI;
};

}  // namespace game
