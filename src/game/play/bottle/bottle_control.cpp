/*
 * Runs the player's bottle from kick to landing or death. A kick sets the launch velocity and
 * begins a flip; each frame then adds gravity and advances the flip, until a contact with a
 * suitable normal lands the bottle and gives its jumps back. Construct must come before Init, and
 * frames do nothing until ReviveAtPosition has taken the state from Undefined to Grounded. A fall,
 * the ground or fire ends in Die unless the endless mode has a life to spare.
 */
#include "game/play/bottle/bottle_control.h"

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/data/i_ads_controller.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/play/bottle/endless_life_loss.h"
#include "game/play/camera/camera_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/run_tasks.h"
#include "game/play/play_ui.h"

namespace game {
namespace {

constexpr float kStandingGravity = 9.8f;
constexpr int kTakeOffFrames = 3;  // what the bottle touches this soon after a kick is what it is leaving
// Stored as the number of jumps already made, so it bars kicks only while `flips` is not above it.
constexpr int kNoJumpsLeft = 5;
// The square of 0.01 m/s, compared with a squared speed to spare the root.
constexpr float kStuckSpeedSquared = 0.0001f;
constexpr float kBelowTheWorld = -1;
constexpr float kFireReviveDelay = 1;
constexpr float kDeathSpin = 150;    // radians a second, before the body's limit
constexpr float kWrapInset = 0.03f;  // metres inside the opposite edge
constexpr float kSlowMotion = 0.01f;

const Registered<BottleControl> registered;

}  // namespace

bool IsBottle(const SceneObject& object) {
    return object.HasTag(kPlayerTag);
}

bool IsBottle(const Collider& collider) {
    return IsBottle(collider.Object());
}

void BottleControl::Describe(Fields<BottleControl>& fields) {
    fields.Add("body", &BottleControl::body)
        .Add("collider", &BottleControl::collider)
        .Add("effects", &BottleControl::effects)
        .Add("configs", &BottleControl::configs)
        .Add("flips", &BottleControl::flips)
        .Add("torqPower", &BottleControl::torqPower)
        .Add("overshootTimeKoeff", &BottleControl::overshootTimeKoeff)
        .Add("speedKoeff", &BottleControl::speedKoeff)
        .Add("reviveDelay", &BottleControl::reviveDelay);
}

void BottleControl::Construct(GameManager& gameManager, CameraControl& cameras, IGameDataService& gameData,
                              RunContext& run, RunTasks& tasks, EndlessLifeLoss& lifeLoss, IPlayUI& ui) {
    _gameManager = gameManager;
    _cameras = cameras;
    _gameDataService = &gameData;
    _run = &run;
    _tasks = &tasks;
    _lifeLoss = &lifeLoss;
    _ui = &ui;
}

void BottleControl::Init() {
    // A second call would subscribe the effects to the skin again and send the state back to
    // Undefined.
    if (std::exchange(_isInitialized, true)) return;
    _states.OnEnter(State::Died, [this] { Died_Enter(); });
    _states.ChangeState(State::Undefined);
    // Read before any flight, because SetInAir overwrites the collider's friction and needs this
    // value to restore it.
    _standingFriction = collider->Friction();
    _tasks->LoadTimedJumpTask();
    effects->Init();
}

void BottleControl::OnFrame() {
    if (!_isInitialized || _states.Current() == State::Undefined) return;
    UpdateStatus();
    UpdateVisibility();
    HandleKeys();
    // A fall has no killer object, so the reference passed on is empty.
    if (!IsDead() && HasFallenOut()) TryHandlePossibleDeath(nullptr);
    if (_run->IsMode(GameMode::TowerJump)) WrapAtScreenEdges();
    // A frozen bottle still publishes its status and answers keys; only gravity and the flip stop.
    if (_freeze) return;
    if (_isInAir)
        Fly();
    else
        body->AddAcceleration({0, -kStandingGravity, 0});
}

// The distance is the farthest point reached, not the present one. With the start at x = 2,
// reaching 5 gives 3, and rolling back to 4 leaves it at 3 and raises no OnDistance. The status
// itself is published on every call.
void BottleControl::UpdateStatus() {
    const Vec2 moved = Vec2(Position()) - _start;
    const float distance = _run->IsMode(GameMode::TowerJump) ? moved.y : moved.x;
    if (distance > _status.travelledDistance) {
        _status.travelledDistance = distance;
        OnDistance.Raise(distance);
    }
    _status.isLanded = !_isInAir;
    _statusPublished.Raise(_status);
}

void BottleControl::UpdateVisibility() {
    const bool visible = Rect{Vec2(0), Screen::Size()}.Contains(ScreenPosition());
    if (std::exchange(_isVisible, visible) == visible) return;
    Log::Info("Bottle.OnVisibilityChanged{0}", visible);
    OnVisibilityChanged.Raise(visible);
}

Vec3 BottleControl::ScreenPosition() const {
    return _cameras->GetActiveCamera().WorldToScreenPoint(Position());
}

void BottleControl::HandleKeys() {
    const bool slow = Input::AreDeveloperKeysOn() && Input::IsKeyHeld("left shift");
    // Set only when the key changes state, so a time scale chosen elsewhere is not overwritten
    // each frame.
    if (std::exchange(_slowMotion, slow) != slow) Time::SetScale(slow ? kSlowMotion : 1);
    // Space is a tap for everyone, so like a tap it kicks only in play: the menu shows the prepared level, whose
    // bottle must wait for the start. A blank typed into a text field is no kick.
    const bool playing = _gameManager && _gameManager->CurrentState() == GameManager::State::GamePlay;
    if (Input::WasKeyPressed("space") && !Input::IsTextFocused() && playing) Kick(true, true);
}

void BottleControl::Fly() {
    body->AddAcceleration({0, -_kick.gravity, 0});
    Vec3 velocity = body->Velocity();
    // Nothing may push the bottle upward faster than its kick did, or a bounce would carry it
    // above the height of a jump. Falling speed is not limited.
    if (const float limit = _kick.Velocity(_jumps).y; velocity.y > limit) {
        velocity.y = limit;
        body->SetVelocity(velocity);
    }
    // Flip::Advance divides by this value, so zero must not reach it; anything under 1 is raised
    // to 1 and stays so.
    speedKoeff = std::max(speedKoeff, 1.0f);
    // The flip counts its angle opposite to the body's z rotation, as BodyAngle does, hence the
    // minus.
    body->MoveRotation(FromEuler({0, 0, -_flip.Advance(Time::Delta(), speedKoeff)}));
}

void BottleControl::Kick(bool withSound, bool countDailyProgress) {
    // CanJump is asked first, so a barred kick does not even unfreeze the bottle.
    if (!CanJump || !Launch(EKickDirection::Forward)) return;
    AnnounceKick(withSound, countDailyProgress);
    if (_run->IsMode(GameMode::Endless)) _gameDataService->GameModesService().SetModePlayed(GameMode::Endless);
}

void BottleControl::KickBackward(bool withSound, bool countDailyProgress) {
    if (Launch(EKickDirection::Backward)) AnnounceKick(withSound, countDailyProgress);
}

// Returns whether the bottle really took off; the callers announce and count a kick only then. A
// dead bottle is refused before anything changes.
bool BottleControl::Launch(EKickDirection direction) {
    if (IsDead()) return false;
    _ui->DisableTowerJumpTutorial();
    // Comes before the jump count is checked, so a kick releases a frozen bottle even when it has
    // no jump left.
    Unfreeze();
    if (!HasJumpLeft()) return false;

    // Counted before the lookup, because Velocity numbers the jumps from 1.
    Vec3 velocity = _kick.Velocity(++_jumps);
    if (direction == EKickDirection::Backward) velocity.x = -velocity.x;
    body->SetVelocity(velocity);
    body->SetMaxAngularVelocity(glm::radians(torqPower));
    // Speed over gravity is the time to the top of the arc. With the defaults that is 11.138 /
    // 25.082 = 0.44 s, and 1.6 times as much is 0.71 s, so the flip is over before the bottle is
    // back at its starting height after 0.89 s.
    const float flipSeconds = overshootTimeKoeff * std::abs(velocity.y / _kick.gravity);
    // The flip and the event below both need to know whether the bottle was in the air before this
    // kick, so SetInAir must follow them.
    _flip.Begin(BodyAngle(body->Rotation()), flipSeconds, direction, _isInAir);
    if (!_isInAir && direction == EKickDirection::Forward) OnLandJump.Raise();
    SetInAir(true);
    _lastKickFrame = Time::Frame();
    return true;
}

// A bottle that hangs in the air almost motionless with its jumps used up could never land to
// regain them, so it may be kicked again. The top of a normal arc does not count as stuck, since
// the sideways speed, 2.615 m/s by default, remains.
bool BottleControl::HasJumpLeft() const {
    if (_jumps < flips) return true;
    const bool stuck = _isInAir && glm::dot(body->Velocity(), body->Velocity()) < kStuckSpeedSquared;
    if (stuck) Log::Info("Bottle stucks");
    return stuck;
}

void BottleControl::AnnounceKick(bool withSound, bool countDailyProgress) {
    // Launch has already counted this jump, so 1 means the first since the last landing.
    if (countDailyProgress) _tasks->CountJump(_jumps == 1);
    if (withSound) Audio::Play("bottle_jump");
    _ui->ShowDoubleJumpTutorial(false);
    if (LimitsTime(_run->ChallengeType)) _ui->ToggleChallengeTimer(true, false);
    if (LimitsJumps(_run->ChallengeType) && countDailyProgress) _ui->ChallengeJump();
}

// In the air the bottle is slippery, or a wall ahead would eat a quarter of the jump's height.
void BottleControl::SetInAir(bool inAir) {
    _isInAir = inAir;
    collider->SetFriction(inAir ? 0 : _standingFriction);
}

void BottleControl::DisableJumps() {
    _jumps = kNoJumpsLeft;
}

void BottleControl::Freeze() {
    _freeze = true;
    body->SetKinematic(true);
}

void BottleControl::Unfreeze() {
    // The body is touched only if Freeze had stopped it, so a repeated call does nothing.
    if (std::exchange(_freeze, false)) body->SetKinematic(false);
}

void BottleControl::OnContactBegin(const Contact& contact) {
    if (!_isInitialized) return;
    if (contact.other.Layer() == ELayer::Ground) {
        // Ground is judged before the filters below, so that a deadly touch counts even right
        // after a kick.
        _landedOnGround = true;
        TryHandlePossibleDeath(contact.other);
    }
    const int frame = Time::Frame();
    // After a kick in frame 100, contacts in frames 100 to 102 are ignored and 103 is the first
    // that can land. The second test lets several contacts in one frame count as a single landing.
    if (frame < _lastKickFrame + kTakeOffFrames || frame == _lastCollideFrame) return;
    if (IsLandingNormal(contact.normal)) Land();
}

void BottleControl::Land() {
    // Only the motion along x is stopped, so the bottle does not slide on after landing.
    body->SetVelocity(body->Velocity() * Vec3(0, 1, 1));
    body->SetAngularVelocity(Vec3(0));
    _jumps = 0;
    SetInAir(false);
    ++_totalLanded;
    _lastCollideFrame = Time::Frame();
    // Raised last, so listeners already find the bottle landed with its jumps restored.
    OnSafeLand.Raise();
}

bool BottleControl::HasFallenOut() {
    const bool bannerShown = IAdsController::Instance && IAdsController::Instance->BannerEnabled();
    // IsBelow stands first because it must see every position: it remembers where the bottle was
    // while the banner was hidden.
    return _screenBottom.IsBelow(ScreenPosition().y, bannerShown) || Position().y < kBelowTheWorld;
}

void BottleControl::TryHandlePossibleDeath(Ref<SceneObject> killerObject) {
    // The bottle may stay below the screen for many frames; without this check each of them would
    // cost another life.
    if (IsDead() || IsAwaitingRevive()) return;
    if (!SurviveOnSpareLife(killerObject, reviveDelay)) Die();
}

void BottleControl::OnTouchedFireGrill(Ref<SceneObject> killerObject) {
    if (IsDead() || IsAwaitingRevive()) return;
    effects->Burn();
    if (SurviveOnSpareLife(killerObject, kFireReviveDelay)) return;
    Die();
    // Must follow Die, since entering the Died state sets the velocity to zero.
    body->SetVelocity({0, 1, 0});
}

// Returns true if the run goes on. Take is called only in the endless mode and removes a life even
// when it returns false, so it must not be called twice for one accident.
bool BottleControl::SurviveOnSpareLife(Ref<SceneObject> killerObject, float delay) {
    if (!_run->IsMode(GameMode::Endless) || !_lifeLoss->Take(*this, killerObject)) return false;
    // Forward kicks stay barred during the wait; SpawnAtPosition allows them again.
    CanJump = false;
    _endlessRevive = After(delay, [this] { ReviveAfterTheDelay(); });
    return true;
}

// The game's revive plays the effect and the sound; the bottle plays them once more on top of them.
void BottleControl::ReviveAfterTheDelay() {
    _gameManager->EndlessRevive();
    effects->PlayEndlessReviveVFX();
    effects->PlayEndlessReviveSound();
}

void BottleControl::Die() {
    _states.ChangeState(State::Died);
    _run->TouchedGround = true;
}

void BottleControl::Died_Enter() {
    OnBottleCrashed.Raise();
    const auto spin = [] { return Random::Cosmetic().Range(-kDeathSpin, kDeathSpin); };
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3{spin(), spin(), spin()});
}

