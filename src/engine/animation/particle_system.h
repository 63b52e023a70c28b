#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/stepper.h"
#include "engine/render/drawable.h"

namespace engine {

class Texture;
struct FlatVertex;

// A number drawn anew for every particle: 2 or [1, 3].
struct FloatRange {
    float Draw() const;

    float min = 0;
    float max = 0;
};

void Read(const AssetNode& node, FloatRange& range);

// A picture by its resource name.
struct ParticleSprite {
    std::shared_ptr<const Texture> texture;
};

void Read(const AssetNode& node, ParticleSprite& sprite);

// Gem and Cube are small tumbling solids; the others face the camera.
enum class EParticleLook { Glow, Dot, Quad, Star, Sparkle, Ring, Bubble, Heart, Gem, Cube };

struct Particle {
    Vec3 position{0};  // in the world, unless the system is `local`
    Vec3 velocity{0};
    float age = 0;  // seconds
    float lifetime = 1;
    float size = 1;
    float angle = 0;  // degrees
    float spin = 0;   // degrees a second
    Color color;
};

// Emits, moves and draws small things that never touch the game. Lengths are in its object's own units, so under a
// canvas they are canvas pixels. Disabling it removes its particles.
class ParticleSystem : public Component, public IDrawable {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    // These four also reach the systems on the objects below.
    void Play();   // from the start, unless it is emitting already
    void Stop();   // the live particles live out their time
    void Clear();  // removes the live particles
    void Restart();

    // At once, on top of what it emits by itself. It then counts as playing until they have died.
    void Emit(int count);
    // From Play or Emit until Stop, or until it has finished and its last particle has died.
    bool IsPlaying() const { return _playing; }

    // The live particles, to read and to change in place. Good until the next Emit or frame.
    std::span<Particle> Particles() { return _particles; }
    float MaxLifetime() const { return lifetime.max; }
    float SimulationSpeed() const { return simulationSpeed; }
    void SetSimulationSpeed(float factor) { simulationSpeed = factor; }

    void Draw(DrawList& list) override;

private:
    using Steps = Stepper<ParticleSystem, EPhase::Particles>;
    friend Steps;

    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    bool Step();
    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void EmitAlongPath(float seconds);
    void Spawn(Vec3 worldOffset = Vec3(0));
    Vec3 DrawDirection() const;
    float Unit() const;
    Particle Shown(const Particle& particle) const;
    void AddBillboard(const Particle& shown, Quat view, std::vector<FlatVertex>& vertices) const;

    // When. The fields are explained in docs/animation.md.
    bool playOnEnable = false;
    bool loop = false;
    bool prewarm = false;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    float ratePerMetre = 0;
    int maxParticles = 200;
    float simulationSpeed = 1;
    bool realTime = false;

    // Where, and how they move.
    float radius = 0;
    Vec3 box{0};
    Vec3 direction{0, 1, 0};
    float spread = 180;
    bool flat = false;
    bool local = false;
    FloatRange lifetime{1, 1};
    FloatRange speed{1, 1};
    float gravity = 0;
    float drag = 0;

    // How they look.
    EParticleLook look = EParticleLook::Glow;
    ParticleSprite sprite;
    FloatRange size{0.1f, 0.1f};
    FloatRange angle;
    FloatRange spin;
    bool flutter = false;
    float stretch = 0;
    std::vector<Color> colors;
    Curve sizeOverLife;
    Curve colorOverLife;
    Curve alphaOverLife;
    bool additive = false;

    std::vector<Particle> _particles;
    Vec3 _lastPosition{0};
    float _time = 0;      // seconds into the current cycle
    float _owed = 0;      // the fraction of a particle that the rates have earned
    bool _fresh = false;  // played, and not stepped since
    bool _burstDue = false;
    bool _emitting = false;
    bool _playing = false;
    bool _stepping = false;
};

}  // namespace engine
