/*
 * Plays the real bottle against the shipped props, one loaded at a time, and checks how each one
 * holds, throws, carries, drops or harms it. Most tests go through a table: Load puts a prop in
 * place, Tap or Hop starts the jump, and the bottle's position, lean, sounds and task count are
 * read afterwards. Sounds and tasks are measured from the last Load, so rows of a table don't
 * affect each other's results.
 */
#include <gmock/gmock.h>

#include "engine/animation/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/i_task_progress_service.h"
#include "playtest/prop_range.h"
#include "support/play_test.h"

namespace game {
namespace {

using playtest::PropRange;
using support::RunFrames;
using support::RunSeconds;

// The real bottle jumps onto the shipped templates.
class Props : public support::PlayTest {
protected:
    void SetUp() override { Launch(); }

    void Load(const PropRange& range) {
        prop = range.Load(*player);
        // TasksCounted subtracts this field, so it has to be zero while the total so far is read;
        // from then on the count is relative to this load.
        _tasksBefore = 0;
        _tasksBefore = TasksCounted();
        // Throws away the sounds made up to now, so that Heard answers for what follows the load.
        TakeSounds();
    }
    void LandOn(const PropRange& range) {
        Load(range);
        Hop();
    }
    // Lets the bottle fall onto a point from just above it.
    void DropOn(float along, float height) {
        Bottle().ReviveAtPosition({prop->Position().x + along, height + 0.3f, 0});
        RunFrames(20);
    }

    SceneObject& Part(std::string_view name) { return *Ref(prop->FindChild(name)); }
    int TasksCounted() {
        return Data().TaskProgressService().GetDailyTaskCompletion(ETaskType::activateObject) - _tasksBefore;
    }
    // Takes the sounds as it looks, so a second call doesn't find what the first one has already
    // consumed.
    bool Heard(std::string_view sound) { return std::ranges::count(TakeSounds(), sound) > 0; }
    // A standing bottle's position is 0.4 above its base, which makes this comparable with the
    // height of a platform.
    static float Feet() { return Bottle().Position().y - 0.4f; }
    float Along() { return Bottle().Position().x - prop->Position().x; }
    // The y of the rotated up axis is the cosine of the angle to the vertical, so turning about
    // the vertical adds no lean. Rounding can push it just over 1, where acos would give NaN,
    // hence the min.
    static float Lean(const SceneObject& object) {
        return glm::degrees(std::acos(std::min((object.Rotation() * Vec3(0, 1, 0)).y, 1.0f)));
    }