// Leaving one side of the screen brings the bottle in at the other. On a screen 1000 pixels wide,
// x = -5 leads to the world position of pixel 1000, less 0.03 m. Without that inset the bottle
// could count as outside again and jump back.
void BottleControl::WrapAtScreenEdges() {
    if (TeleportSkipFrames > 0) {
        --TeleportSkipFrames;
        return;
    }
    const Camera& camera = _cameras->GetActiveCamera();
    const Vec3 onScreen = ScreenPosition();
    const float width = Screen::Size().x;
    // The depth is handed back to the camera so that the edge is found at the bottle's own
    // distance.
    if (onScreen.x < 0) TeleportToX(camera.ScreenToWorldPoint({width, 0, onScreen.z}).x - kWrapInset);
    if (onScreen.x > width) TeleportToX(camera.ScreenToWorldPoint({0, 0, onScreen.z}).x + kWrapInset);
}

void BottleControl::TeleportBottleTowerJump(const SceneObject& target) {
    TeleportToX(target.Position().x);
}

void BottleControl::TeleportToX(float x) {
    TeleportBottleToLocation({x, Position().y, Position().z});
}

void BottleControl::TeleportBottleToLocation(Vec3 position) {
    effects->StopVFX();
    body->SetPosition(position);
    effects->PlayVFX();
}

