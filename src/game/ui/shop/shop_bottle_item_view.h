/*
 * Declares the shop tile, a component that holds its own copy of a skin and redraws itself from
 * two services it does not own. Construct comes first, then Init, and after that UpdateView as
 * often as the player's state changes.
 */
#pragma once

#include "engine/ui/button.h"
#include "game/data/bottles_settings.h"

namespace engine {
class Text;
}

namespace game {

class BottleService;
class BottleView;
class IGameDataService;

// The tile of one skin: lit when the player has it, and otherwise a silhouette with what it takes to get it.
class ShopBottleItemView : public Component {
public:
    static void Describe(Fields<ShopBottleItemView>& fields);
    void Construct(IGameDataService& gameData, BottleService& bottleService);

    void Init(const game::BottleData& skin);
    void UpdateView(bool newModel);
    // Valid only after Init, since it dereferences the optional without a check.
    const game::BottleData& BottleData() const { return *bottleData; }

    Event<const game::BottleData&> onClick;

private:
    void OnCreate() override;
    // Has the same precondition: bottleData must hold a skin.
    bool IsUnique() const { return bottleData->groupType == EBottleGroupType::UniqueSkins; }
    void ShowAsUnique();
    void CreateModel(EBottleType type);
    void ShowAdsCount(bool available);
    void SetIsUnlocked(bool unlocked);

    Ref<Image> bgImage;
    Ref<Image> bgImageUnique;
    Ref<Image> borderImage;
    Ref<Image> borderImageUnique;
    Ref<Text> uniqueTitleText;  // optional
    Ref<BottleView> modelRoot;
    Ref<SceneObject> modelRootForUnique;
    Ref<Image> instaIconImage;
    Ref<SceneObject> adsCountRoot;
    Ref<Text> adsCountText;
    Ref<Image> lockImage;

    IGameDataService* _gameDataService = nullptr;
    BottleService* _bottleService = nullptr;
    // Empty until Init; UpdateView and the click handler test it before use.
    std::optional<game::BottleData> bottleData;
};

}  // namespace game
