/*
 * Renders a recipe into one channel of samples. Each note runs an Oscillator through a Filter, is
 * shaped by Loudness and is added to a shared buffer; echoes follow, and the result is scaled to
 * the recipe's peak. Pitch and filter are retuned once per block, and Tune has to come before the
 * first Next or Pass. Positions wrap at the end of the buffer, which carries the tail of a loop
 * into its start.
 */
#include "engine/audio/synthesiser.h"

#include <numbers>
#include <span>

#include "engine/audio/sound_recipe.h"
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr float kHighestHertz = 16000;
constexpr float kFaintestOvertone = 0.004f;
constexpr size_t kBlock = 16;  // samples between updates of pitch, filter and loudness

size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

struct Overtone {
    float ratio;
    float gain;
    float decay;  // over the note, on top of the layer's
};

// The empty result is for waves that Next computes directly. A table may have no more than four
// entries, the size of the oscillator's _gains.
std::span<const Overtone> OvertonesOf(EWave wave) {
    static constexpr Overtone kSine[] = {{1, 1, 0}};
    static constexpr Overtone kWood[] = {{1, 1, 0}, {3.93f, 0.3f, 9}, {9.2f, 0.06f, 22}};
    static constexpr Overtone kBell[] = {{1, 1, 0}, {2.01f, 0.3f, 2}, {3.02f, 0.1f, 4}, {5.4f, 0.04f, 9}};
    static constexpr Overtone kMetal[] = {{1, 0.7f, 0}, {1.59f, 0.6f, 1}, {2.31f, 0.5f, 2}, {3.47f, 0.3f, 4}};
    switch (wave) {
        case EWave::Sine: return kSine;
        case EWave::Wood: return kWood;
        case EWave::Bell: return kBell;
        case EWave::Metal: return kMetal;
        default: return {};
    }
}

// The raw wave of one note.
class Oscillator {
public:
    Oscillator(EWave wave, Random& noise) : _wave(wave), _overtones(OvertonesOf(wave)), _noise(noise) {}

    // Must run before Next, since Saw divides by the step, which is zero until then.
    void Tune(float hertz, float progress) {
        _step = std::min(hertz, kHighestHertz) * kSampleSeconds;
        for (size_t i = 0; i < _overtones.size(); ++i) {
            const Overtone& overtone = _overtones[i];
            // An overtone at or above 16000 Hz is silenced rather than lowered: for a bell at 3000
            // Hz the one at 5.4 times, 16200 Hz, drops out.
            const bool audible = hertz * overtone.ratio < kHighestHertz;
            _gains[i] = audible ? overtone.gain * std::exp(-overtone.decay * progress) : 0;
        }
    }

    float Next() {
        // Adding up steps, rather than multiplying time by pitch, keeps the wave unbroken when
        // Tune changes the pitch. The count is not wrapped, because overtones with fractional
        // ratios would jump at each wrap.
        _cycles += _step;
        switch (_wave) {
            case EWave::Triangle: return 4 * std::abs(Phase(_cycles) - 0.5f) - 1;
            // Two saws half a cycle apart leave a square: at phase 0.25 it is -0.5 - 0.5 = -1, and
            // at 0.75 it is 0.5 + 0.5 = 1. Both jumps are rounded by Saw.
            case EWave::Square: return Saw(_cycles) - Saw(_cycles + 0.5);
            case EWave::Saw: return Saw(_cycles);
            case EWave::Noise: return _noise.Range(-1.0f, 1.0f);
            default: return SumOfOvertones();
        }
    }

private:
    static float Phase(double cycles) {
        return static_cast<float>(cycles - static_cast<double>(static_cast<int>(cycles)));
    }

    // The jump is rounded over two samples, or its overtones would fold back as a harsh whistle.
    float Saw(double cycles) const {
        const float phase = Phase(cycles);
        // Each correction is above zero only within one step of the jump. Exactly at phase 0 the
        // raw value -1 gets +1 and becomes 0, the middle of the jump.
        const float after = std::max(1 - phase / _step, 0.0f);
        const float before = std::max(1 - (1 - phase) / _step, 0.0f);
        return 2 * phase - 1 + after * after - before * before;
    }

    float SumOfOvertones() const {
        float sum = 0;
        for (size_t i = 0; i < _overtones.size(); ++i)
            if (_gains[i] > kFaintestOvertone) sum += _gains[i] * std::sin(kTau * Phase(_cycles * _overtones[i].ratio));
        return sum;
    }

    EWave _wave;
    std::span<const Overtone> _overtones;
    Random& _noise;
    std::array<float, 4> _gains{};
    double _cycles = 0;
    float _step = 0;  // cycles a sample
};

