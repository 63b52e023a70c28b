/*
 * Emits particles and moves them until they die. Begin only sets flags and wakes the stepper; the
 * first Step notes where the object is and may prewarm. Each Step then simulates the time of its
 * frame, moving the particles before EmitDue adds the burst and what the rates have earned. Once
 * emitting has ended, Step goes on until the last particle is gone.
 */
#include "engine/animation/particle_system.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<ParticleSystem> registered;

// Farther than this in one frame, the object was put somewhere else and has left no path to emit along.
constexpr float kLongestStep = 2;

float Signed() {
    return Random::Cosmetic().Range(-1.0f, 1.0f);
}

Vec3 InsideUnitCube() {
    return {Signed(), Signed(), Signed()};
}

Vec3 InsideUnitBall() {
    Vec3 point = InsideUnitCube();
    while (glm::length(point) > 1) point = InsideUnitCube();
    return point;
}

template <class Call>
void ForEachSystem(SceneObject& root, Call call) {
    root.Visit([&](SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) call(*system);
    });
}

}  // namespace

float FloatRange::Draw() const {
    return Random::Cosmetic().Range(min, max);
}

void Read(const AssetNode& node, FloatRange& range) {
    Vec2 bounds;
    Read(node, bounds);
    // Sorted, so [3, 1] means 1 to 3 and Draw gets its bounds in order.
    range = {std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y)};
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using T = ParticleSystem;
    fields.Add("playOnEnable", &T::playOnEnable).Add("loop", &T::loop).Add("prewarm", &T::prewarm);
    fields.Add("duration", &T::duration).Add("burst", &T::burst).Add("rate", &T::rate);
    fields.Add("ratePerMetre", &T::ratePerMetre).Add("maxParticles", &T::maxParticles);
    fields.Add("simulationSpeed", &T::simulationSpeed).Add("realTime", &T::realTime);
    fields.Add("radius", &T::radius).Add("box", &T::box).Add("direction", &T::direction).Add("spread", &T::spread);
    fields.Add("flat", &T::flat).Add("local", &T::local).Add("lifetime", &T::lifetime).Add("speed", &T::speed);
    fields.Add("gravity", &T::gravity).Add("drag", &T::drag);
    fields.Add("look", &T::look).Add("sprite", &T::sprite).Add("size", &T::size).Add("angle", &T::angle);
    fields.Add("spin", &T::spin).Add("flutter", &T::flutter).Add("stretch", &T::stretch).Add("colors", &T::colors);
    fields.Add("sizeOverLife", &T::sizeOverLife).Add("colorOverLife", &T::colorOverLife);
    fields.Add("alphaOverLife", &T::alphaOverLife).Add("additive", &T::additive);
    fields.Bindable("Play", &T::Play).Bindable("Stop", &T::Stop).Bindable("Restart", &T::Restart);
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._emitting = system._playing = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Restart() {
    // Needed before Play, since Begin does nothing while a system is still emitting.
    Stop();
    Clear();
    Play();
}

void ParticleSystem::Emit(int count) {
    if (!IsRunning()) return;
    for (int i = 0; i < count; ++i) Spawn();
    // `_emitting` is left as it is, so on an idle system neither burst nor rates join in, and Step
    // ends the playing when these particles have died.
    _playing = true;
    Steps::Wake(*this);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
    // Play may have come before the system was enabled. Begin then returns early, and the stepper
    // is woken here.
    if (_emitting) Steps::Wake(*this);
}

void ParticleSystem::OnDisable() {
    _particles.clear();
    _emitting = _playing = false;
}

// Nothing is emitted before the first step, so the object may still be moved in the frame that plays it.
void ParticleSystem::Begin() {
    if (_emitting) return;
    _emitting = _playing = _burstDue = _fresh = true;
    _time = _owed = 0;
    Steps::Wake(*this);
}

bool ParticleSystem::Step() {
    if (std::exchange(_fresh, false)) {
        _lastPosition = Object().Position();
        constexpr float kWarmStep = 0.05f;
        // Runs through the longest lifetime ahead of the first frame, so the system looks as if it
        // had been going for a while. A lifetime of 0.12 takes three steps, at i = 0, 1 and 2.
        for (int i = 0; prewarm && static_cast<float>(i) * kWarmStep < lifetime.max; ++i) Simulate(kWarmStep);
    }
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * simulationSpeed;
    // While no time passes, nothing moves and even a due burst waits.
    if (seconds > 0) Simulate(seconds);
    if (!_emitting && _particles.empty()) _playing = false;
    return _emitting || !_particles.empty();
}

