/*
 * Builds objects and scenes from JSON templates and checks their life from construction to
 * destruction. Components and a scene service write each callback into one Journal, which is bound
 * in the application scope and so outlives the scenes; the tests compare its text with the
 * expected order. Destruction is asked for at once but takes effect at the end of a frame, so most
 * lifetime tests act, run frames and only then look at their references. Later tests cover
 * template parameters, overrides, error messages and the work that systems do in idle time.
 */
#include <gmock/gmock.h>

#include "engine/scene/registry.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using support::Build;
using support::RunFrames;
using SceneTest = support::EngineTest;

struct Journal {
    std::string text;
    Event<> bell;
};

struct SceneService : Owner, ITickable {
    // Nothing binds a Component, so the scope has to pass null for the pointer and still build the
    // service, while the reference to the bound Journal is filled.
    SceneService(Journal& book, Component* absent) : journal(book) {
        EXPECT_EQ(absent, nullptr);
        // This handler is left subscribed on purpose of the reload test, which expects the bell to
        // have no handlers once the scene's service is disposed.
        journal.bell.Subscribe(this, [] {});
    }
    ~SceneService() override { journal.text += "disposed "; }
    void Tick() override { journal.text += "tick "; }
    Journal& journal;
};

struct ProbeInstaller : Installer {
    void InstallBindings(Scope& scope) override { scope.Bind<SceneService>().AtOnce(); }
};

struct Probe : Component {
    static void Describe(Fields<Probe>& fields) {
        fields.Add("size", &Probe::size).Add("label", &Probe::label).Add("other", &Probe::other);
        // Bindable gives Grow the name by which a template can attach it to an event, as in
        // "Bulb:Probe.Grow".
        fields.Add("onPoke", &Probe::onPoke).Bindable("Grow", &Probe::Grow);
    }
    void Grow() { ++size; }

    float size = 0;
    std::string label;
    Ref<Probe> other;
    Event<> onPoke;
};

struct Diarist : Probe {
    // The label is already in the text written here, so the fields must be filled from the
    // template before Construct runs. OnCreate relies on the pointer that this stores.
    void Construct(Journal& book) { (journal = &book)->text += "construct:" + label + " "; }
    void OnCreate() override {
        journal->text += "create ";
        journal->bell.Subscribe(this, [this] { Object().Destroy(); });
        // The timer is far longer than any test runs, so it is still pending when the object dies;
        // the reload test then expects no running routine.
        After(100, [] {});
    }
    void OnEnable() override { journal->text += "enable "; }
    void OnFirstFrame() override { journal->text += "first "; }
    void OnFrame() override { journal->text += "frame "; }
    void OnDisable() override { journal->text += "disable "; }
    void OnDestroy() override { journal->text += "destroy "; }
    Journal* journal = nullptr;
};

// Constructing this object before the tests start makes the three types known by name to the
// templates.
const Registered<Probe, Diarist, ProbeInstaller> registered;

class Lifecycle : public support::EngineTest {
protected:
    Lifecycle() { Engine::ApplicationScope().Bind<Journal>(); }
    Journal& Book() { return Engine::ApplicationScope().Get<Journal>(); }
    std::string TakeText() { return std::exchange(Book().text, {}); }
};

TEST_F(Lifecycle, CallbacksComeInOrderAndAHandlerMayDestroyItsObject) {
    // An inactive object is constructed but not created: OnCreate waits for the first activation.
    const Ref object = Build(R"({"active": false, "Diarist": {"label": "a"}})");
    RunFrames(1);
    EXPECT_EQ(TakeText(), "construct:a ");
    object->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(TakeText(), "create enable first frame frame ");
    Book().bell.Raise();
    // Destroy was called from inside the bell's handler, yet the object stays valid until the
    // frame ends. It therefore gets one more "frame" before "disable destroy", and the second of
    // the two frames adds nothing.
    EXPECT_TRUE(object);
    RunFrames(2);
    EXPECT_EQ(TakeText(), "frame disable destroy ");
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, AReloadLeavesNothingOfTheOldScene) {
    Assets::Provide("scenes/Full", R"({"ProbeInstaller": {}, "Diarist": {}})");
    Assets::Provide("scenes/Bare", "{}");
    Engine::CurrentScene().Load("Full");
    const Ref kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    // Drops what loading Full wrote, so that the text below starts with the first frame.
    TakeText();
    const SceneLoad load = Engine::CurrentScene().LoadAsync("Bare");
    EXPECT_FALSE(load.IsDone());
    RunFrames(2);
    EXPECT_TRUE(load.IsDone());
    // The old scene still goes through one whole frame after LoadAsync. Its component is destroyed
    // before the service is disposed, so a component can use its services up to its last callback.
    EXPECT_EQ(TakeText(), "first frame tick disable destroy disposed ");
    EXPECT_FALSE(Book().bell.HasHandlers());
    EXPECT_EQ(Scheduler::RunningCount(), 0);
    EXPECT_TRUE(kept);
    // The two are Kept and the root made from the empty Bare template.
    EXPECT_EQ(Engine::CurrentScene().ObjectCount(), 2);
}

