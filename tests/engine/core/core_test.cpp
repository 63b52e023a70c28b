/*
 * Exercises the engine's core pieces one at a time: object lifetimes, events, routines and their
 * clocks, input, parsing, names, angles, state changes and shared libraries. Tests that need
 * frames use the engine fixture, start routines on its owner and advance time with RunFrames; the
 * others run without it. The routine tests write frame numbers or words into locals of the test
 * through pointers, so the expected sequence shows both what ran and when.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/input.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/shared_library.h"
#include "engine/core/state_machine.h"
#include "engine/core/time.h"
#include "engine/core/version.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using support::RunFrames;
using Core = support::EngineTest;

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Owner>();
    const Ref<Owner> ref = first.get();
    first.reset();
    const Owner second;
    // The new owner takes the slot that the first one freed, so a Ref that compared slots alone
    // would now point at a stranger.
    EXPECT_EQ(second.Life().slot, ref.Life().slot);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->StopAllRoutines(), EmptyRefError);
}

TEST(Event, MayBeChangedAndDestroyedByItsOwnHandlers) {
    auto event = std::make_unique<Event<>>();
    auto dying = std::make_unique<Owner>();
    Owner first, leaving, last;
    std::string heard;
    event->Subscribe(&first, [&] {
        // Only "first" and "last" may be heard. The removed handler and the one whose owner dies
        // are skipped, the one added during the raise is not called in it, and the old handler of
        // last still runs although the event itself is gone.
        heard += "first ";
        // The handler drops itself here but goes on using its captures, so Raise has to keep the
        // closure alive until it returns.
        event->Unsubscribe(&first);
        event->Unsubscribe(&leaving);
        event->Subscribe(&last, [&] { heard += "late "; });
        dying.reset();
        event.reset();
    });
    event->Subscribe(&leaving, [&] { heard += "leaving "; });
    event->Subscribe(dying.get(), [&] { heard += "dying "; });
    event->Subscribe(&last, [&] { heard += "last"; });
    event->Raise();
    EXPECT_EQ(heard, "first last");
}

// Hands its frame number back to the routine that awaits it, as a value of the co_await
// expression.
TaskOf<int> FrameAfter(double seconds) {
    co_await Seconds(seconds);
    co_return Time::Frame();
}

Task RecordFrames(std::vector<int>* frames) {
    const int afterDelay = co_await FrameAfter(0.1f);
    frames->push_back(afterDelay);
    co_await EndOfFrame();
    frames->push_back(Time::Frame());
    co_await NextFrame();
    frames->push_back(Time::Frame());
    // Scaled time stands still from here on. RealSeconds still ends after 30 frames, from 7 to 37,
    // but the Seconds wait below never ends, so a fifth number is not written and the routine is
    // still running.
    Time::SetScale(0);
    co_await RealSeconds(0.5);
    frames->push_back(Time::Frame());
    co_await Seconds(0.01);
    frames->push_back(Time::Frame());
}

TEST_F(Core, RoutinesWaitOnTheirOwnClocks) {
    std::vector<int> frames;
    const Routine routine = owner.Start(RecordFrames(&frames));
    RunFrames(100);
    EXPECT_THAT(frames, testing::ElementsAre(6, 6, 7, 37));
    EXPECT_TRUE(routine.IsRunning());
}

// The name is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
Task AwaitFlag(const bool* flag, std::vector<std::string>* heard, std::string name) {
    Until raised([flag] { return *flag; });
    co_await raised;
    heard->push_back(fmt::format("{} in frame {}", name, Time::Frame()));
}

Task RaiseFlagNextFrame(bool* flag, std::vector<std::string>* heard) {
    co_await NextFrame();
    *flag = true;
    heard->push_back(fmt::format("raised in frame {}", Time::Frame()));
    co_await NextFrame();
    heard->push_back(fmt::format("raiser on in frame {}", Time::Frame()));
}

Task PassOn(const bool* from, bool* to) {
    Until raised([from] { return *from; });
    co_await raised;
    *to = true;
}

// Both waiters are asked before the flags are raised, and again after; a hand-over down a chain costs no frame.
TEST_F(Core, AConditionThatALaterRoutineMeetsEndsTheWaitInThatFrame) {
    bool first = false, second = false;
    std::vector<std::string> heard;
    owner.Start(AwaitFlag(&second, &heard, "second"));
    owner.Start(AwaitFlag(&first, &heard, "first"));
    // Frames are compared relative to this one, so the test does not depend on how many have
    // already run.
    const int start = Time::Frame();
    owner.Start(RaiseFlagNextFrame(&first, &heard));
    owner.Start(PassOn(&first, &second));
    RunFrames(3);
    const auto at = [start](std::string_view what, int frame) {
        return fmt::format("{} in frame {}", what, start + frame);
    };
    // Both flags are up by the time the waiters are asked again, so they answer in the order they
    // were started, "second" before "first". The raiser's own next line comes a frame later.
    EXPECT_THAT(heard, testing::ElementsAre(at("raised", 1), at("second", 1), at("first", 1), at("raiser on", 2)));
}

Task DeleteOwner(std::unique_ptr<Owner>* owner, std::shared_ptr<int> steps) {
    co_await NextFrame();
    // Ends the Owner that runs this very routine. The line after it must still work, so the
    // routine's state has to last until the next wait, where it is dropped and the second
    // increment is never reached.
    owner->reset();
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

TEST_F(Core, ARoutineMayEndItsOwnOwner) {
    auto doomed = std::make_unique<Owner>();
    const auto steps = std::make_shared<int>(0);
    doomed->Start(DeleteOwner(&doomed, steps));
    RunFrames(3);
    EXPECT_EQ(*steps, 1);
    // The routine held a copy of the pointer; a count of 1 shows that its state was freed and not
    // leaked.
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Core, AFailingRoutineIsLoggedAndPostedWorkRunsInTheNextFrame) {
    bool ran = false;
    owner.After(0, [] { throw std::runtime_error("broken"); });
    // Joining first means the post is complete and no other thread is left when ran is read, so a
    // false value shows that the work waits for a frame.
    std::thread([&] { Scheduler::Post([&] { ran = true; }); }).join();
    EXPECT_FALSE(ran);
    RunFrames(1);
    EXPECT_TRUE(ran);
    EXPECT_THAT(errors.Take(), testing::ElementsAre("broken"));
}

// Each tap goes down and up before a frame runs. The first frame shows the press alone, without a
// release; the second shows a release together with the new press, already at the new position.
TEST_F(Core, TapsInNeighbouringFramesEachPressAtOnce) {
    for (const float x : {10.0f, 20.0f}) {
        Input::FeedPointerDown({x, 0});
        Input::FeedPointerUp({x, 0});
        RunFrames(1);
        EXPECT_TRUE(Input::WasPointerPressed());
        EXPECT_EQ(Input::WasPointerReleased(), x == 20);
        EXPECT_EQ(Input::PointerPosition().x, x);
    }
}

TEST(DateTime, ReadsAndWritesAcrossAChangeToSummerTime) {
    // One hour ahead of UTC, two in summer. The clocks change at 01:00 UTC on 28 March 2027, so
    // the second case falls before the change and the third after it. The C library reads TZ again
    // at tzset.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // A trailing Z is kept, a numeric offset is turned into local time, and a text with neither
    // counts as local: noon in summer is 10:00 UTC. The earliest date stays as it is, since an
    // hour less would fall before year 1.
    const struct {
        const char *text, *written, *utc;
    } cases[] = {
        {"2027-03-28T00:30:00Z", "2027-03-28T00:30:00Z", "2027-03-28T00:30:00Z"},
        {"2027-03-28T00:30:00+00:00", "2027-03-28T01:30:00+01:00", "2027-03-28T00:30:00Z"},
        {"2027-03-27T20:30:00.250-05:00", "2027-03-28T03:30:00.25+02:00", "2027-03-28T01:30:00.25Z"},
        {"2027-03-28T12:00:00", "2027-03-28T12:00:00", "2027-03-28T10:00:00Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00", "0001-01-01T00:00:00Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTime::Parse(c.text).value().ToString(), c.written);
        EXPECT_EQ(DateTime::Parse(c.text).value().ToUtc().ToString(), c.utc);
    }
    for (const char* text : {"", "2027-02-30", "2027-03-01T24:00:00", "2027-03-01T09:00:00Zx", "2027-03-01T09:00:00."})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    unsetenv("TZ");
}

TEST(Version, ComparesByNumber) {
    // As text, "1.9.0" would sort after "1.10"; by number 9 is less than 10. A missing part ranks
    // below a zero, so 1.9 comes before 1.9.0.
    EXPECT_LT(*Version::Parse("1.9.0"), *Version::Parse("1.10"));
    EXPECT_LT(*Version::Parse("1.9"), *Version::Parse("1.9.0"));
    for (const char* text : {"", "1", "1.", "1.x", "1.-2", "1.2.3.4.5"}) EXPECT_FALSE(Version::Parse(text)) << text;
}

TEST(ParseNumber, TakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseNumber<int>("-42"), -42);
    EXPECT_EQ(ParseNumber<double>("2.5"), 2.5);
    EXPECT_EQ(ParseNumber<std::int64_t>("9000000000"), 9000000000);
    for (const char* text : {"", " 1", "1 ", "+1", "1x", "0x10", "2.5"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
    for (const char* text : {"inf", "-inf", "nan", "1e999", "1,5"}) EXPECT_FALSE(ParseNumber<float>(text)) << text;
    // An int of 32 bits ends at 2147483647, and an overflow gives nothing rather than a clamped
    // value.
    EXPECT_FALSE(ParseNumber<int>("3000000000")) << "out of range";
}

// A negative value and a gap between 0 and 5, to show that values are found even when they do not
// run on from zero.
enum class EWeather { Unknown = -1, Sun, Rain = 5 };

TEST(Names, ComeFromTheCompiler) {
    EXPECT_THAT(EnumValues<EWeather>(), testing::ElementsAre(EWeather::Unknown, EWeather::Sun, EWeather::Rain));
    EXPECT_EQ(EnumName(EWeather::Rain), "Rain");
    EXPECT_EQ(ParseEnum<EWeather>("Unknown"), EWeather::Unknown);
    EXPECT_EQ(TypeName<Owner>(), "Owner");
    EXPECT_EQ(TypeName<EWeather>(), "EWeather");
}

TEST(Math, EulerAnglesSurviveARoundTripAndTurnClockwiseWhenNegative) {
    // The angles come back as degrees from 0 up, so 300 must not return as -60, though that is the
    // same turn.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 130, 300})), Vec3(20, 130, 300)), 0.01f);
    EXPECT_LT(glm::distance(FromEuler({0, 0, -90}) * Vec3(0, 1, 0), Vec3(1, 0, 0)), 0.001f);
}

TEST(StateMachine, IgnoresANestedChangeToTheStateBeingEntered) {
    StateMachine<EWeather> machine;
    std::string trace;
    // If the nested change were not ignored, this handler would call itself without end. Sun has
    // the value 0, yet the first change to it still enters, so a new machine does not count as
    // being in it.
    machine.OnEnter(EWeather::Sun, [&] { trace += "enter ", machine.ChangeState(EWeather::Sun); });
    machine.OnExit(EWeather::Sun, [&] { trace += "exit "; });
    machine.Changed.SubscribeUnowned([&](EWeather now) { trace += fmt::format("{} ", EnumName(now)); });
    machine.ChangeState(EWeather::Sun);
    machine.ChangeState(EWeather::Rain);
    EXPECT_EQ(trace, "enter Sun exit Rain ");
}

// Members are set up in order of declaration, so the library has to stand above the function taken
// from it.
struct MathLibrary {
    SharedLibrary library{"libm.so.6"};
    UPRIGHT_IMPORT(root, cbrt);
};

TEST(SharedLibrary, GivesItsFunctionsAndNamesWhatItLacks) {
    // The temporary keeps the library open until the whole expression is done, call included.
    EXPECT_DOUBLE_EQ(MathLibrary().root(27.0), 3.0);
    const SharedLibrary math("libm.so.6");
    EXPECT_EQ(math.Get<double(double)>("sqrt")(81.0), 9.0);
    EXPECT_THAT([&] { math.Get<void()>("no_such_function"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("libm.so.6 has no no_such_function")));
    EXPECT_THAT([] { SharedLibrary("libno-such-library.so.1"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot open libno-such-library.so.1")));
}

}  // namespace
