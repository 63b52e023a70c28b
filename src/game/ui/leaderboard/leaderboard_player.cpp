/*
 * Fills one row of the board from a ranked entry and its place: the texts, the gems for the place,
 * the colours and the mark for a change of place. The same widget may show the player now and an
 * opponent later, so each call sets the colours anew instead of relying on what the last one left.
 */
#include "game/ui/leaderboard/leaderboard_player.h"

#include "engine/scene/registry.h"
#include "game/ui/leaderboard/leaderboard_simulation.h"
#include "game/ui/leaderboard/weekly_cycle.h"

namespace game {

static const Registered<LeaderboardPlayer> registered;

void LeaderboardPlayer::Describe(Fields<LeaderboardPlayer>& fields) {
    fields.Add("nicknameText", &LeaderboardPlayer::nicknameText)
        .Add("distanceText", &LeaderboardPlayer::distanceText)
        .Add("numberText", &LeaderboardPlayer::numberText)
        .Add("prizeText", &LeaderboardPlayer::prizeText)
        .Add("backImage", &LeaderboardPlayer::backImage)
        .Add("positionProgressImage", &LeaderboardPlayer::positionProgressImage)
        .Add("positionProgressSprites", &LeaderboardPlayer::positionProgressSprites)
        .Add("defaultColor", &LeaderboardPlayer::defaultColor)
        .Add("highlightedColor", &LeaderboardPlayer::highlightedColor)
        .Add("textColor", &LeaderboardPlayer::textColor);
}

void LeaderboardPlayer::SetParameters(const LeaderboardRow& row, int place) {
    nicknameText->SetText(row.nickname);
    distanceText->SetText(fmt::format("{} m", row.distance));
    prizeText->SetText(std::to_string(GetGemRewardByPosition(place)));

    const bool isOnPodium = place <= 3;  // its number stands on a medal
    // The player's row swaps the two colours, default ink on a highlighted back. An opponent has
    // highlighted ink in places 1 to 3 and textColor from 4 on.
    const Color ink = row.IsPlayer ? defaultColor : isOnPodium ? highlightedColor : textColor;
    backImage->SetColor(row.IsPlayer ? highlightedColor : defaultColor);
    numberText->SetColor(row.IsPlayer || isOnPodium ? defaultColor : textColor);
    nicknameText->SetColor(ink);
    distanceText->SetColor(ink);
    SetProgressImage(row);
}

void LeaderboardPlayer::SetProgressImage(const LeaderboardRow& row) {
    positionProgressImage->Object().SetActive(row.change != ERankChange::None);
    // None picks the second sprite too, but its object has just been switched off.
    positionProgressImage->SetSprite(positionProgressSprites[row.change == ERankChange::Up ? 0 : 1]);
}

}  // namespace game