// Destroys its own object from a routine, and goes on as if it would outlive it.
struct SelfDestroyer : Component {
    void OnFirstFrame() override { Start(DestroyOwnObject()); }
    Task DestroyOwnObject() {
        co_await NextFrame();
        Object().Destroy();
        // The component is still alive here, since the destruction waits for the end of the frame.
        // The increment after the next await must not run, because the routine is dropped with its
        // owner: steps stays at 1.
        ++*steps;
        co_await NextFrame();
        ++*steps;
    }
    // Shared, so that the test can read the count after the component is gone; a use count of 1
    // then means that only the test's copy is left.
    std::shared_ptr<int> steps = std::make_shared<int>(0);
};

TEST_F(SceneTest, ARoutineMayDestroyItsOwnObject) {
    const Ref object = SceneObject::Create("Doomed");
    const std::shared_ptr<int> steps = object->Add<SelfDestroyer>().steps;
    RunFrames(4);
    EXPECT_FALSE(object);
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(steps.use_count(), 1) << "the routine's frame is gone";
    EXPECT_EQ(Scheduler::RunningCount(), 0);
}

TEST_F(SceneTest, AChildDetachedBeforeTheFrameEndsSurvivesWhereItStood) {
    const Ref car = Build(R"({"position": [5, 0, 0], "rotation": [0, 0, 90], "scale": 2,
                              "children": [{"name": "Rider", "position": [1, 0, 0]}, {"name": "Wheel"}]})");
    const Ref rider = car->FindChild("Rider");
    const Ref wheel = car->FindChild("Wheel");
    car->Destroy();
    // SetParent keeps the place in the world unless told otherwise. The rider's local (1, 0, 0) is
    // doubled to (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved by the car to (5, 2, 0).
    // Wheel stays a child and goes with the car.
    rider->SetParent(nullptr);
    RunFrames(1);
    EXPECT_FALSE(wheel);
    ASSERT_TRUE(rider && rider->IsActive());
    EXPECT_LT(glm::distance(rider->Position(), Vec3(5, 2, 0)), 1e-4f);
}

TEST_F(SceneTest, NestedTemplatesKeepTheirOwnParametersOverridesAndReferences) {
    // The parameter half is computed from height, so passing only height changes both. Tall has
    // height 4, so half is 2 and the bulb's y is -(2 + 1) * 2 = -6. The bulb lies two levels down
    // under an unnamed object, so references and overrides have to search by name through all
    // levels.
    Assets::Provide(
        "lamp",
        R"({"params": {"height": 1, "half": "$height / 2"}, "Probe": {"other": "Bulb", "onPoke": "Bulb:Probe.Grow"},
        "children": [{"children": [{"name": "Bulb", "position": [0, "$-(half + 1) * 2", 0], "Probe": {"size": "$height"}}]}]})");
    const SceneObject& room = Build(R"({"children": [
        {"template": "lamp", "name": "Tall", "with": {"height": 4}, "overrides": {"Bulb": {"Probe": {"label": "red"}}}},
        {"template": "lamp"}]})");
    const Probe& tall = room.FindChild("Tall")->Get<Probe>();
    const Probe& plain = room.FindChild("lamp")->Get<Probe>();
    // Raising Tall's event grows its own bulb from 4 to 5; the plain lamp's bulb keeps the default
    // 1, which shows that the two do not share a target.
    tall.onPoke.Raise();
    EXPECT_EQ(tall.other->size, 5);
    EXPECT_EQ(tall.other->label, "red");
    EXPECT_EQ(tall.other->Object().Position().y, -6);
    EXPECT_EQ(plain.other->size, 1);
    EXPECT_EQ(plain.other->label, "");

    const Probe& copy = Clone(tall.Object(), nullptr).Get<Probe>();
    // A clone's references must lead into the clone, not back to the bulb of the object it was
    // copied from.
    EXPECT_TRUE(copy.other->Object().IsWithin(copy.Object()));
    EXPECT_FALSE(Template("lamp").Peek<Probe>()->other);
}

