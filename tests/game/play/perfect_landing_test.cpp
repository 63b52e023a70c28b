/*
 * Drives the landing coordinator inside a launched game and reads back popup text, gems and the
 * streak. Most cases hand a zone straight to HandleZoneTriggered and then run time or hop, because
 * the verdict comes some time after the trigger. One case lets the bottle make a real hop towards
 * a spot instead.
 */
#include <gmock/gmock.h>

#include "game/data/i_player_progress_service.h"
#include "game/play/perfect_landing/perfect_landing_coordinator.h"
#include "game/play/perfect_landing/perfect_landing_popup_text.h"
#include "game/play/perfect_landing/perfect_landing_spots.h"
#include "support/play_test.h"

namespace {

using namespace game;
using support::Build;
using support::RunSeconds;

class PerfectLanding : public support::PlayTest {
protected:
    void SetUp() override { Launch(); }

    PerfectLandingCoordinator& Coordinator() { return player->Get<PerfectLandingCoordinator>(); }
    int Streak() { return player->Get<PerfectLandingStreakTracker>().CurrentStreak(); }
    int Gems() { return Data().PlayerProgressService().Gems(); }
    static PerfectLandingZone& NewZone() {
        // With a collider of size 0, the zone is left for the test to report by hand.
        return Build(R"({"PerfectLandingZone": {}, "BoxCollider": {"size": 0}})").Get<PerfectLandingZone>();
    }
    static std::string PopupText() {
        const auto* const popup = Engine::CurrentScene().Find<PerfectLandingPopupText>();
        return popup ? popup->Object().FindInChildren<WorldText>()->GetText() : "";
    }
};

TEST_F(PerfectLanding, PaysNothingInPlay) {
    SceneObject& spot = Build(R"({"PerfectLandingZone": {}, "CristalCollectable": {"cristalVisual": "Look"},
                                  "BoxCollider": {}, "children": [{"name": "Look"}]})");
    spot.SetPosition(Bottle().Position() + Vec3(2.3f, 0, 0));
    Hop();
    RunSeconds(1);
    EXPECT_FALSE(spot.FindChild("Look")->IsActive());
    EXPECT_EQ(Gems(), 0);
}

TEST_F(PerfectLanding, TeachesTwiceThenPaysAtOnceAndBuildsAStreak) {
    // Six calls yield three gems and a streak of three, so a zone reported again 0.2 seconds later
    // counts for nothing. The first two landings show a word, the third the sum.
    for (const char* const text : {"Center!", "Perfect!", "+1"}) {
        PerfectLandingZone& zone = NewZone();
        Coordinator().HandleZoneTriggered(zone);
        RunSeconds(0.2);
        EXPECT_EQ(PopupText(), text);
        Coordinator().HandleZoneTriggered(zone);
        RunSeconds(1.5);
        EXPECT_EQ(PopupText(), "");
    }
    EXPECT_EQ(Gems(), 3);
    EXPECT_EQ(Streak(), 3);
    EXPECT_THAT(TakeSounds(), testing::Contains("SFX_Sphere_streak").Times(1));
    Hop();
    EXPECT_EQ(Streak(), 0);
}

TEST_F(PerfectLanding, IsLostByLeavingBeforeTheVerdict) {
    // No time is run between trigger and hop, so the landing is still unjudged when the bottle
    // leaves.
    Coordinator().HandleZoneTriggered(NewZone());
    Hop();
    EXPECT_EQ(Gems(), 0);
}

TEST_F(PerfectLanding, ACrystalPaysWithoutAStreak) {
    Coordinator().HandleZoneTriggered(
        Build(R"({"CristalCollectable": {"cristalVisual": "."}})").Get<CristalCollectable>());
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Streak(), 0);
}

}  // namespace
