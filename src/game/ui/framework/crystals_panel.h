#pragma once

#include "engine/ui/text.h"
#include "game/data/prelude.h"

namespace game {

class IGameDataService;

// The gem counter.
class CrystalsPanel : public Widget {
public:
    static void Describe(Fields<CrystalsPanel>& fields);
    void Construct(IGameDataService& gameData) { _gameDataService = &gameData; }

    void SetValue(int gems) { _valueText->SetText(std::to_string(gems)); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> _valueText;
    bool _followsScreenShape = true;  // off where it sits in a title bar, not under the screen's edge

    IGameDataService* _gameDataService = nullptr;
};

}  // namespace game