void ParticleSystem::Simulate(float seconds) {
    // Moving first leaves new particles where they were born for this frame, and the dead ones
    // make room under `maxParticles`.
    MoveParticles(seconds);
    if (_emitting) EmitDue(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    // Gravity pulls down in the world, so a local system needs that direction in its object's
    // space. In the world its strength is scaled by Unit instead.
    const Vec3 down = local ? glm::inverse(Object().Rotation()) * Vec3(0, -1, 0) : Vec3(0, -Unit(), 0);
    // Exponential, so that drag does not depend on the frame rate: two steps of 0.05 keep as much
    // speed as one of 0.1.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + down * gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
    if (std::exchange(_burstDue, false))
        for (int i = 0; i < burst; ++i) Spawn();
    EmitAlongPath(seconds);

    _time += seconds;
    // With nothing but a burst to emit, there is no need to wait for `duration`.
    const bool isOneBurst = rate <= 0 && ratePerMetre <= 0 && !loop;
    if (_time < duration && !isOneBurst) return;
    // A loop starts over, with its burst due in the next Simulate; otherwise emitting ends here.
    _emitting = _burstDue = loop;
    _time = 0;
}

// Spread over the way that the object has come in this frame, so that a fast one leaves an even trail.
void ParticleSystem::EmitAlongPath(float seconds) {
    // Together with the next line this gives the way from the present position back to the
    // previous one.
    Vec3 back = std::exchange(_lastPosition, Object().Position());
    back -= _lastPosition;
    if (glm::length(back) > kLongestStep) back = Vec3(0);
    // The fraction is carried over: a rate of 10 over 0.25 seconds earns 2.5, so two are spawned
    // and 0.5 is left, and the next such frame spawns three.
    _owed += rate * seconds + ratePerMetre * glm::length(back);
    const float count = std::floor(_owed);
    _owed -= count;
    // Two particles are set back by 0 and by half the way. The full way is left out, as the
    // previous frame began its own there.
    for (int i = 0; i < static_cast<int>(count); ++i) Spawn(back * (static_cast<float>(i) / count));
}

void ParticleSystem::Spawn(Vec3 worldOffset) {
    // When full, the new particle is dropped and no living one gives way.
    if (std::ssize(_particles) >= maxParticles) return;
    Vec3 place = InsideUnitBall() * radius;
    // The cube reaches from -1 to 1, so the half makes `box` a full width: 2 spans -1 to 1.
    place += InsideUnitCube() * box * 0.5f;
    if (flat) place.z = 0;
    // The rotation alone, without scale, keeps the heading at length 1; Unit brings the scale into
    // the speed.
    const Vec3 heading = local ? DrawDirection() : Object().Rotation() * DrawDirection();
    _particles.push_back({
        .position = local ? place : Object().ToWorld(place) + worldOffset,
        .velocity = heading * speed.Draw() * Unit(),
        .lifetime = lifetime.Draw(),
        .size = size.Draw() * Unit(),
        .angle = angle.Draw(),
        .spin = spin.Draw(),
        .color = colors.empty() ? kWhite : Random::Cosmetic().Pick(colors),
    });
}

// Evenly within `spread` degrees of `direction`.
Vec3 ParticleSystem::DrawDirection() const {
    const Vec3 axis = glm::length(direction) > 0 ? glm::normalize(direction) : Vec3(0, 1, 0);
    if (flat) return glm::angleAxis(glm::radians(spread) * Signed(), Vec3(0, 0, 1)) * axis;
    // An even draw of the cosine, not of the angle, is what spreads directions evenly over the
    // sphere; drawn by angle they would crowd around the axis. A spread of 90 draws from 0 to 1,
    // which is half the sphere.
    const float along = Random::Cosmetic().Range(std::cos(glm::radians(spread)), 1.0f);
    // The helper axis changes when `axis` is close to z, because the cross product of parallel
    // vectors is zero and cannot be normalized.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
    const Vec3 across = glm::angleAxis(glm::pi<float>() * Signed(), axis) * side;
    // The max guards the root against a slightly negative value from rounding.
    return axis * along + across * std::sqrt(std::max(1 - along * along, 0.0f));
}

// One of the object's own units, in the space that the particles live in.
float ParticleSystem::Unit() const {
    return local ? 1 : std::abs(Object().WorldScale().x);
}

}  // namespace engine
