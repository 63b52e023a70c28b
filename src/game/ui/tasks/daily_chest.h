#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "game/data/designer_data.h"

namespace engine {
class Button;
class Canvas;
class Image;
}  // namespace engine

namespace game {

class IGameDataService;
class ITaskProgressService;
class TasksHubScreen;

// A chest on a completion bar: the bar unlocks it, and it pays its gems once.
class DailyChest : public Component {
public:
    static void Describe(Fields<DailyChest>& fields);
    void Construct(IGameDataService& gameData);

    float GetChestUnlockValue() const { return dailyChestData->unlockValue; }  // percent of the bar
    void ToggleChest(bool shown);
    void UnlockChest();
    void ResetChest();

private:
    enum class ELook { Locked, Claimable, Claimed };

    void OnCreate() override;
    Task AnimateIdle();
    void StopIdle();
    void SetChestParameters();
    void ToggleChestImage(ELook look);
    void SetGlow(float scale);
    void OnChestClicked();

    bool weeklyChest = false;
    Asset<DailyChestData> dailyChestData;
    Ref<Canvas> chestCanvas;
    Ref<Button> button;
    Ref<SceneObject> vfxTr;  // the glow
    Ref<Image> chestImage;
    Ref<Image> chestImageCell;
    Ref<Image> chestImageAnimated;
    Ref<Image> chestImageAnimatedCell;
    Ref<Image> markImage;
    Ref<Image> markImageCell;
    Ref<SceneObject> getImage;
    Ref<SceneObject> chestRect;
    Curve rotationCurve;  // the swing, in quarter turns

    ITaskProgressService* _progress = nullptr;
    Ref<TasksHubScreen> dailyTasksUI;
    Tween seq;
    bool canBeOpened = false;
    bool opened = false;
    bool toggle = false;  // its tab is on show
};

// The chests of one bar.
class DailyChests : public Component {
public:
    static void Describe(Fields<DailyChests>& fields);

    // Unlocks those that the bar has reached; a lower value locks none.
    void CheckChests(float percent);
    void ToggleChests(bool shown);
    void ResetChests();

private:
    std::vector<Ref<DailyChest>> chests;
};

}  // namespace game
