#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class BottleView;
class ChallengesScreen;
class IBottleProgressService;
class IGameDataService;
class IStaticDataService;
struct BottleData;

// What a chapter's prize turns out to be; each is as likely as the others.
enum class EChapterPrize { Gems, Skin, GemsAndSkin };

// The panel that shows a chapter's prize. It hands out the skin, or gems in its place when none is left.
class ChapterReward : public Component {
public:
    static void Describe(Fields<ChapterReward>& fields);
    void Construct(IGameDataService& gameData, IStaticDataService& staticData);

    void SetRewardParameters(int gemReward, EChapterPrize randomReward);
    void Toggle(bool toggle) { root->SetActive(toggle); }

private:
    void OnCreate() override;
    void ShowGems(int gems);
    void RandomSkinReward(int reward, bool onlyBottle);
    const BottleData* GetAvailableSkinReward() const;

    Ref<SceneObject> root;
    Ref<Text> gemRewardText;
    Ref<BottleView> bottleRoot;
    Ref<SceneObject> bottleRewardText;
    Ref<Button> closeBtn;

    Ref<ChallengesScreen> challengesUI;
    IBottleProgressService* _bottles = nullptr;
    IStaticDataService* _staticDataService = nullptr;
};

}  // namespace game
