/*
 * Shows the reward chests along a completion bar and pays each one out once. The bar calls
 * CheckChests with its percentage, which unlocks the chests it has reached, and a click then
 * claims the chest through the progress service. That service holds the lasting record of claims;
 * opened is a copy that SetChestParameters reads again before it matters. canBeOpened and toggle
 * live only in the component, and the glow needs both of them as well as an unclaimed chest.
 */
#include "game/ui/tasks/daily_chest.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/ui/tasks/tasks_hub_screen.h"

namespace game {
namespace {

const Registered<DailyChest, DailyChests> registered;

constexpr float kGlowScale = 0.5f;
constexpr float kDailyGlowSeconds = 0.4f;
constexpr float kWeeklyGlowSeconds = 0.3f;
constexpr float kIdleDelay = 0.75f;
constexpr std::string_view kAnimatedLookVersion = "1.6.0";

}  // namespace

void DailyChest::Describe(Fields<DailyChest>& fields) {
    fields.Add("weeklyChest", &DailyChest::weeklyChest)
        .Add("dailyChestData", &DailyChest::dailyChestData)
        .Add("chestCanvas", &DailyChest::chestCanvas)
        .Add("button", &DailyChest::button)
        .Add("vfxTr", &DailyChest::vfxTr)
        .Add("chestImage", &DailyChest::chestImage)
        .Add("chestImageCell", &DailyChest::chestImageCell)
        .Add("chestImageAnimated", &DailyChest::chestImageAnimated)
        .Add("chestImageAnimatedCell", &DailyChest::chestImageAnimatedCell)
        .Add("markImage", &DailyChest::markImage)
        .Add("markImageCell", &DailyChest::markImageCell)
        .Add("getImage", &DailyChest::getImage)
        .Add("chestRect", &DailyChest::chestRect)
        .Add("rotationCurve", &DailyChest::rotationCurve);
}

void DailyChest::Construct(IGameDataService& gameData) {
    _progress = &gameData.TaskProgressService();
}

void DailyChest::OnCreate() {
    dailyTasksUI = Object().FindInParents<TasksHubScreen>();
    button->OnClick.Subscribe(this, &DailyChest::OnChestClicked);
    SetChestParameters();
    Start(AnimateIdle());
}

Task DailyChest::AnimateIdle() {
    co_await Seconds(kIdleDelay);
    // Grows to 1.1 in half a second, then swings for one second, and yoyo plays it back and forth
    // until StopIdle kills it.
    seq = Sequence(this)
              .Append(TweenScale(this, chestRect, 1.1f, 0.5f))
              .Append(TweenSpin(this, chestRect, {0, 0, 90}, 1).SetEase(rotationCurve))
              .LoopForever(ELoop::Yoyo);
}

void DailyChest::StopIdle() {
    seq.Kill();
    // Killing the sequence leaves the chest wherever the swing had brought it, so scale and
    // rotation are put back by hand.
    chestRect->SetLocalScale(Vec3(1));
    chestRect->SetLocalRotation(kNoRotation);
}

void DailyChest::SetChestParameters() {
    const int id = dailyChestData->chestId;
    opened = weeklyChest ? _progress->IsWeeklyChestClaimed(id) : _progress->IsDailyChestClaimed(id);
    // Only the claimed look is set here. An unclaimed chest keeps its images, and the caller picks
    // Locked or Claimable.
    if (opened) ToggleChestImage(ELook::Claimed);
}

void DailyChest::ToggleChestImage(ELook look) {
    const bool claimed = look == ELook::Claimed;
    // The version text must match exactly; under any other, a claimable chest keeps the plain
    // images.
    const bool animated = look == ELook::Claimable && Application::VersionText() == kAnimatedLookVersion;
    for (const Ref<Image>& image : {chestImage, chestImageCell}) image->SetEnabled(!claimed && !animated);
    for (const Ref<Image>& image : {chestImageAnimated, chestImageAnimatedCell}) image->SetEnabled(animated);
    for (const Ref<Image>& image : {markImage, markImageCell}) image->SetEnabled(claimed);
    getImage->SetActive(look == ELook::Claimable);
}

void DailyChest::SetGlow(float scale) {
    // A growth tween still running would overwrite the scale set below.
    KillTweens(vfxTr);
    vfxTr->SetLocalScale(Vec3(scale));
}

void DailyChest::ToggleChest(bool shown) {
    SetChestParameters();
    toggle = shown;
    chestCanvas->SetEnabled(shown);
    // Restores the glow of a chest that was unlocked while its tab was hidden, as UnlockChest does
    // not start it then.
    const bool beckons = shown && canBeOpened && !opened;
    SetGlow(beckons ? kGlowScale : 0);
    if (beckons) ToggleChestImage(ELook::Claimable);
}

// Runs again at each CheckChests for chests already reached, so it must stay repeatable. A claimed
// chest stops swinging too, but gets no glow.
void DailyChest::UnlockChest() {
    canBeOpened = true;
    SetChestParameters();
    StopIdle();
    if (opened) return;
    if (toggle) TweenScale(this, vfxTr, kGlowScale, weeklyChest ? kWeeklyGlowSeconds : kDailyGlowSeconds);
    ToggleChestImage(ELook::Claimable);
}

void DailyChest::ResetChest() {
    canBeOpened = false;
    // Clears only the local copy. The next SetChestParameters reads the service again, so the
    // claim must be gone there as well for the chest to stay unclaimed.
    opened = false;
    ToggleChestImage(ELook::Locked);
    SetGlow(0);
}

void DailyChest::OnChestClicked() {
    if (opened || !canBeOpened) return;
    const int id = dailyChestData->chestId;
    const bool isFirstClaim = weeklyChest ? _progress->WeeklyChestClaimed(id) : _progress->DailyChestClaimed(id);
    // Read back after the claim, so the chest shows its mark even when the service reports that it
    // was claimed before and no reward follows.
    SetChestParameters();
    if (!isFirstClaim) return;
    SetGlow(0);
    Audio::Play("daily_chest");
    // Weekly chests do not count towards the openDailyChests task.
    if (!weeklyChest) _progress->UpdateDailyTaskProgression(ETaskType::openDailyChests, 1);
    dailyTasksUI->ChestOpened(dailyChestData->reward);
}

void DailyChests::Describe(Fields<DailyChests>& fields) {
    fields.Add("chests", &DailyChests::chests);
}

void DailyChests::CheckChests(float percent) {
    // At 60 percent, chests with unlock values of 20, 40 and 60 all open, since the comparison
    // includes equality.
    for (const Ref<DailyChest>& chest : chests)
        if (chest->GetChestUnlockValue() <= percent) chest->UnlockChest();
}

void DailyChests::ToggleChests(bool shown) {
    for (const Ref<DailyChest>& chest : chests) chest->ToggleChest(shown);
}

void DailyChests::ResetChests() {
    for (const Ref<DailyChest>& chest : chests) chest->ResetChest();
}

}  // namespace game
