#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class AssetNode;

// A frequency over the length of a note: one value, or points spread evenly and joined on a musical scale.
struct Sweep {
    bool IsSet() const { return !hertz.empty(); }
    float At(float progress) const;

    std::vector<float> hertz;
};

void Read(const AssetNode& node, Sweep& sweep);

// Wood, Bell and Metal are struck bodies, whose overtones die away before the fundamental.
enum class EWave { Sine, Triangle, Square, Saw, Noise, Wood, Bell, Metal };

// One instrument of a sound. The fields are explained in docs/animation.md.
struct SoundLayer {
    // One sounding of the layer, worked out from the fields.
    struct Note {
        float start;      // seconds
        float length;     // seconds
        float transpose;  // a factor on `pitch`
    };

    static void Describe(Fields<SoundLayer>& fields);
    void Validate(const AssetNode& node);

    EWave wave = EWave::Sine;
    Sweep pitch{{440}};
    std::string notes;
    int repeat = 1;
    float scatter = 0;
    float at = 0;
    float step = 0.1f;
    float length = 0.2f;
    float gain = 1;
    float attack = 0.002f;
    float decay = 0;
    float release = 0.01f;
    Sweep lowpass;
    Sweep band;
    float resonance = 0.8f;
    std::array<float, 2> vibrato{};  // hertz, semitones
    std::array<float, 2> tremolo{};  // hertz, depth

    std::vector<Note> score;
};

// The settings asset of a sound group, at "sounds/<group>".
struct SoundRecipe {
    static void Describe(Fields<SoundRecipe>& fields);
    void Validate(const AssetNode& node) const;

    float Length() const;  // seconds, with the echoes; of one round for a loop
    int EchoCount() const;

    std::vector<SoundLayer> layers;
    float peak = 0.3f;            // of full scale
    std::array<float, 2> echo{};  // seconds, feedback
    float loop = 0;               // seconds; what sounds beyond it wraps round to the start
    int voices = 3;               // at once; one more ends the oldest
    float gap = 0;                // seconds within which playing it again is not heard
};

}  // namespace engine
