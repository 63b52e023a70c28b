/*
 * Fills the panel for a paid week: place, name, distance, gems and, if there is one, a bottle.
 * SetRewardParameters first turns the place into a number from 1 up, on which the choice of medal
 * and gem sprite then rests. ShowPrizeBottle stands apart from the class, as the leaderboard
 * screen uses it for its preview too.
 */
#include "game/ui/leaderboard/leaderboard_reward.h"

#include "engine/scene/registry.h"
#include "game/data/bottles_settings.h"
#include "game/data/saturate.h"
#include "game/ui/framework/bottle_view.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/leaderboard/leaderboard_simulation.h"
#include "game/ui/leaderboard/weekly_cycle.h"

namespace game {

static const Registered<LeaderboardReward> registered;

SceneObject* ShowPrizeBottle(BottleView& view, const BottleData* prize) {
    // Clearing comes first, so that a null prize leaves no old model behind in the hidden view.
    view.Clear();
    view.Object().SetActive(prize != nullptr);
    if (!prize) return nullptr;
    SceneObject& model = view.SetBottle(prize->bottleType);
    if (SceneObject* sand = model.FindChild("SandTop")) sand->SetActive(false);
    return &model;
}

void LeaderboardReward::Describe(Fields<LeaderboardReward>& fields) {
    fields.Add("playerPosition", &LeaderboardReward::playerPosition)
        .Add("playerNickname", &LeaderboardReward::playerNickname)
        .Add("playerDistance", &LeaderboardReward::playerDistance)
        .Add("gemRewardText", &LeaderboardReward::gemRewardText)
        .Add("yellowTextColor", &LeaderboardReward::yellowTextColor)
        .Add("blueTextColor", &LeaderboardReward::blueTextColor)
        .Add("bottleModerTr", &LeaderboardReward::bottleModerTr)
        .Add("bottleReward", &LeaderboardReward::bottleReward)
        .Add("positionImage", &LeaderboardReward::positionImage)
        .Add("positionSprites", &LeaderboardReward::positionSprites)
        .Add("gemImage", &LeaderboardReward::gemImage)
        .Add("gemSprites", &LeaderboardReward::gemSprites);
}

void LeaderboardReward::SetRewardParameters(const WeeklyReward& reward, const std::string& nickname) {
    // A place of 0 becomes 11, which has no medal and takes the last gem sprite.
    const int place = reward.place > 0 ? reward.place : LeaderboardSimulation::kUnlistedPlace;
    SetPlace(place);
    SetGemSprite(place);
    playerNickname->SetText(nickname);
    playerDistance->SetText(fmt::format("{}m", TruncateToInt(reward.distance)));
    gemRewardText->SetText(FormatReward(reward.gems));
    bottleReward->SetActive(ShowPrizeBottle(*bottleModerTr, reward.bottle) != nullptr);
}

void LeaderboardReward::SetPlace(int place) {
    // Three sprites give medals to places 1 to 3, and place 3 takes index 2. A place below 1 would
    // index before the array.
    const bool hasMedal = place <= std::ssize(positionSprites);
    playerPosition->SetText(fmt::format("{}.", place));
    playerPosition->SetColor(hasMedal ? blueTextColor : yellowTextColor);
    positionImage->Object().SetActive(hasMedal);
    if (hasMedal) positionImage->SetSprite(positionSprites[place - 1]);
}

void LeaderboardReward::SetGemSprite(int place) {
    // Places 1 to 3 take sprite 0, 4 to 7 sprite 1, and the rest, 11 included, sprite 2.
    gemImage->SetSprite(gemSprites[place <= 3 ? 0 : place <= 7 ? 1 : 2]);
}

}  // namespace game
