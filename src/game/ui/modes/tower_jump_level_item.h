#pragma once

#include "engine/scene/assets.h"
#include "engine/ui/button.h"
#include "game/data/designer_data.h"

namespace engine {
class Text;
}

namespace game {

class GameManager;
class GameModesScreen;
class IGameDataService;

// One star of a level's result.
class StarItem : public Component {
public:
    static void Describe(Fields<StarItem>& fields);

    void EnableStar() { Show(starOnSprite, Color()); }
    void DisableStar() { Show(starOffSprite, starOffColor); }

private:
    void Show(const Sprite& sprite, Color color);

    Ref<Image> starImage;
    Sprite starOnSprite;
    Sprite starOffSprite;
    Color starOffColor;
};

// A level's result as a row of stars.
class StarItems : public Component {
public:
    static void Describe(Fields<StarItems>& fields);
    void UpdateStars(int count);

private:
    std::vector<Ref<StarItem>> stars;
};

// The tile of a tower-jump level. Its template has the locked look; a star on the level before unlocks it.
class TowerJumpLevelItem : public Component {
public:
    static void Describe(Fields<TowerJumpLevelItem>& fields);
    void Construct(GameManager& gameManager, IGameDataService& gameData);
    void Init(GameModesScreen& screen, Asset<const TowerJumpData> level);

    void SetParameters(int index);  // from 1
    bool IsUnlocked() const { return isUnlocked; }
    void PlayBtnAnimation();

private:
    void CheckIsUnlocked();
    void UnlockLevel();
    void OnPlayBtnClicked();

    Ref<Text> levelText;
    Ref<SceneObject> playBtnRect;
    Ref<Image> backgroundImage;
    Ref<Image> lockImage;
    Ref<Image> playBtnImage;
    Ref<SceneObject> starsObj;
    Ref<Button> playBtn;
    Ref<StarItems> stars;
    Color unlockedLevelColor;
    Color unlockedLevelBtnColor;

    Ref<GameManager> _gameManager;
    IGameDataService* _gameDataService = nullptr;
    Ref<GameModesScreen> gameModesUI;
    Asset<const TowerJumpData> towerJumpData;
    int levelIndex = 0;
    bool isUnlocked = false;
};

}  // namespace game
