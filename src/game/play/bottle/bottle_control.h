#pragma once

#include "engine/core/state_machine.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "game/play/bottle/bottle_config.h"
#include "game/play/bottle/bottle_effects.h"
#include "game/play/bottle/flight.h"

namespace engine {
class RigidBody;
}

namespace game {

class CameraControl;
class EndlessLifeLoss;
class GameManager;
class IGameDataService;
class IPlayUI;
class RunContext;
class RunTasks;

inline constexpr std::string_view kPlayerTag = "Player";

// How props know the bottle: pass a contact's other object, or the collider that entered a trigger.
bool IsBottle(const SceneObject& object);
bool IsBottle(const Collider& collider);

// The player's bottle: kicks it, turns it in the air, judges what it touches and notices its death.
class BottleControl : public Component, public ContactListener {
public:
    // Flight is not a state but a flag, so InAir is never entered.
    enum class State { Grounded = 0, InAir = 1, Died = 2, Undefined = 3 };
    struct BottleStatus {
        float travelledDistance = 0;  // metres along x from the spawn point; along y in tower jump
        bool isLanded = true;
    };

    static void Describe(Fields<BottleControl>& fields);
    static inline Ref<BottleControl> Instance;

    void Construct(GameManager& gameManager, CameraControl& cameras, IGameDataService& gameData, RunContext& run,
                   RunTasks& tasks, EndlessLifeLoss& lifeLoss, IPlayUI& ui);
    void Init();

    // `countDailyProgress` is for the player's own jumps: they count toward tasks and a challenge's limit.
    void Kick(bool withSound, bool countDailyProgress);
    void KickBackward(bool withSound, bool countDailyProgress);
    void ResetJumps() { _jumps = 0; }
    void DisableJumps();
    void Freeze();  // until the next kick
    void OnTouchedFireGrill(Ref<SceneObject> killerObject);

    // Both take the point that the bottle stands on.
    void SpawnAtPosition(Vec3 position);
    void ReviveAtPosition(Vec3 position);
    void ResetState();
    void SetBottleParameters();  // those of the current mode
    void TeleportBottleToLocation(Vec3 position);
    void TeleportBottleTowerJump(const SceneObject& target);  // takes only its x

    Vec3 Position() const { return Object().Position(); }
    RigidBody& Body() const { return *body; }
    BottleEffects& Effects() const { return *effects; }
    bool IsDead() const { return _states.Current() == State::Died; }
    bool IsInAir() const { return _isInAir; }
    bool IsFrozen() const { return _freeze; }
    bool IsAwaitingRevive() const { return _endlessRevive.IsRunning(); }  // an endless life has just been lost
    bool LandedOnGround() const { return _landedOnGround; }
    int Jumps() const { return _jumps; }
    bool HasJumpsLeft() const { return _jumps < flips; }  // before it lands; a stuck bottle may still be kicked
    int TotalLanded() const { return _totalLanded; }
    float TraveledDistance() const { return _status.travelledDistance; }

    KickSettings& Tuning() { return _kick; }
    float SpeedKoeff() const { return speedKoeff; }
    void SetSpeedKoeff(float value) { speedKoeff = value; }
    float OvershootKoeff() const { return overshootTimeKoeff; }
    void SetOvershootKoeff(float value) { overshootTimeKoeff = value; }

    Event<BottleStatus>& BottleStatusAsObservable() { return _statusPublished; }  // every frame
    Event<> OnBottleCrashed;
    Event<float> OnDistance;  // whenever it grows
    Event<> OnSafeLand;
    Event<bool> OnVisibilityChanged;  // it has come onto the screen, or left it
    Event<> OnLandJump;               // a forward kick from the ground

    bool CanJump = true;
    int TeleportSkipFrames = 0;  // frames without the edge wrap, while a camera settles

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

    bool Launch(EKickDirection direction);
    void AnnounceKick(bool withSound, bool countDailyProgress);
    bool HasJumpLeft() const;
    void SetInAir(bool inAir);
    void Unfreeze();
    void Fly();
    void Land();
    void UpdateStatus();
    void UpdateVisibility();
    void HandleKeys();
    void WrapAtScreenEdges();
    void TeleportToX(float x);
    Vec3 ScreenPosition() const;
    bool HasFallenOut();
    void TryHandlePossibleDeath(Ref<SceneObject> killerObject);
    bool SurviveOnSpareLife(Ref<SceneObject> killerObject, float delay);
    void ReviveAfterTheDelay();
    void Die();
    void Died_Enter();

    Ref<RigidBody> body;
    Ref<Collider> collider;
    Ref<BottleEffects> effects;
    Asset<BottleConfigList> configs;
    int flips = 2;                    // jumps between two landings
    float torqPower = -720;           // degrees a second: the limit of a free spin
    float overshootTimeKoeff = 1.6f;  // the flip lasts this many times the way up
    float speedKoeff = 1;
    float reviveDelay = 0.75f;  // seconds

    Ref<GameManager> _gameManager;
    Ref<CameraControl> _cameras;
    IGameDataService* _gameDataService = nullptr;
    RunContext* _run = nullptr;
    RunTasks* _tasks = nullptr;
    EndlessLifeLoss* _lifeLoss = nullptr;
    IPlayUI* _ui = nullptr;

    StateMachine<State> _states;
    Event<BottleStatus> _statusPublished;
    BottleStatus _status;
    KickSettings _kick;
    Flip _flip;
    ScreenBottomWatch _screenBottom;
    Routine _endlessRevive;
    Vec2 _start{0};
    float _standingFriction = 0;
    int _jumps = 0;
    int _totalLanded = 0;
    int _lastKickFrame = std::numeric_limits<int>::min();
    int _lastCollideFrame = -1;
    bool _isInAir = false;
    bool _freeze = false;
    bool _landedOnGround = false;
    bool _isVisible = true;
    bool _slowMotion = false;
    bool _isInitialized = false;
};

}  // namespace game