// Looking at the root's components reads neither what lies below it nor the files that that names.
TEST_F(SceneTest, PeekingAtATemplateReadsOnlyItsRoot) {
    Assets::Provide("shade", R"({"params": {"size": 1}, "Probe": {"size": "$size", "label": "shade"}})");
    Assets::Provide("lamp", R"({"template": "shade", "with": {"size": 3}, "Probe": {"label": "lamp"},
                                "children": [{"template": "nowhere"}], "overrides": {"Ghost": {}}})");
    // The value 3 passes from lamp through shade's parameter into the field, and lamp's own label
    // replaces shade's. The missing child template and the override for an absent Ghost go
    // unnoticed until the template is instantiated below.
    const Probe* const probe = Template("lamp").Peek<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->size, 3);
    EXPECT_EQ(probe->label, "lamp");
    EXPECT_THROW(Instantiate(Template("lamp")), AssetError);
}

TEST_F(SceneTest, ABrokenTemplateNamesItsFileAndPlaceAndLeavesNothing) {
    // The expected texts show that Build names its template "test", which is why a child that uses
    // "test" nests itself.
    const struct {
        const char *json, *error;
    } cases[] = {
        {R"({"name": )", "test.json: parse error at line 1"},
        {R"({"children": [{"Nope": {}}]})", "test.json: /children/0/Nope: unknown component"},
        {R"({"Probe": {"sise": 1}})", "test.json: /Probe/sise: unknown field"},
        {R"({"Probe": {"size": "big"}})", "test.json: /Probe/size: expected a number"},
        {R"({"children": [{"Probe": {"other": "Ghost"}}]})", "/children/0/Probe/other: there is no object \"Ghost\""},
        {R"({"Probe": {"onPoke": ".:Probe.Shrink"}})", "/Probe/onPoke: \"test\" has no action Probe.Shrink"},
        {R"({"children": [{"template": "test"}]})", "test.json: /children/0/template: the template nests itself"},
        {R"({"template": "nowhere"})", "/template: there is no template"},
        {R"({"params": {}, "scale": "$2 * k"})", "/scale: there is no parameter \"k\""},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Build(c.json); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(c.error)));
        // Errors in a child or a reference are found when part of the tree may already exist, so
        // this checks that a failed build takes back whatever it had made.
        EXPECT_EQ(Engine::CurrentScene().ObjectCount(), 0) << c.json;
    }
}

// Work that can wait runs in the time that a host gives it: until the time is up or none is left, and a system that
// fails is reported and stops no other.
TEST_F(SceneTest, IdleTimeGoesToTheSystemsWorkThatCanWait) {
    struct Chores : System {
        bool RunIdle() override {
            // The result says whether work is left: from 3, the calls return true, true and false.
            // One call too many would leave -1, so the checks for 0 also prove that a system is
            // not asked again after false.
            if (broken) throw std::runtime_error("broken chore");
            return --left > 0;
        }
        int left = 3;
        bool broken = false;
    };
    // A type of its own makes this a second system beside Chores, so one can fail while the other
    // goes on.
    struct Broken : Chores {};
    using Clock = std::chrono::steady_clock;
    Chores& chores = Engine::System<Chores>();
    runtime.RunIdle(Clock::now() + std::chrono::hours(1));  // comes back when none is left
    EXPECT_EQ(chores.left, 0);

    // Far more steps than 20 milliseconds can hold, so only the deadline can end the run. The
    // upper bound of 200 milliseconds leaves room for a slow machine.
    chores.left = 1'000'000'000;
    runtime.RunIdle(Clock::now());
    EXPECT_EQ(chores.left, 1'000'000'000) << "no time, no work";
    const Clock::time_point start = Clock::now();
    runtime.RunIdle(start + std::chrono::milliseconds(20));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(20));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_LT(chores.left, 1'000'000'000);

    Engine::System<Broken>().broken = true;
    chores.left = 2;
    runtime.RunIdle(Clock::now() + std::chrono::milliseconds(50));
    EXPECT_EQ(chores.left, 0);
    EXPECT_THAT(errors.Take(), testing::Contains(testing::HasSubstr("broken chore")));
}

}  // namespace
