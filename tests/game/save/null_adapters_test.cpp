/*
 * Calls each null service with and without a callback and checks that failure is reported during
 * the call itself, with no frame or wait in between. Callers can therefore use the same code path
 * whether or not the platform offers these services.
 */
#include "game/save/null_adapters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

// Without game services nobody signs in, and every call fails before it returns, so no caller waits for ever.
TEST(NullAdapters, NobodySignsInAndEveryCallFailsAtOnce) {
    NullAuthService auth;
    int signIns = 0, finished = 0;
    auth.OnAuthenticated.SubscribeUnowned([&] { ++signIns; });
    auth.Authenticate([&] { ++finished; });
    auth.ManuallyAuthenticate([&] { ++finished; });
    auth.Authenticate(nullptr);
    // The call with a null callback adds nothing here; it only has to return without trying to
    // call it.
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(signIns, 0);
    EXPECT_FALSE(auth.IsAuthenticated());
    EXPECT_EQ(auth.GetUserId(), "");
    EXPECT_EQ(auth.GetUserDisplayName(), "");

    std::vector<bool> answers;
    const SuccessCallback answer = [&](bool success) { answers.push_back(success); };
    NullAchievementsService achievements;
    achievements.UnlockAchievement("first_jump", answer);
    achievements.UpdateAchievementProgress("hundred_jumps", 40, 100, answer);
    achievements.UnlockAchievement("first_jump", nullptr);
    achievements.ShowAchievementsUI();

    NullCloudSaveService cloud;
    cloud.Save("slot", "{}", 60, "Level 3", answer);
    cloud.Delete("slot", answer);
    int loads = 0;
    cloud.Load("slot", [&](std::optional<std::string> bytes) {
        ++loads;
        EXPECT_FALSE(bytes.has_value()) << "a failed read, not a slot that was never written";
    });
    cloud.Load("slot", nullptr);
    // Four calls were given this callback, two for achievements and two for the cloud, and each
    // must answer false exactly once.
    EXPECT_EQ(answers, std::vector<bool>(4, false));
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace game
