#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/prelude.h"

namespace game {

class BottleView;
struct BottleData;
struct WeeklyReward;

// Shows a prize skin, or hides the view when there is none. Gives the model.
SceneObject* ShowPrizeBottle(BottleView& view, const BottleData* prize);

// The panel that tells what last week has paid.
class LeaderboardReward : public Component {
public:
    static void Describe(Fields<LeaderboardReward>& fields);
    void SetRewardParameters(const WeeklyReward& reward, const std::string& nickname);

private:
    void SetPlace(int place);
    void SetGemSprite(int place);

    Ref<Text> playerPosition;
    Ref<Text> playerNickname;
    Ref<Text> playerDistance;
    Ref<Text> gemRewardText;
    Color yellowTextColor;
    Color blueTextColor;  // on a medal
    Ref<BottleView> bottleModerTr;
    Ref<SceneObject> bottleReward;
    Ref<Image> positionImage;
    std::array<Sprite, 3> positionSprites;
    Ref<Image> gemImage;
    std::array<Sprite, 3> gemSprites;  // the largest heap first
};

}  // namespace game
