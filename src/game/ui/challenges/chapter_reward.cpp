/*
 * Shows the prize drawn for a chapter and unlocks the skin if there is one. SetRewardParameters
 * resets the panel, fills in gems, a skin or both, then opens it. Gems that were part of the draw
 * are paid by ChallengesScreen; from here they are requested only when they replace a missing
 * skin.
 */
#include "game/ui/challenges/chapter_reward.h"

#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/bottles_settings.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_static_data_service.h"
#include "game/data/settings_static_data.h"
#include "game/ui/challenges/challenges_screen.h"
#include "game/ui/framework/bottle_view.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/prize_skin.h"

namespace game {

static const Registered<ChapterReward> registered;

void ChapterReward::Describe(Fields<ChapterReward>& fields) {
    fields.Add("root", &ChapterReward::root)
        .Add("gemRewardText", &ChapterReward::gemRewardText)
        .Add("bottleRoot", &ChapterReward::bottleRoot)
        .Add("bottleRewardText", &ChapterReward::bottleRewardText)
        .Add("closeBtn", &ChapterReward::closeBtn);
}

void ChapterReward::Construct(IGameDataService& gameData, IStaticDataService& staticData) {
    _bottles = &gameData.BottleService();
    _staticDataService = &staticData;
}

void ChapterReward::OnCreate() {
    // The panel has to sit below a ChallengesScreen in the scene, since the gem fallback calls it.
    challengesUI = Object().FindInParents<ChallengesScreen>();
    closeBtn->OnClick.Subscribe(this, [this] { Toggle(false); });
}

void ChapterReward::SetRewardParameters(int gemReward, EChapterPrize randomReward) {
    // The panel is reused, so the parts of the previous prize are cleared first; otherwise an old
    // skin could stand beside a gems-only prize.
    bottleRoot->Clear();
    bottleRewardText->SetActive(false);
    gemRewardText->Object().SetActive(false);
    Log::Info("randomReward: {}", static_cast<int>(randomReward));
    if (randomReward != EChapterPrize::Skin) ShowGems(gemReward);
    if (randomReward != EChapterPrize::Gems) RandomSkinReward(gemReward, randomReward == EChapterPrize::Skin);
    Toggle(true);
}

void ChapterReward::ShowGems(int gems) {
    gemRewardText->SetText(FormatReward(gems));
    gemRewardText->Object().SetActive(true);
}

// The flag is true for a Skin draw only. With GemsAndSkin and no skin left, the gems are already
// shown and paid, so a fallback there would turn 50 gems into 100.
void ChapterReward::RandomSkinReward(int reward, bool onlyBottle) {
    if (const BottleData* skin = GetAvailableSkinReward()) {
        bottleRoot->SetBottle(skin->bottleType);
        bottleRewardText->SetActive(true);
        _bottles->SetIsUnlockedBottle(skin->bottleType, true, "common", "challenge_chapter_reward");
    } else if (onlyBottle) {
        ShowGems(reward);
        challengesUI->GemReward(reward);
    }
}

const BottleData* ChapterReward::GetAvailableSkinReward() const {
    return DrawPrizeSkin(_staticDataService->SettingsStaticData()->BottlesSettings(),
                         [this](EBottleType type) { return _bottles->IsBottleUnlocked(type); });
}

}  // namespace game
