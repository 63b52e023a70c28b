#pragma once

namespace game {

// The skins. Saved games hold these numbers, so a new skin goes at the end.
// clang-format off
enum class EBottleType {
    BottleDefault = 0,
    Bottle1 = 1, Bottle2, Bottle3, Bottle4, Bottle5, Bottle6, Bottle7, Bottle8, Bottle9, Bottle10, Bottle11,
    Bottle12, Bottle13, Bottle14, Bottle15, Bottle16, Bottle17, Bottle18, Bottle19, Bottle20, Bottle21,
    BottlePremium1 = 22, BottlePremium2, BottlePremium3,
    Bottle22 = 25, Bottle23, Bottle24, Bottle25, Bottle26,
    BottlePremium4 = 30,
    NonBottle1 = 31, NonBottle2, NonBottle3, NonBottle4, NonBottle5, NonBottle6, NonBottle7, NonBottle8, NonBottle9,
    ProgressBottle1 = 40, ProgressBottle2, ProgressBottle3, ProgressBottle4, ProgressBottle5, ProgressBottle6,
    ProgressBottle7, ProgressBottle8, ProgressBottle9,
    ChestBottle1 = 49, ChestBottle2, ChestBottle3, ChestBottle4, ChestBottle5, ChestBottle6, ChestBottle7,
    ChestBottle8, ChestBottle9,
    QuestBottle1 = 58, QuestBottle2, QuestBottle3, QuestBottle4, QuestBottle5, QuestBottle6, QuestBottle7,
    QuestBottle8, QuestBottle9,
    UniqueSkin1 = 67, UniqueSkin2,
};
// clang-format on

// The shop's groups of skins.
enum class EBottleGroupType { Unknown, ForCurrency, ForAds, Premium, ForProgress, FromChest, FromQuest, UniqueSkins };

}  // namespace game
