/*
 * Reads sound recipes from asset nodes, checks them and works out when each note sounds. Describe
 * names the fields, and a layer's Validate then turns its melody or its repeats into the score.
 * SoundRecipe::Validate measures the recipe through Length, which reads those scores, so the
 * layers must be validated before the recipe. The synthesiser relies on the limits set here, for
 * it divides by several of these values without checking them.
 */
#include "engine/audio/sound_recipe.h"

#include <sstream>

#include "engine/core/random.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<SoundRecipe> registered;

constexpr float kMaxSeconds = 20;
constexpr float kFaintestEcho = 0.02f;

// "C#5" as a factor on the A of 440 Hz.
float ReadNoteName(const std::string& name, const AssetNode& where) {
    const bool sharp = name.size() == 3 && name[1] == '#';
    // The position in this string is the number of semitones above C, with blanks where the sharps
    // lie: C is 0, E 4, F 5, A 9 and B 11.
    const size_t letter = name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name.front());
    if (letter == std::string_view::npos || name.size() != (sharp ? 3 : 2) || name.back() < '0' || name.back() > '8')
        where.Fail(fmt::format("\"{}\" is no note", name));
    // Taking off 9 puts A4 at zero. "C#5" gives 12 + 0 + 1 - 9 = 4 semitones, a factor of about
    // 1.26, or 554 Hz on a pitch of 440.
    const int semitones = (name.back() - '4') * 12 + static_cast<int>(letter) + (sharp ? 1 : 0) - 9;
    return std::exp2(static_cast<float>(semitones) / 12);
}

// A word to a step: a note, a chord "C4+E4", a rest "." or "-", which holds what sounded last.
std::vector<SoundLayer::Note> ReadMelody(const SoundLayer& layer, const AssetNode& where) {
    std::vector<SoundLayer::Note> score;
    std::istringstream words(layer.notes);
    // Index of the first note of the latest chord, so that "-" lengthens all of its notes. With a
    // step of 0.1 and a length of 0.2, "C4+E4 - G4" holds C4 and E4 for 0.3 seconds and starts G4
    // at 0.2. A "-" before any note does nothing, and one after a rest still lengthens the chord
    // before that rest.
    size_t lastChord = 0;
    float start = layer.at;
    for (std::string word; words >> word; start += layer.step) {
        if (word == "-") {
            for (size_t i = lastChord; i < score.size(); ++i) score[i].length += layer.step;
        } else if (word != ".") {
            lastChord = score.size();
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');)
                score.push_back({start, layer.length, ReadNoteName(name, where)});
        }
    }
    return score;
}

std::vector<SoundLayer::Note> Repeats(const SoundLayer& layer) {
    std::vector<SoundLayer::Note> score;
    Random random(layer.repeat);  // its own, so that a recipe always sounds the same
    for (int i = 0; i < layer.repeat; ++i) {
        // Scatter delays a start by a random share of the step, and below shifts the pitch by up
        // to that many octaves either way. At 0 the notes are evenly spaced and the factor is
        // exactly 1.
        const float start = layer.at + layer.step * (static_cast<float>(i) + layer.scatter * random.Value());
        score.push_back({start, layer.length, std::exp2(layer.scatter * random.Range(-1.0f, 1.0f))});
    }
    return score;
}

}  // namespace

// Moves by equal ratios rather than equal differences: from 200 to 800 Hz, halfway is 400. The
// sweep must have a value. A single one returns early, since size() - 2 would wrap round, and the
// cap on the index lets a progress of 1 end on the last point.
float Sweep::At(float progress) const {
    if (hertz.size() == 1) return hertz.front();
    const float place = Clamp01(progress) * static_cast<float>(hertz.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), hertz.size() - 2);
    return hertz[index] * std::pow(hertz[index + 1] / hertz[index], place - static_cast<float>(index));
}

void Read(const AssetNode& node, Sweep& sweep) {
    if (node.IsList())
        Read(node, sweep.hertz);
    else
        sweep.hertz = {static_cast<float>(node.AsNumber())};
    // The lower bound also keeps zero out of the ratio that At raises to a power.
    const auto isAudible = [](float hertz) { return hertz >= 10 && hertz <= 16000; };
    if (!sweep.IsSet() || !std::ranges::all_of(sweep.hertz, isAudible)) node.Fail("expected 10 to 16000 hertz");
}

void SoundLayer::Describe(Fields<SoundLayer>& fields) {
    using T = SoundLayer;
    fields.Add("wave", &T::wave).Add("pitch", &T::pitch).Add("notes", &T::notes).Add("repeat", &T::repeat);
    fields.Add("scatter", &T::scatter).Add("at", &T::at).Add("step", &T::step).Add("length", &T::length);
    fields.Add("gain", &T::gain).Add("attack", &T::attack).Add("decay", &T::decay).Add("release", &T::release);
    fields.Add("lowpass", &T::lowpass).Add("band", &T::band).Add("resonance", &T::resonance);
    fields.Add("vibrato", &T::vibrato).Add("tremolo", &T::tremolo);
}

void SoundLayer::Validate(const AssetNode& node) {
    // Length, attack, release and resonance are divisors in the synthesiser, so zero is refused
    // for them. A start before zero would have no place in the sample buffer.
    if (std::min({step, length, attack, release, resonance}) <= 0 || std::min({at, scatter, decay}) < 0)
        node.Fail("times, decay and resonance must be positive");
    // A melody takes precedence: with notes given, repeat and scatter have no effect.
    score = notes.empty() ? Repeats(*this) : ReadMelody(*this, node);
}

void SoundRecipe::Describe(Fields<SoundRecipe>& fields) {
    using T = SoundRecipe;
    fields.Add("layers", &T::layers).Add("peak", &T::peak).Add("echo", &T::echo).Add("loop", &T::loop);
    fields.Add("voices", &T::voices).Add("gap", &T::gap);
}

void SoundRecipe::Validate(const AssetNode& node) const {
    if (peak <= 0 || peak > 1) node.Fail("the peak must lie between 0 and 1");
    if (echo[0] < 0 || echo[1] < 0 || echo[1] > 0.9f) node.Fail("an echo is [seconds, a feedback of at most 0.9]");
    if (voices < 1) node.Fail("a sound needs a voice");
    // The lower limit also keeps the sample buffer from being empty, as the synthesiser takes
    // positions modulo its size.
    if (Length() < 0.001f || Length() > kMaxSeconds) node.Fail("a sound lasts from a millisecond to 20 seconds");
}

// A last note ending at 0.5 seconds with an echo of [0.1, 0.5] gives 0.5 + 5 * 0.1 = 1 second. A
// loop has its stated length, however long its notes and echoes are.
float SoundRecipe::Length() const {
    if (loop > 0) return loop;
    float end = 0;
    for (const SoundLayer& layer : layers)
        for (const SoundLayer::Note& note : layer.score) end = std::max(end, note.start + note.length);
    return end + echo[0] * static_cast<float>(EchoCount());
}

int SoundRecipe::EchoCount() const {
    // Counts the echoes that stay at or above 0.02 of the original. A feedback of 0.5 gives 5, as
    // the fifth is at 0.031 and the sixth would be at 0.016. Zero feedback is kept away from the
    // logarithm.
    return echo[1] > 0 ? static_cast<int>(std::log(kFaintestEcho) / std::log(echo[1])) : 0;
}

}  // namespace engine
