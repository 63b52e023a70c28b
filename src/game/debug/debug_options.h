/*
 * Declares the owner of the debug options, which fills the registry once in its constructor and
 * then serves the closures it left there. The static references let other code find the options
 * and let a scene plug in its game service without holding an instance. The state kept here, the
 * chosen achievement and the infinite health flag, therefore lasts from one scene to the next.
 */
#pragma once

#include "game/data/debug_hooks.h"
#include "game/debug/debug_options_game_service.h"

namespace platform {
class IAdsSdk;
class IGameServices;
class IPreferences;
class ISocialSdk;
}  // namespace platform

namespace game {

class DebugOptionRegistry;
class RunContext;

// The developers' options. They outlive the game scene, and reach it through its DebugOptionsGameService.
class DebugOptions : public DebugHooks, public Tracked {
public:
    // The values count from zero and serve as indexes into kAchievementNames, so an entry added,
    // removed or moved here needs the same change there.
    enum class AchievementCheatSelection {
        FirstSteps,
        WarmingUp,
        InTheGroove,
        FlipPro,
        FlipMaster,
        FlipGuru,
        NewBest,
        TopContender,
        RunnerUp,
        Champion,
        ShinyStart,
        GemHunter,
        TreasureKeeper,
        DiamondStash,
        DiamondTycoon,
        BigSpender,
        ShoppingMood,
        ShoppingMania,
        CantStopNow,
        HighRoller,
        NewHeights,
        UpWeGo,
        ChallengeAccepted,
        FirstTrial,
        GettingThrough,
        NormalMastery,
        ToughEnough,
        HardMastery,
        FreshLook,
        StyledUp,
        BottleCollector,
        MoreBottles,
        AllBottlesAreMine,
        DailyStart,
        DailyHabit,
        OnRoutine,
        TaskTracker,
        DailyMaster,
        DailyGuru,
        WeeklyStart,
        WeekByWeek,
        WeeklyRoutine,
        StayingConsistent,
        WeeklyMaster,
        WeeklyGuru,
    };

    // The registry is used during construction and not kept. The other arguments are kept as
    // references and must outlive this object.
    DebugOptions(DebugOptionRegistry& registry, RunContext& run, platform::IPreferences& preferences,
                 platform::IAdsSdk& ads, platform::ISocialSdk& social, platform::IGameServices& gameServices);

    static Ref<DebugOptions> Current() { return _current; }
    // Replaces the service of the scene before, and options that look it up afterwards act on the
    // new one.
    static void SetGameService(DebugOptionsGameService& service) { _gameService = service; }
    // Empty between two scenes.
    static Ref<DebugOptionsGameService> GameService() { return _gameService; }

private:
    void AddGeneralOptions(DebugOptionRegistry& registry);
    void AddRunOptions(DebugOptionRegistry& registry);
    void AddAchievementOptions(DebugOptionRegistry& registry);
    void AddEndlessOptions(DebugOptionRegistry& registry);
    void AddServiceOptions(DebugOptionRegistry& registry);
    void AddCheats(DebugOptionRegistry& registry);

    void SetInfiniteChallengeHealth(bool infinite);
    void CompleteSelectedAchievement() const;
    void CheckAchievementsCount() const;

    // Set by the constructor, so a second instance would take the place of the first.
    static inline Ref<DebugOptions> _current;
    static inline Ref<DebugOptionsGameService> _gameService;

    RunContext& _run;
    platform::IPreferences& _preferences;
    platform::IAdsSdk& _ads;
    platform::ISocialSdk& _social;
    platform::IGameServices& _gameServices;
    // What the InfiniteChallengeHealth switch shows. SetInfiniteChallengeHealth copies it into the
    // run context.
    bool infiniteHealth = false;
    AchievementCheatSelection _selectedAchievement = AchievementCheatSelection::FirstSteps;
};

}  // namespace game
