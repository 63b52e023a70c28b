/*
 * Works the services' views as a player would: finds a control by name, taps it or presses back,
 * and looks at what the service and the game received. The fixture counts in one number the clicks
 * on the game's button and the back presses that no view took, so an unchanged count proves that a
 * view kept the input. Input is fed first and frames run afterwards, because views and game react
 * only as frames go by.
 */
#include "platform/desktop/views/service_views.h"

#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/text.h"
#include "support/services_test.h"

namespace platform {
namespace {

using namespace engine;
using support::RunFrames;
using testing::ElementsAre;

// The services' views over a game that is one big button.
class ServiceViewsTest : public support::ServicesTest {
protected:
    ServiceViewsTest() {
        // The game's canvas has a high sorting order of its own, and the views have to lie above
        // it all the same.
        support::Build(R"({"Canvas": {"sortingOrder": 100}, "Button": {}})")
            .Get<Button>()
            .OnClick.Subscribe(&owner, [this] { ++gameInputs; });
        services.ads.Initialize();
    }

    static SceneObject* Find(std::string_view name) {
        // Searches all roots of the scene, since views and game need not share one. Null means
        // that the view has been taken down, which the tests use as a check.
        for (SceneObject* root : Engine::CurrentScene().Roots())
            if (SceneObject* found = root->FindChild(name)) return found;
        return nullptr;
    }
    static void Tap(Vec2 point) {
        Input::FeedPointerDown(point);
        Input::FeedPointerUp(point);
        RunFrames(3);
    }
    static void Click(std::string_view name) {
        RunFrames(kPressSettleFrames);  // a person sees the view before touching it
        ASSERT_TRUE(Find(name)) << name;
        // Aims at the middle of the control on screen, so the tap takes the normal way through the
        // pointer input and would miss a covered button.
        Tap(Find(name)->Get<RectTransform>().ScreenRect().Center());
    }
    Task PressBack() {
        Input::FeedKey("escape", true);
        Input::FeedKey("escape", false);
        // The game looks at the key one frame later. A view that handles back has to take the
        // press away by then, or it is counted as the game's.
        co_await NextFrame();
        if (Input::WasKeyPressed("escape")) ++gameInputs;
    }
    void Back() {
        owner.Start(PressBack());
        RunFrames(3);
    }
    void ShowAd(AdFormat format) {
        services.ads.Load(format, "unit");
        AwaitAnswers();
        services.ads.Show(format, "unit", "test");
    }

    // Members are built before the constructor's body runs, so the views exist before the game's
    // canvas.
    const ServiceViews views{services};
    int gameInputs = 0;
};

TEST_F(ServiceViewsTest, AFullScreenAdTakesAllInputUntilItIsClosed) {
    ShowAd(AdFormat::Interstitial);
    // The tap lands beside the close button and does nothing. Back closes the ad without reaching
    // the game.
    Tap({20, 900});
    Back();
    EXPECT_FALSE(services.ads.OnScreen());
    EXPECT_EQ(gameInputs, 0);

    Tap({20, 900});
    Back();
    // The same two inputs now count once each.
    EXPECT_EQ(gameInputs, 2);
}

TEST_F(ServiceViewsTest, ARewardedAdCountsDownAndPaysAsItIsClosed) {
    int rewards = 0;
    services.ads.Events(AdFormat::Rewarded).ReceivedReward.Subscribe(&owner, [&](auto&&...) { ++rewards; });
    ShowAd(AdFormat::Rewarded);
    support::RunSeconds(1.5);
    // Of 3 seconds 1.5 are left, and the display rounds up to 2. The next 1.5 complete the time
    // for the reward.
    EXPECT_EQ(Find("adStatusText")->Get<Text>().GetText(), "Reward in 2 s");
    support::RunSeconds(1.5);
    Click("adCloseBtn");
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Find("adCloseBtn"));
}

TEST_F(ServiceViewsTest, TheConsentFormWaitsForAChoice) {
    for (const auto& [button, purposes] :
         {std::pair{"consentNoneBtn", "00000000000"}, {"consentAllBtn", "11111111111"}}) {
        services.consent.LoadForm([this](auto) { services.consent.ShowForm({}); });
        AwaitAnswers();
        // Back must not dismiss the form: the click that follows still has to find its button.
        Back();
        Click(button);
        EXPECT_EQ(preferences.GetString(kPurposeConsentsKey), purposes);
    }
    EXPECT_EQ(gameInputs, 0);
}

TEST_F(ServiceViewsTest, TheRateDialogOpensTheStoreOnlyForARating) {
    std::vector<std::pair<RateAnswer, std::size_t>> answers;
    services.rateDialog.OnCompleted().Subscribe(
        &owner, [&](RateAnswer answer) { answers.emplace_back(answer, TakeSent(ESink::Url).size()); });
    for (const char* button : {"rateNowBtn", "rateLaterBtn", "rateNeverBtn"}) {
        services.rateDialog.Show("Rate", "Please", "market://details?id=a");
        Click(button);
    }
    using testing::Pair;
    EXPECT_THAT(answers,
                ElementsAre(Pair(RateAnswer::Rated, 1), Pair(RateAnswer::Remind, 0), Pair(RateAnswer::Declined, 0)));
}

TEST_F(ServiceViewsTest, TheAchievementsShowTheAccountsProgress) {
    LocalGameServices& games = services.gameServices;
    games.SetCatalogue([] { return std::vector<AchievementDefinition>{{"jumps", "Jump", 10}, {"win", "Win"}}; });
    games.SignInManually({});
    games.SetAchievementStepsAtLeast("jumps", 7, {});
    games.UnlockAchievement("win", {});
    // Nothing has been awaited yet: sign-in, progress and display are all requested first and
    // answered in that order.
    games.ShowAchievements();
    AwaitAnswers();
    // "Win" is unlocked, while "Jump" stands at 7 of 10 and is not yet earned.
    EXPECT_EQ(Find("achievementsSummary")->Get<Text>().GetText(), "Local player: 1 of 2 earned");
    EXPECT_EQ(Find("steps")->Get<Text>().GetText(), "7 / 10");
    Click("achievementsCloseBtn");
    EXPECT_FALSE(Find("steps"));
}

}  // namespace
}  // namespace platform
