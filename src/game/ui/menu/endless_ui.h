#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "game/data/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ITransientMessageService;
class RunContext;

// The button that gives one more endless life for an ad. It pulses while an ad is ready and is grey otherwise.
class EndlessUI : public Component {
public:
    static void Describe(Fields<EndlessUI>& fields);
    void Construct(ITransientMessageService& messages, RunContext& run);

private:
    void OnEnable() override;
    void OnDisable() override;

    Task CheckRewardedLoaded();
    void UpdateExtraLifeButtonActive();
    void UpdateExtraLifeButtonVisibility();
    void SetPulsing(bool isPulsing);
    void OnClickExtraLife();

    static constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

    Ref<Button> extraLifeButton;
    Color extraLifeButtonActiveColor;
    Color extraLifeButtonPassiveColor = kGrey;
    Color extraLifeButtonTextActiveColor;
    Color extraLifeButtonTextPassiveColor = kGrey;
    Sprite overrideInactiveSprite;
    Ref<Image> buttonIcon;
    Ref<Text> buttonText;

    ITransientMessageService* _messageService = nullptr;
    RunContext* _run = nullptr;
    Routine _routine;
    Tween _tween;
};

}  // namespace game