    Ref<SceneObject> prop;

private:
    int _tasksBefore = 0;
};

TEST_F(Props, StillPlatformsHoldTheBottleAnswerAndCountOnce) {
    // The returned check copies the name, because it outlives the call that made it. It looks up
    // the part when it is run, in the prop loaded by then; no prop is loaded yet while the table
    // is built.
    const auto shown = [this](const char* part) { return [=, this] { return Part(part).IsActive(); }; };
    const auto playing = [this](const char* part) {
        return [=, this] { return Part(part).Get<ParticleSystem>().IsPlaying(); };
    };
    const auto glowing = [this] { return Part("Window").Get<MeshRenderer>().SharedMaterial().GetColor() == kWhite; };
    const struct {
        PropRange range;
        const char* sound;
        int tasks;
        std::function<bool()> answered;
    } cases[] = {
        {{"table_lamp", 2.2f}, "light_on", 0, shown("Light")},
        {{"microwave"}, "microwave_beep", 1, glowing},
        {{"stove"},
         "metal_clang",
         0,
         [this] { return Lean(Part("Door")) > 89 && Bottle().Object().FindChild("Steam")->IsActive(); }},
        {{"loudspeaker"}, nullptr, 0, shown("Notes")},
        {{"television", 2}, "light_on", 1, shown("Picture")},
        {{"water_cooler", 2.2f}, "water_bubbles", 0, playing("Bubbles")},
        {{"candy_machine", 2}, "metal_clang", 1, playing("Sweets")},
        {{"garbage_can"}, "garbage_can", 1, [this] { return Part("Lid").Position().y < 1; }},
        {{"mailbox"}, "mailbox", 1, [this] { return Lean(Part("Flag")) > 89 && Part("White").Position().y < 0.5f; }},
        {{"park_lamp", 2.5f}, "light_on", 0, shown("Light")},
        {{"birdhouse", 2}, "birdhouse_bird", 1, [this] { return Part("Bird").LocalScale().x > 14; }},
        {{"barbecue"}, "bottle_lands_grill", 1, [] { return Bottle().Object().FindChild("Smoke")->IsActive(); }},
        {{"chopping_block"}, "axe_going_down", 1, [this] { return Part("Axe").LocalEuler().y > 44; }},
        {{"book_row"}, nullptr, 0, [this] { return !Part("Green").Get<RigidBody>().IsKinematic(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range.prop);
        Load(c.range);
        // Must be false before the hop, or the check after it would prove nothing.
        EXPECT_FALSE(c.answered());
        Hop();
        RunSeconds(2);
        EXPECT_TRUE(c.answered());
        // A null sound marks a prop for which none is checked, and the test for it comes first so
        // that null isn't turned into a string_view.
        EXPECT_TRUE(!c.sound || Heard(c.sound));
        EXPECT_NEAR(Feet(), c.range.height, 0.03);
        EXPECT_LT(Lean(Bottle().Object()), 2);
        // The second landing on the same prop must leave the task count as it was.
        DropOn(0, c.range.height);
        EXPECT_EQ(TasksCounted(), c.tasks);
    }
}

TEST_F(Props, LaunchersGiveAWholeJumpAndLeaveTheSecondTap) {
    const struct {
        PropRange range;
        const char* sound;
        int tasks;
    } cases[] = {{{"toaster"}, "toaster_pop", 1},
                 {{"trampoline", 1}, "mushrooms", 0},
                 {{"mushroom"}, "mushrooms", 1},
                 {{"hydrant"}, "hydrant", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range.prop);
        Load(c.range);
        Tap();
        RunFrames(70);
        // The throw by the prop must not be booked as a jump of the bottle, which would use up the
        // second tap.
        EXPECT_EQ(Bottle().Jumps(), 1);
        // The feet may pass this height on the way up too, so the bottle must also be falling.
        // About 2.28 along is then the length of a whole jump.
        player->WaitUntil([&] { return Bottle().Body().Velocity().y < 0 && Feet() < c.range.height; });
        EXPECT_NEAR(Along(), 2.28, 0.2);
        EXPECT_LT(Lean(Bottle().Object()), 2);
        EXPECT_TRUE(Heard(c.sound));
        DropOn(0, c.range.height);
        EXPECT_TRUE(Bottle().IsInAir());
        EXPECT_EQ(TasksCounted(), c.tasks);
    }
}

TEST_F(Props, TheBottleRidesUprightAndJumpsOff) {
    const struct {
        PropRange range;
        float sweep;  // metres that it is carried, at least
    } cases[] = {
        {{"police_car"}, 4.95f},
        {{"monster_truck", 2.2f}, 4.95f},
        {{"skateboard"}, 3.95f},
        {{"washing_machine"}, 0.02f},
        {{"sliding_shelf"}, 1.5f},
        {{"lift", 2}, 1.5f},
        {{"drifting_shelf"}, 0.9f},
        {{"lawn_mower", 1.1f, 0.9f}, 1.9f},
        {{"vacuum_cleaner", 1.5f, 0.9f}, 1.9f},
        {{"furniture/park/balloon_ride", 2.4f}, 1.3f},
        {{"furniture/park/cable_swing", 1.8f}, 1.5f},
        {{"furniture/park/boat", 1.3f}, 1.3f},
    };
    for (const auto& c : cases) {
        for (const float aside : {-0.4f, 0.0f, 0.4f}) {
            SCOPED_TRACE(fmt::format("{} at {}", c.range.prop, aside));
            PropRange range = c.range;
            range.offset += aside;
            LandOn(range);
            Vec3 least = Bottle().Position(), most = least;
            float lean = 0;
            const int landings = Bottle().TotalLanded();
            for (int frame = 0; frame < 480; ++frame) {
                RunFrames(1);
                least = glm::min(least, Bottle().Position());
                most = glm::max(most, Bottle().Position());
                lean = std::max(lean, Lean(Bottle().Object()));
            }
            // The distance between the lowest and highest coordinates is the diagonal of the box
            // that holds the whole ride. For a prop that moves along one axis it is simply the
            // length of the travel.
            EXPECT_GT(glm::distance(least, most), c.sweep);
            EXPECT_LT(lean, 15);
            EXPECT_LT(Lean(Bottle().Object()), 1);
            // Being carried for 480 frames must not count as landing again.
            EXPECT_EQ(Bottle().TotalLanded(), landings);

            const Vec3 from = Bottle().Position();
            Tap();
            RunFrames(26);
            EXPECT_FALSE(Bottle().Object().Parent());
            // Measured from where the bottle stood at the tap, so the motion of the prop may alter
            // the jump by less than 0.15.
            EXPECT_LT(glm::distance(Bottle().Position(), from + Vec3(1.13f, 2.38f, 0)), 0.15);
        }
    }
}

TEST_F(Props, PlatformsGiveWayAfterTheirTime) {
    const struct {
        PropRange range;
        // The platform has to hold at least this long after the landing.
        double safeSeconds;
        int tasks;
    } cases[] = {
        {{"tipping_shelf"}, 0.8, 1},
        {{"falling_chair"}, 0.7, 1},
        {{"parasol", 2.3f}, 0.2, 1},
        {{"wheelbarrow", 1.3f}, 0.6, 0},
        {{"wood_stack"}, 0.4, 0},
        {{"fading_shelf"}, 1.5, 0},
        {{"turning_shelf", 1.5f, 0, R"({"time": 40})"}, 0.3, 0},
        {{"furniture/park/seesaw", 1.5f, 0.6f}, 0.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range.prop);
        LandOn(c.range);
        RunSeconds(c.safeSeconds);
        EXPECT_GT(Feet(), c.range.height - 0.5f);
        EXPECT_EQ(TasksCounted(), c.tasks);
        // WaitUntil throws when its limit of 8 runs out, so a platform that never gives way fails
        // here.
        EXPECT_NO_THROW(player->WaitUntil([&] { return Feet() < c.range.height - 0.7f; }, 8));
    }
}

TEST_F(Props, AReviveStopsPropsAndPutsThemBack) {
    const struct {
        PropRange range;
        const char* part;
        // Is 2 where a revive lets the prop count again, and 1 where it counts once per load.
        int tasksAfterTwoVisits;
    } cases[] = {
        {{"police_car"}, "Car", 1},       {{"monster_truck", 2.2f}, "Truck", 1},
        {{"skateboard"}, "Board", 0},     {{"tipping_shelf"}, "Shelf", 2},
        {{"tipping_shelf"}, "Red", 2},    {{"falling_chair"}, "Chair", 1},
        {{"parasol", 2.3f}, "Canopy", 2}, {{"toaster"}, "Front", 1},
    };
    for (const auto& c : cases) {
        for (const double seconds : {0.2, 4.0}) {  // in the middle of its motion, and after it
            SCOPED_TRACE(fmt::format("{} after {} s", c.range.prop, seconds));
            Load(c.range);
            const SceneObject& part = Part(c.part);
            // Adds up movement, lean and mesh blending, so one number covers props that move in
            // different ways. The rest position is copied now, before the tap. Lean is divided by
            // 20: 0.6 degrees alone reach the 0.03 allowed after a revive, and 2 degrees the 0.1
            // expected of a new visit.
            const auto displacement = [&, rest = part.Position()] {
                return glm::distance(part.Position(), rest) + Lean(part) / 20 + part.Get<MeshRenderer>().BlendWeight();
            };
            Tap();
            RunSeconds(0.9 + seconds);
            Flow().EndlessRevive();
            RunSeconds(1);
            EXPECT_LT(displacement(), 0.03);
            EXPECT_FALSE(Bottle().Object().Parent());

            // A prop that was put back must also work again, so a second visit has to set it in
            // motion.
            DropOn(0, c.range.height);
            RunSeconds(0.5);
            EXPECT_GT(displacement(), 0.1);
            EXPECT_EQ(TasksCounted(), c.tasksAfterTwoVisits);
        }
    }
}

TEST_F(Props, AChairMayWaitForTheBottleToLeave) {
    LandOn({"falling_chair", 1.5f, 0, R"({"when": "OnContactEnd"})"});
    RunSeconds(1);
    EXPECT_LT(Lean(Part("Chair")), 0.1);
    Tap();
    RunSeconds(0.5);
    EXPECT_GT(Lean(Part("Chair")), 5);
    // The same chair counts 1 when it falls under the bottle; set to wait for the end of contact,
    // it counts nothing.
    EXPECT_EQ(TasksCounted(), 0);
}

TEST_F(Props, FireBurnsOnlyWhileItIsUp) {
    LandOn({"fire_grill", 1.5f, 0, R"({"delay": 2})"});
    player->WaitUntil([this] { return Heard("grill_flame"); });
    // The flame becomes deadly between 0.4 and 0.55 s after its sound, so the bottle still has a
    // moment to leave.
    RunSeconds(0.4);
    EXPECT_FALSE(Bottle().IsDead());
    RunSeconds(0.15);
    EXPECT_TRUE(Bottle().IsDead());

    LandOn({"fire_grill"});  // just after the first flame
    RunSeconds(1.5);
    EXPECT_FALSE(Bottle().IsDead());
}

TEST_F(Props, ThingsInTheAirActOnAPassingBottle) {
    // A jump that nothing disturbs is 1.04 past a prop placed 1.1 ahead, so the pane, the zone and
    // the blinking laser let the bottle through. The fan carries it on to 3.3, the teleport to
    // 6.7, and the steady laser stops it at -0.4, before the prop.
    const struct {
        PropRange range;
        float along;  // where it is 0.85 s after its jump
        bool burnt;
        const char* sound;
    } cases[] = {
        {{"glass_pane", 1.5f, 1.1f}, 1.04f, false, "glass_break"},
        {{"no_jump_zone", 1.5f, 1.1f}, 1.04f, false, "bottle_jump"},
        {{"fan", 1.5f, 1.9f}, 3.3f, false, "ventilator"},
        {{"teleport", 1.5f, 1.3f}, 6.7f, false, "teleport"},
        {{"laser", 1.5f, 1.1f, R"({"length": 5})"}, -0.4f, true, "laser_zap"},
        {{"laser", 1.5f, 1.1f, R"({"length": 5, "blinks": true, "on": 0.5})"}, 1.04f, false, "bottle_jump"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range.prop + c.range.with);
        Load(c.range);
        Tap();
        RunSeconds(0.85);
        EXPECT_NEAR(Along(), c.along, 0.25);
        EXPECT_EQ(Bottle().IsDead(), c.burnt);
        EXPECT_EQ(Bottle().Jumps(), 1);
        EXPECT_TRUE(Heard(c.sound));
    }
}

TEST_F(Props, ATeleportWorksOnceAndOneWay) {
    Load({"teleport"});
    // The exit is 5 along. A drop there stays there, the first drop on the entrance comes out at
    // 5, and the next one stays at 0 because the teleport is used up.
    for (const auto& [from, to] : {std::pair{5.0f, 5.0f}, {0.0f, 5.0f}, {0.0f, 0.0f}}) {
        DropOn(from, 3);
        EXPECT_NEAR(Along(), to, 0.01);
    }
}

TEST_F(Props, AChallengeZoneTakesTheSecondJump) {
    Load({"no_jump_zone"});
    Context().SetCurrentGameMode(GameMode::Challenge);
    // This second zone is made once the mode is Challenge, 1.3 back from the loaded one. The kick
    // comes while the bottle is in the air, and a velocity that still points down shows that it
    // gave no jump.
    Instantiate(Template("props/no_jump_zone")).SetPosition(prop->Position() - Vec3(1.3f, 0, 0));
    Tap();
    RunFrames(35);
    Bottle().Kick(false, false);
    EXPECT_LT(Bottle().Body().Velocity().y, 0);
}

TEST_F(Props, APinwheelWhirlsAsTheBottleFliesPast) {
    Load({"pinwheel"});
    const Quat resting = Part("Sails").LocalRotation();
    // Three above the prop and never in contact with it: passing by has to be enough to turn the
    // sails.
    Bottle().TeleportBottleToLocation(prop->Position() + Vec3(0, 3, 0));
    RunFrames(4);
    EXPECT_NE(Part("Sails").LocalRotation(), resting);
}

TEST_F(Props, APaintingTurnsSolidOnceTheBottleHasBeenAboveIt) {
    SceneObject& wall = support::Build(R"({"children": [
        {"name": "Frame", "BoxCollider": {"enabled": false}, "position": [0, 0, 5]},
        {"PaintingInteractive": {"collider": "Frame"}, "BoxCollider": {"isTrigger": true}},
        {"name": "Hint"}, {"HideOnProximityTrigger": {"sceneObject": "Hint"}}]})");
    // Lies on the path of the hop, which is about 1.13 along and 2.38 up after 26 frames. The
    // frame itself is 5 away in depth, so the bottle meets just the trigger.
    wall.SetPosition(Bottle().Position() + Vec3(1.1f, 2.3f, 0));
    RunFrames(2);
    EXPECT_FALSE(wall.FindChild("Hint")->IsActive());
    EXPECT_FALSE(wall.FindChild("Frame")->Get<Collider>().IsEnabled());
    Hop();
    EXPECT_TRUE(wall.FindChild("Frame")->Get<Collider>().IsEnabled());
}

TEST_F(Props, APremiumSkinSparklesOnlyInTheAir) {
    const auto& sparks = Instantiate<ParticleSystem>(Template("effects/skin_sparkles"));
    RunFrames(2);
    EXPECT_FALSE(sparks.IsPlaying());
    Tap();
    RunFrames(2);
    EXPECT_TRUE(sparks.IsPlaying());
    WaitForLanding();
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(Props, TheVacuumsHandleNarrowsWithProgress) {
    // The values sit on both sides of each step: 40 and 60 already belong to the narrower handle.
    // The level is set before the template is instantiated.
    for (const auto& [level, scale] : {std::pair{39, 2.0f}, {40, 1.5f}, {59, 1.5f}, {60, 1.0f}}) {
        World().SetCurrentWorldProgressLevel(level);
        EXPECT_EQ(Instantiate(Template("props/vacuum_cleaner")).FindChild("Hand")->LocalScale().x, scale) << level;
    }
}

// Each load destroys the last room in the middle of its tweens and timers, often with the bottle on board.
TEST_F(Props, RebuildingTheLevelInTheMiddleOfAnythingSparesTheBottle) {
    const Ref<SceneObject> bottle = Bottle().Object();
    std::vector<std::string> aboard;  // what it rode when the level was rebuilt
    for (const std::string& asset : Assets::List("props")) {
        if (asset.starts_with("props/parts/") || asset.find("finish") != std::string::npos) continue;
        SCOPED_TRACE(asset);
        // Cuts off the first folder, since ranges name props without it: props/police_car becomes
        // police_car.
        Load({asset.substr(asset.find('/') + 1)});
        Tap();
        RunFrames(62);
        if (bottle->Parent()) aboard.push_back(asset);
        // A Ref turns false once its object is destroyed, which is how the test sees that the old
        // prop is gone while the bottle lives on.
        const Ref<SceneObject> last = prop;
        Load({"pinwheel"});
        EXPECT_FALSE(last);
        ASSERT_TRUE(bottle && bottle->IsActive() && !bottle->Parent());
    }
    // Proves that the loop did catch the bottle in mid-ride on at least these three; otherwise it
    // could pass without testing that case.
    EXPECT_THAT(aboard, testing::IsSupersetOf({"props/police_car", "props/monster_truck", "props/skateboard"}));
}

}  // namespace
}  // namespace game