void BottleControl::SpawnAtPosition(Vec3 position) {
    _endlessRevive.Stop();  // it belongs to the run that is being left
    CanJump = true;
    // Set before the revive, which measures the distance from it. A revive without a spawn keeps
    // the old start.
    _start = position;
    ReviveAtPosition(position);
}

void BottleControl::ReviveAtPosition(Vec3 position) {
    Object().SetParent(nullptr);
    Unfreeze();
    body->SetVelocity(Vec3(0));
    body->SetAngularVelocity(Vec3(0));
    body->SetRotation(kNoRotation);
    // The given point is under the bottle, while its position is half a height above; z returns to
    // 0, the plane of play.
    TeleportBottleToLocation({position.x, position.y + kBottleHeight / 2, 0});
    _jumps = 0;
    _totalLanded = 0;
    _landedOnGround = false;
    SetInAir(false);
    // Leaves Died or Undefined, so OnFrame works again.
    _states.ChangeState(State::Grounded);
    // Cleared first because UpdateStatus only lets the distance grow.
    _status.travelledDistance = 0;
    UpdateStatus();
}

void BottleControl::ResetState() {
    _lifeLoss->Reset();
    _landedOnGround = false;
}

void BottleControl::SetBottleParameters() {
    const auto config = std::ranges::find(configs->configs, _run->CurrentGameMode(), &BottleConfig::gameMode);
    // Copies only the kick part of the first entry for the mode. If there is none, the kick in use
    // stays, be it the default or that of an earlier mode.
    if (config != configs->configs.end()) _kick = *config;
}

}  // namespace game
