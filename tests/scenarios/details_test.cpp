/*
 * Plays the game through a local player and checks small things a user would see: an underlined
 * link, a page kept clear of a strip, bottle skins in flight, a kite's place. Commands and JSON
 * state drive the game, while the helpers at the top fetch the live scene objects that the checks
 * then read directly. A helper that finds nothing throws, so a missing object ends the test with
 * its name or kind instead of a null access. The skin tests share a fixture that puts a skin on
 * first and loads a level after it.
 */
#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/play/bottle/bottle.h"
#include "game/play/bottle/bottle_control.h"
#include "game/props/scenery/placement.h"
#include "game/ui/framework/layout_adjusters.h"
#include "game/ui/framework/text_pieces.h"
#include "playtest/shopping.h"
#include "support/on_screen.h"

namespace game {
namespace {

using namespace engine;
using support::Json;
using support::LocalPlayer;

Vec2 WhereIs(support::Player& player, const std::string& control) {
    // The reply needs a name of its own: looping straight over a member of the temporary could
    // leave the loop reading a destroyed object.
    const Json ui = player.Do("ui");
    for (const Json& each : ui["controls"])
        if (each["name"] == control) return {each["x"].get<float>(), each["y"].get<float>()};
    throw std::runtime_error(control + " is not on the screen");
}

// Tests a root's own name before searching below it, and returns the first match in root order, so
// a name used twice gives the earlier one.
SceneObject& Named(const std::string& name) {
    for (SceneObject* root : Engine::CurrentScene().Roots())
        if (SceneObject* found = root->Name() == name ? root : root->FindChild(name)) return *found;
    throw std::runtime_error("there is no " + name);
}

SceneObject& Part(const SceneObject& model, const std::string& name) {
    if (SceneObject* found = model.FindChild(name)) return *found;
    throw std::runtime_error(model.Name() + " has no " + name);
}

// Skips instances whose object is inactive and returns the first active one in root order. With
// several active at once, the order of the roots decides which one a test gets.
template <class T>
T& Shown() {
    for (SceneObject* root : Engine::CurrentScene().Roots())
        for (const Ref<T>& each : root->FindAllInChildren<T>())
            if (each->Object().IsActive()) return *each;
    throw std::runtime_error("nothing of that kind is shown");
}

TEST(DetailsScenario, TheTermsLinksUnderlineOnlyWhilePressedAndOpenTheirPages) {
    LocalPlayer player;
    player.WaitUntil([&] { return player.Sees("_termsButton"); });
    player.Wait(0.2);
    // Found through the component that reacts to the press, so this is the label inside the link.
    // The reference is kept for the whole test and read again after every input.
    const Text& label = *Shown<UnderscorePressedText>().Object().FindInChildren<Text>();
    const Vec2 link = WhereIs(player, "_termsButton");

    Input::FeedPointerDown(link);
    player.Do("frames 3");
    EXPECT_TRUE(label.IsUnderlined());
    Input::FeedPointerMove(link + Vec2(0, 400));
    player.Do("frames 1");
    EXPECT_FALSE(label.IsUnderlined());  // dragged off, it lets go
    // The release comes 400 units off the link, so it must count as a cancelled press and open
    // nothing. The click further down must then yield exactly one event.
    Input::FeedPointerUp(link + Vec2(0, 400));
    player.Do("frames 1");
    EXPECT_THAT(support::TakeEvents(player, "https://example.com/terms"), testing::IsEmpty());

    player.Click("_termsButton");
    EXPECT_FALSE(label.IsUnderlined());
    EXPECT_THAT(support::TakeEvents(player, "https://example.com/terms"), testing::SizeIs(1));
    EXPECT_TRUE(player.Sees("_acceptButton"));
}

TEST(DetailsScenario, TheRatingPopupAsksAboutTheGameByName) {
    LocalPlayer player;
    player.ReachMenu();
    player.Click("settingsBtn");
    player.Click("rateButton");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("How do you like Upright?"));
}

// A phone whose camera cuts 100 pixels out of the top of its screen.
TEST(DetailsScenario, APageStaysClearOfTheBannerStripOnAScreenWithACutOut) {
    LocalPlayer player({.engine = {.screenHeight = 2400}});
    // Set before the menu is reached, so the menu and shop come up with the cut-out already in
    // place.
    Screen::SetSafeArea({{0, 0}, {1080, 2300}});
    player.ReachMenu();
    playtest::OpenShop(player);
    const RectTransform& strip = Named("bannerBack").Get<RectTransform>();
    const RectTransform& safe = *Shown<SafeScreenResizer>().Object().Find<RectTransform>();
    const RectTransform& content = Part(safe.Object(), "Content").Get<RectTransform>();
    // Screen y grows upwards: the cut takes 2300 to 2400, so the page's upper edge must be 2300.
    // The next check compares the content's lower edge with the strip's upper edge.
    EXPECT_FLOAT_EQ(safe.ScreenRect().max.y, 2300);
    EXPECT_GE(content.ScreenRect().min.y, strip.ScreenRect().max.y);
}

class SkinScenario : public testing::Test {
protected:
    // Members are built before the constructor body runs, so the player declared further down
    // already exists here.
    SkinScenario() { player.ReachMenu(); }

