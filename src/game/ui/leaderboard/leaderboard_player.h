#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/prelude.h"

namespace game {

struct LeaderboardRow;

// One row of the board. Its place number belongs to the template.
class LeaderboardPlayer : public Component {
public:
    static void Describe(Fields<LeaderboardPlayer>& fields);
    void SetParameters(const LeaderboardRow& row, int place);

private:
    void SetProgressImage(const LeaderboardRow& row);

    Ref<Text> nicknameText;
    Ref<Text> distanceText;
    Ref<Text> numberText;
    Ref<Text> prizeText;
    Ref<Image> backImage;
    Ref<Image> positionProgressImage;
    std::array<Sprite, 2> positionProgressSprites;  // up, down
    Color defaultColor;
    Color highlightedColor;
    Color textColor;
};

}  // namespace game
