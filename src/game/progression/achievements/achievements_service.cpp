/*
 * Steps and completions arrive as events of the progress service, are matched to catalogue
 * definitions by type or by name, and are written to the active account's entry before they are
 * sent to the platform. Init has to come first, because it builds the lookups and subscribes the
 * handlers. An entry stays marked as unsynced until the platform confirms exactly what was sent,
 * and SyncAchievements sends the marked ones again at the next start. The handlers for bottles and
 * game modes do not touch the entries' progress but report through TrackStep.
 */
#include "game/progression/achievements/achievements_service.h"

#include "engine/core/names.h"
#include "game/data/achievements_progress_data.h"
#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_platform_services.h"
#include "game/data/i_static_data_service.h"
#include "game/data/lists.h"
#include "game/data/settings_static_data.h"
#include "game/data/text.h"
#include "game/progression/achievements/achievements_static_data.h"

namespace game {
namespace {

// What the skins cost back then, by their place among those for sale. It does not follow the shop's prices.
int FormerPrice(int place) {
    // Places count from 0: 0 to 17 cost 1000, 18 to 26 cost 1500, and later ones add nothing.
    if (place < 18) return 1000;
    return place < 27 ? 1500 : 0;
}

int GemsSpentOn(const std::vector<std::string>& unlockedSkins, const BottlesSettings& catalogue) {
    int gems = 0;
    int place = 0;
    for (const BottleData& skin : catalogue.GetAllBottleForMoney()) {
        // Skipped before the place advances, so these entries do not shift the prices of the skins
        // after them.
        if (!skin.bottleTemplate || skin.bottleType == EBottleType::BottleDefault) continue;
        // The place advances for skins the player does not own too, since the price depends on the
        // position in the catalogue. Owning only those at places 0 and 18 gives 1000 + 1500 =
        // 2500. An Instagram skin takes a place but adds no gems.
        const int price = FormerPrice(place++);
        if (!skin.isInstagram && Contains(unlockedSkins, std::string(EnumName(skin.bottleType)))) gems += price;
    }
    return gems;
}

// The answer comes later, when the entry may have moved on and the scene or the record may have been replaced.
SuccessCallback Confirmation(IAchievementProgressService& progress, std::string userId, AchievementEntry sent) {
    // The user id and the entry are held as copies and looked up again on the answer; only the
    // progress service is held by reference, so it must outlive the request.
    return [&progress, userId = std::move(userId), sent = std::move(sent)](bool success) {
        if (!success) return;
        AchievementEntry& entry = progress.ProgressData().GetAccountProgress(userId).GetAchievementEntry(sent.Id);
        // If 3 steps were sent and the entry has since reached 4, it stays unsynced, so the fourth
        // step is still sent later.
        if (entry.Progress == sent.Progress && entry.IsUnlocked == sent.IsUnlocked) entry.ClearUnsyncedChanges();
    };
}

}  // namespace

AchievementsService::AchievementsService(IStaticDataService& staticDataService, IGameDataService& gameDataService,
                                         IPlatformAuthService& platformAuthService,
                                         IPlatformAchievementsService& platformAchievementsService)
    : _staticDataService(staticDataService),
      _gameDataService(gameDataService),
      _platformAuthService(platformAuthService),
      _platformAchievementsService(platformAchievementsService) {}

void AchievementsService::Init() {
    // A second run would subscribe the handlers again and list the definitions twice by type and
    // by name.
    if (std::exchange(_isInitialized, true)) return;
    BuildAchievementsLookup();
    Progress().AchievementStep.Subscribe(this, &AchievementsService::AchievementStep);
    Progress().AchievementCompletedByName.Subscribe(this, &AchievementsService::CompleteAchievementByName);
    _gameDataService.BottleService().OnCurrentBottleChanged.Subscribe(this,
                                                                      &AchievementsService::OnCurrentBottleChanged);
    _gameDataService.GameModesService().OnGameModeUnlocked.Subscribe(this, &AchievementsService::OnGameModeUnlocked);

    // Counts the starts 0, 1, 2 and then stops, so the number is not saved again at every later
    // start.
    if (const int starts = Progress().FirstAchievementLogin(); starts < VisibleAchievementsLoginValue)
        Progress().SetFirstAchievementLogin(starts + 1);
    SyncAchievements();
}

void AchievementsService::BuildAchievementsLookup() {
    const AchievementsStaticData* catalogue = _staticDataService.AchievementsStaticData();
    if (!catalogue) return;
    for (const AchievementsValue& each : catalogue->AchievementsValues()) {
        // Without an id there is no key to store progress under.
        if (IsBlank(each.Id())) continue;
        // The maps point into the catalogue's own vector, which must stay unchanged while they are
        // in use. For a repeated id the first definition is kept here, while the lists below take
        // both.
        _achievementsById.try_emplace(each.Id(), &each);
        _achievementsByType[each.achievementsType].push_back(&each);
        if (!IsBlank(each.achievementName)) _achievementsByName[LowerCase(each.achievementName)].push_back(&each);
    }
}

void AchievementsService::AchievementStep(AchievementsType achievementsType, int count) {
    if (count <= 0) return;
    // For a type without definitions the lookup adds an empty list, and nothing happens.
    for (const AchievementsValue* each : _achievementsByType[achievementsType]) {
        if (count == kCompleteAllSteps)
            Complete(*each);
        else
            IncrementAchievementProgress(*each, count);
    }
}

void AchievementsService::CompleteAchievementByName(const std::string& achievementName) {
    if (IsBlank(achievementName)) return;
    // The keys were stored in lower case, so the name matches whatever its case. Definitions may
    // share a name, and then all of them are completed.
    const Definitions named = ValueOrDefault(_achievementsByName, LowerCase(achievementName));
    if (named.empty()) Log::Warning("Achievement with name '{}' was not found in settings.", achievementName);
    for (const AchievementsValue* each : named) Complete(*each);
}

void AchievementsService::Complete(const AchievementsValue& achievementValue) {
    AccountAchievementsProgress* const account = ActiveAccount();
    if (!account) return;
    AchievementEntry& entry = account->GetAchievementEntry(achievementValue.Id());
    const int target = achievementValue.Target();
    // Either condition is enough: an entry unlocked at 5 steps is filled up again when its target
    // has become 10.
    if (entry.Progress < target || !entry.IsUnlocked) entry.AddProgress(kCompleteAllSteps, target);
    // Sent even when nothing was added, so completing it again also repeats a send that was not
    // confirmed.
    SyncAchievementProgress(achievementValue, entry);
}

void AchievementsService::IncrementAchievementProgress(const AchievementsValue& achievementValue, int steps) {
    AccountAchievementsProgress* const account = ActiveAccount();
    if (!account) return;
    AchievementEntry& entry = account->GetAchievementEntry(achievementValue.Id());
    entry.AddProgress(steps, achievementValue.Target());
    Log::Info("<color=yellow> TrackStep Achievement with name '{0}'; count = '{1}' </color>",
              achievementValue.achievementName, steps);
    // The step is already in the entry by now. Signed out, this call sends nothing and the entry
    // waits for SyncAchievements.
    SyncAchievementProgress(achievementValue, entry);
}

void AchievementsService::OnCurrentBottleChanged(EBottleType bottleType) {
    // Stricter than ActiveAccount, which would fall back on the last account: skins used while
    // signed out do not count.
    if (!_platformAuthService.IsAuthenticated() || _gameDataService.BottleService().IsBottlePremium(bottleType)) return;
    AccountAchievementsProgress* const account = ActiveAccount();
    // The skin is registered per account before any step is tracked, and a refusal ends it here,
    // so switching back and forth earns no further steps.
    if (!account || !account->TryRegisterUsedSkin(bottleType)) return;
    Progress().TrackStep(AchievementsType::CollectSkins, 1);
    // The default bottle counts as collected but not as unlocked: it gives one step, any other
    // skin that gets here two.
    if (bottleType != EBottleType::BottleDefault) Progress().TrackStep(AchievementsType::UnlockSkin, 1);
}

void AchievementsService::OnGameModeUnlocked(GameMode gameMode) {
    if (gameMode == GameMode::Challenge) Progress().TrackStep(AchievementsType::UnlockChallenges, 1);
    if (gameMode == GameMode::TowerJump) Progress().TrackStep(AchievementsType::UnlockTowerJumpMode, 1);
}

void AchievementsService::SyncAchievements() {
    // ActiveAccount alone would also return the last account while signed out, when nothing can be
    // sent.
    const AccountAchievementsProgress* account = IsSignedInWithId() ? ActiveAccount() : nullptr;
    if (!account) return;
    for (const AchievementEntry& entry : account->Achievements) {
        const AchievementsValue* definition = ValueOrDefault(_achievementsById, entry.Id);
        // An entry whose definition is no longer in the catalogue is passed over and keeps its
        // mark.
        if (entry.HasUnsyncedChanges && definition) SyncAchievementProgress(*definition, entry);
    }
}

void AchievementsService::SyncAchievementProgress(const AchievementsValue& achievementValue,
                                                  const AchievementEntry& achievementEntry) {
    if (!IsSignedInWithId() || !achievementValue.IsOnPlatform()) return;
    const std::string& code = achievementValue.gameServicesCode;
    // Copies the entry as it is sent, so the answer can be compared with what the entry holds by
    // then.
    const SuccessCallback confirm = Confirmation(Progress(), _platformAuthService.GetUserId(), achievementEntry);
    // An achievement of a single step has no partial progress to report, so it is sent only once
    // unlocked.
    if (!achievementValue.IsIncremental()) {
        if (achievementEntry.IsUnlocked) _platformAchievementsService.UnlockAchievement(code, confirm);
    } else if (achievementEntry.Progress > 0) {
        // Sends the entry's total and not the steps just added, so sending 3 of 10 twice still
        // means 3.
        _platformAchievementsService.UpdateAchievementProgress(code, achievementEntry.Progress,
                                                               achievementValue.Target(), confirm);
    }
}

void AchievementsService::ShowAhievements() {
    if (_platformAuthService.IsAuthenticated()) _platformAchievementsService.ShowAchievementsUI();
}

void AchievementsService::ApplySpendCoinsMigrationFromUnlockedSkins() {
    AccountAchievementsProgress* const account = ActiveAccount();
    const SettingsStaticData* settings = _staticDataService.SettingsStaticData();
    // The flag is set last, once account and settings are both there; a call that comes too early
    // leaves the migration open for a later one. It is set even if no gems are found.
    if (!account || !settings || std::exchange(account->SpendCoinsMigrationApplied, true)) return;
    const int gems = GemsSpentOn(_gameDataService.BottleService().UnlockedBottles(), settings->BottlesSettings());
    // The division is between whole numbers, so gems short of a full step are dropped.
    if (gems > 0) Progress().TrackStep(AchievementsType::SpendCoins, gems / CurrencyAchievementStepDivider);
}

void AchievementsService::TriggerAchievementTypeForDebug(AchievementsType achievementsType, int count) {
    // Takes the same way in as real steps, through the progress service.
    Progress().TrackStep(achievementsType, count);
}

void AchievementsService::CompleteAchievementByNameForDebug(const std::string& achievementName) {
    Progress().CompleteByName(achievementName);
}

int AchievementsService::GetTrackedAccountsCountForDebug() const {
    return static_cast<int>(Progress().ProgressData().AccountsProgress.size());
}

bool AchievementsService::IsSignedInWithId() const {
    // The id is the key of the account's progress, so being authenticated without one is not
    // enough.
    return _platformAuthService.IsAuthenticated() && !IsBlank(_platformAuthService.GetUserId());
}

AccountAchievementsProgress* AchievementsService::ActiveAccount() const {
    // Signed out, progress goes on under the id of the last account.
    const std::string userId = IsSignedInWithId() ? _platformAuthService.GetUserId() : Progress().LastPlatformUserId();
    if (!Progress().HasEverAuthenticatedWithPlatform() || IsBlank(userId)) return nullptr;
    return &Progress().ProgressData().GetAccountProgress(userId);
}

IAchievementProgressService& AchievementsService::Progress() const {
    return _gameDataService.AchievementService();
}

}  // namespace game