    void Wear(EBottleType skin) {
        // The skin is chosen before the level is loaded, so that the bottle of the loaded level
        // wears it.
        player.Get<IGameDataService>().BottleService().SetCurrentBottle(skin);
        player.Do("load normal 3");
        player.Wait(0.5);
    }
    static SceneObject& Model() { return BottleControl::Instance->Object().FindInChildren<Bottle>()->Object(); }
    void Jump() { player.Click("playBtn"); }
    // Until the bottle has turned at least that far from upright in its flip.
    void WaitForTurn(float degrees) {
        // The absolute value accepts a flip in either direction.
        player.WaitUntil([&] { return std::abs(player.State()["bottle"]["angle"].get<float>()) > degrees; }, 3);
    }
    // Turns the up vector by the object's rotation; its y is then the cosine of the angle from
    // upright. A y of 0 gives 90 degrees, -0.5 gives 120. Rounding can push y slightly past 1,
    // where acos would return NaN, hence the clamp.
    static float Lean(const SceneObject& object) {
        return glm::degrees(std::acos(glm::clamp((object.Rotation() * Vec3(0, 1, 0)).y, -1.0f, 1.0f)));
    }

    LocalPlayer player;
};

TEST_F(SkinScenario, TheCandlesFlameBurnsUpwardsThroughTheFlip) {
    Wear(EBottleType::ProgressBottle3);
    Jump();
    WaitForTurn(120);
    const SceneObject& candle = Model();
    const SceneObject& wick = Part(candle, "Wick");
    // Confirms on the model itself that the candle is tilted; otherwise an upright wick would
    // prove nothing.
    EXPECT_GT(Lean(candle), 120);
    EXPECT_LT(Lean(wick), 0.01);
    EXPECT_LT(glm::distance(wick.Position(), candle.ToWorld({0, 0.6f, 0})), 0.001);  // still on the wick
}

TEST_F(SkinScenario, TheOwlShutsItsEyesInFlightAndOpensThemOnceItStands) {
    Wear(EBottleType::QuestBottle3);
    // Looks the model and its eyes up again at every call, so the answer is the current one.
    const auto eyesOpen = [] { return Part(Model(), "Eyes").IsActive(); };
    EXPECT_TRUE(eyesOpen());
    Jump();
    WaitForTurn(90);
    EXPECT_FALSE(eyesOpen());
    player.WaitUntil([&] { return !player.State()["bottle"]["inAir"].get<bool>(); }, 5);
    player.Wait(0.5);
    // A bottle that fell over is out of the air too, so this check makes sure that it landed
    // alive.
    EXPECT_FALSE(player.State()["bottle"]["dead"].get<bool>());
    EXPECT_TRUE(eyesOpen());
}

// The kite over the swings flies somewhere else in every run, though always in the same place for one seed.
TEST(DetailsScenario, TheKitesPlaceVariesWithTheSeedWithinItsBounds) {
    std::vector<Vec3> offsets;
    // Seed 1 comes twice, with another seed between, so the last run must repeat the first
    // exactly.
    for (const uint64_t seed : {1, 2, 1}) {
        LocalPlayer player({.engine = {.seed = seed}});
        player.ReachMenu();
        player.Do("load room park_swings");
        const SceneObject& kite = Shown<PositionOffsetRandomizer>().Object();
        // Subtracts the kite's base place: a kite at (3, -0.5, 7) has the offset (1, -0.5, 1),
        // which lies within the bounds below.
        const Vec3 offset = kite.LocalPosition() - Vec3(2, 0, 6);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(offset, Vec3(-1.5f, -0.8f, 0)))) << seed;
        EXPECT_TRUE(glm::all(glm::lessThanEqual(offset, Vec3(1.5f, 0, 2)))) << seed;
        offsets.push_back(offset);
    }
    EXPECT_NE(offsets[0], offsets[1]);
    EXPECT_EQ(offsets[0], offsets[2]);
}

}  // namespace
}  // namespace game
