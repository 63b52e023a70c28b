/*
 * Checks the sound engine without a sound card: synthesised samples are measured as numbers, and
 * playback is watched through a recorder set as the output. The fixture hands that recorder to
 * Audio before each test and keeps a raw pointer to it, so a test plays something, runs frames and
 * then reads which channels hold a gain. Reported sounds are collected apart from started ones,
 * because Audio may report a sound that it never starts.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <numeric>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/synthesiser.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using support::RunFrames;
using support::RunSeconds;

// A channel has an entry from Start until Stop, so the size of gains is the number of channels now
// sounding, while started only grows.
struct RecordingOutput : IAudioOutput {
    void Start(int channel, const Asset<const SoundRecipe>&, StereoGain gain) override {
        gains[channel] = gain;
        ++started;
    }
    void SetGain(int channel, StereoGain gain) override { gains[channel] = gain; }
    void Stop(int channel) override { gains.erase(channel); }
    void SetPaused(bool) override {}

    std::map<int, StereoGain> gains;
    int started = 0;
};

class AudioTest : public support::EngineTest {
protected:
    AudioTest() {
        auto recording = std::make_unique<RecordingOutput>();
        // Taken before the move, which leaves recording empty and makes Audio the owner.
        output = recording.get();
        Audio::SetOutput(std::move(recording));
        Audio::OnPlayed().Subscribe(&owner, [this](const PlayedSound& sound) { played.emplace_back(sound.group); });
    }
    // Reads the lowest channel, so something must be playing: an empty map has no first entry to
    // read.
    StereoGain Gain() const { return output->gains.begin()->second; }

    RecordingOutput* output;
    std::vector<std::string> played;
};

// Of the loudest twentieth of a second.
float Loudness(const std::vector<float>& samples) {
    constexpr int kWindow = kSampleRate / 20;
    float most = 0;
    // Windows overlap by half, so a short burst cut by one window's edge lies more fully in the
    // next. Samples shorter than one window give 0. A constant 0.1 gives 0.1, as this is a root
    // mean square.
    for (auto from = samples.begin(); samples.end() - from >= kWindow; from += kWindow / 2)
        most = std::max(most, std::inner_product(from, from + kWindow, from, 0.0f));
    return std::sqrt(most / kWindow);
}

TEST_F(AudioTest, EveryShippedSoundIsAudibleLeavesHeadroomAndEndsWithoutAClick) {
    const std::vector<std::string> names = Assets::List("sounds");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto recipe = Assets::Load<SoundRecipe>(name);
        const std::vector<float> samples = Synthesise(*recipe);
        // With peaks of at most 0.5, two sounds at full gain add up to no more than 1.
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 0.5f; }));
        EXPECT_THAT(Loudness(samples), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.2f)));
        // A loop jumps from its last sample back to its first, so those two must nearly meet; a
        // sound that plays once must end near silence instead.
        EXPECT_NEAR(samples.back(), recipe->loop > 0 ? samples.front() : 0, 0.02f);
    }
}

TEST_F(AudioTest, NotesSoundAtTheirPitchAndTime) {
    Assets::Provide("tune", R"({"type": "SoundRecipe", "layers": [{"notes": "A4 . C#5 -", "step": 1, "length": 1}]})");
    const std::vector<float> samples = Synthesise(*Assets::Load<SoundRecipe>("tune"));
    ASSERT_EQ(samples.size(), 4u * kSampleRate);
    // One step lasts a second: the dot is a rest, and the dash holds C#5 for another second.
    const int expectedHertz[] = {440, 0, 554, 554};
    for (int second = 0; second < 4; ++second) {
        // A tone crosses zero upwards once per cycle, so the rises within one second are its
        // frequency in hertz. Silence has none, as both signs must be strict.
        int rises = 0;
        for (int i = second * kSampleRate + 1; i < (second + 1) * kSampleRate; ++i)
            rises += samples[i - 1] < 0 && samples[i] > 0;
        EXPECT_NEAR(rises, expectedHertz[second], 2) << second;
    }
}

TEST_F(AudioTest, APositionedLoopFollowsTheCameraAndEndsWithItsSource) {
    support::Build(R"({"position": [0, 0, -10], "Camera": {}})");
    SceneObject& fan = support::Build(R"({"position": [3, 0, 0]})");
    Audio::PlayAt("ventilator", fan);
    EXPECT_GT(Gain().right, Gain().left);
    fan.SetPosition({-30, 0, 0});
    RunSeconds(5);
    EXPECT_EQ(Gain(), (StereoGain{0, 0}));
    // Out of earshot the loop has no gain but keeps its channel; only the end of its source frees
    // it.
    EXPECT_TRUE(Audio::IsPlaying("ventilator"));
    fan.Destroy();
    RunFrames(2);
    EXPECT_TRUE(output->gains.empty());
}

TEST_F(AudioTest, StopsByGroupAndBySource) {
    const SceneObject& hydrant = SceneObject::Create("Hydrant");
    Audio::PlayAt("hydrant", hydrant);
    Audio::Play("skateboard_rolling");
    Audio::Play("level_done");
    Audio::StopAt(hydrant);
    EXPECT_EQ(output->gains.size(), 2u);
    Audio::Stop("skateboard_rolling");
    EXPECT_EQ(output->gains.size(), 1u);
    EXPECT_TRUE(Audio::IsPlaying("level_done"));
    // Nobody stops level_done; it runs out by itself within these three seconds.
    RunSeconds(3);
    EXPECT_FALSE(Audio::IsPlaying("level_done"));
}

TEST_F(AudioTest, UnmutingLeavesThePlayersSettingAlone) {
    Audio::Play("level_done", 0.5f);
    Audio::SetMuted(true);
    EXPECT_EQ(Gain().left, 0);
    // The volume changes while muted, so unmuting must show the new 0 and not bring back 0.5. At
    // volume 1 the sound's own 0.5 returns.
    Audio::SetMasterVolume(0);
    Audio::SetMuted(false);
    EXPECT_EQ(Gain().left, 0);
    Audio::SetMasterVolume(1);
    EXPECT_EQ(Gain().left, 0.5f);
}

TEST_F(AudioTest, AFloodOfSoundsIsThinnedButAllAreReported) {
    for (int frame = 0; frame < 20; ++frame) {
        Audio::Play("count_up_coins");
        RunFrames(1);
    }
    EXPECT_EQ(output->started, 5);
    EXPECT_EQ(played.size(), 20u);

    // Empties only the record, not Audio's channels, so the count below is of gains written from
    // here on.
    output->gains.clear();
    for (int i = 0; i < 40; ++i) Audio::Play("police_car");
    EXPECT_EQ(output->gains.size(), 1u);

    Audio::Play("no_such_group");
    EXPECT_EQ(errors.Take().size(), 1u);
}

TEST_F(AudioTest, AnOutputLeftForTheFirstSoundIsMadeOnceAndPlaysThatSound) {
    int made = 0;
    RecordingOutput* later = nullptr;
    Audio::SetOutputWhenFirstHeard([&] {
        ++made;
        auto recording = std::make_unique<RecordingOutput>();
        later = recording.get();
        return recording;
    });
    RunFrames(30);
    EXPECT_EQ(made, 0);
    Audio::Play("bottle_jump");
    // Must stop the test on failure, since later stays null until the factory has run.
    ASSERT_EQ(made, 1);
    EXPECT_EQ(later->started, 1) << "the sound that made it is heard";
    Audio::Play("police_car");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(later->started, 2);

    Audio::SetOutputWhenFirstHeard([&] {
        ++made;
        return nullptr;
    });
    Audio::Play("bottle_jump");
    Audio::Play("police_car");
    EXPECT_EQ(made, 2) << "a failed output is not tried again at every sound";
    EXPECT_THAT(played, testing::ElementsAre("bottle_jump", "police_car", "bottle_jump", "police_car"));

    Audio::SetOutputWhenFirstHeard([&] {
        ++made;
        return nullptr;
    });
    // Setting an output drops the waiting factory, so made stays at 2 when the next sound plays.
    Audio::SetOutput(std::make_unique<RecordingOutput>());
    Audio::Play("bottle_jump");
    EXPECT_EQ(made, 2) << "an output set in the meantime is kept";
}

TEST_F(AudioTest, NoSoundCardGivesOneWarningAndASilentGame) {
    int warnings = 0;
    Log::OnMessage().Subscribe(&owner,
                               [&](ELogLevel level, std::string_view) { warnings += level == ELogLevel::Warning; });
    Audio::SetOutput(nullptr);
    // SDL finds no driver of this name, so opening the device fails on a machine with a sound card
    // too.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Audio::OpenDevice();
    Audio::Play("bottle_jump");
    RunFrames(30);
    EXPECT_EQ(warnings, 1);
    EXPECT_THAT(played, testing::ElementsAre("bottle_jump"));
}

}  // namespace
}  // namespace engine