// A two-pole state-variable filter, stable however fast it is swept.
class Filter {
public:
    // A band takes precedence over a lowpass when both are set. The cutoff is a reference into the
    // layer, so the layer must outlive the filter, and _isBand must stay declared before _cutoff,
    // whose initialiser reads it.
    explicit Filter(const SoundLayer& layer)
        : _isBand(layer.band.IsSet()), _cutoff(_isBand ? layer.band : layer.lowpass), _damping(1 / layer.resonance) {}

    void Tune(float progress) {
        if (!_cutoff.IsSet()) return;
        // The tangent grows without limit towards half the sample rate; the 16000 Hz limit on
        // sweeps keeps the cutoff below that.
        _warp = std::tan(kTau / 2 * _cutoff.At(progress) * kSampleSeconds);
        _scale = 1 / (1 + _warp * (_warp + _damping));
    }

    float Pass(float input) {
        if (!_cutoff.IsSet()) return input;
        const float band = _scale * (_band + _warp * (input - _low));
        const float low = _low + _warp * band;
        // The two states carry over to the next sample, so they are updated only after both
        // outputs have been worked out from the old ones.
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        // The damping factor brings the band's peak to a gain of 1 whatever the resonance.
        return _isBand ? band * _damping : low;
    }

private:
    bool _isBand;
    const Sweep& _cutoff;
    float _damping;
    float _warp = 0, _scale = 1, _band = 0, _low = 0;
};

float Loudness(const SoundLayer& layer, float time, float length) {
    const float fades = Clamp01(time / layer.attack) * Clamp01((length - time) / layer.release);
    const float tremolo = 1 - layer.tremolo[1] * (1 - std::cos(kTau * layer.tremolo[0] * time)) / 2;
    return layer.gain * fades * tremolo * std::exp(-layer.decay * time / length);
}

float Hertz(const SoundLayer& layer, const SoundLayer::Note& note, float time) {
    // The depth is in semitones, hence the 12 to an octave: a depth of 1 swings the pitch by a
    // factor of about 1.06 up and down.
    const float vibrato = std::exp2(layer.vibrato[1] / 12 * std::sin(kTau * layer.vibrato[0] * time));
    return layer.pitch.At(time / note.length) * note.transpose * vibrato;
}

void AddNote(const SoundLayer& layer, const SoundLayer::Note& note, Random& noise, std::vector<float>& samples) {
    // New for each note, so that no phase or filter state carries over from the one before.
    Oscillator oscillator(layer.wave, noise);
    Filter filter(layer);
    const size_t first = SampleCount(note.start);
    for (size_t block = 0, count = SampleCount(note.length); block < count; block += kBlock) {
        const float time = static_cast<float>(block) * kSampleSeconds;
        oscillator.Tune(Hertz(layer, note, time), time / note.length);
        filter.Tune(time / note.length);
        const float from = Loudness(layer, time, note.length);
        // The loudness at the start of the next block; sliding towards it avoids a step every 16
        // samples, which would be heard as a buzz.
        const float to = Loudness(layer, time + kBlock * kSampleSeconds, note.length);
        // In a loop of 1 second, a note at 0.9 that lasts 0.2 puts its second half on the first
        // 0.1 seconds. The last block is cut short at the note's count.
        for (size_t i = 0, at = (first + block) % samples.size(); i < kBlock && block + i < count; ++i, ++at) {
            if (at == samples.size()) at = 0;
            samples[at] += filter.Pass(oscillator.Next()) * Lerp(from, to, static_cast<float>(i) / kBlock);
        }
    }
}

void AddEchoes(const SoundRecipe& recipe, std::vector<float>& samples) {
    // Echoes are taken from this copy; reading the buffer while adding to it would echo the echoes
    // again.
    const std::vector<float> dry = samples;
    for (int echo = 1; echo <= recipe.EchoCount(); ++echo) {
        // Worked out from the full delay each time, so that rounding to whole samples does not add
        // up over many echoes.
        const size_t delay = SampleCount(recipe.echo[0] * static_cast<float>(echo));
        const auto gain = static_cast<float>(std::pow(recipe.echo[1], echo));
        for (size_t i = 0; i < dry.size(); ++i) samples[(i + delay) % samples.size()] += dry[i] * gain;
    }
}

void Normalise(std::vector<float>& samples, float peak) {
    // The tiny floor keeps a silent buffer from dividing by zero. As the loudest sample always
    // ends at the peak, layer gains matter only in relation to one another.
    float loudest = 1e-9f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    std::vector<float> samples(SampleCount(recipe.Length()));
    // A fixed seed makes a recipe render the same each time, while sharing the generator gives
    // successive noise notes different noise.
    Random noise(1);
    for (const SoundLayer& layer : recipe.layers)
        for (const SoundLayer::Note& note : layer.score) AddNote(layer, note, noise, samples);
    AddEchoes(recipe, samples);
    // Comes after the echoes, which can add to the loudest sample.
    Normalise(samples, recipe.peak);
    return samples;
}

}  // namespace engine
