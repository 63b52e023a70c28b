#pragma once

#include <compare>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/data/prelude.h"
#include "game/save/save_types.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class BottleView;

// One figure of a saved game, marked as more or less than the other copy's.
class SaveStatView : public Component {
public:
    static void Describe(Fields<SaveStatView>& fields);

    void SetValue(std::string text);
    void SetComparison(std::partial_ordering comparison);

private:
    Ref<Text> _valueText;
    Ref<Image> _comparisonIcon;
    Sprite _moreSprite;
    Sprite _lessSprite;
};

// The card of one copy of the saved game.
class SaveView : public Component {
public:
    static void Describe(Fields<SaveView>& fields);
    static std::string FormatPlaytime(int64_t seconds);
    static std::string FormatRecord(float metres);

    void Init(const SaveDataSummary& own, const SaveDataSummary& other);
    void SetSelected(bool selected);
    Event<>& OnClick() const;

private:
    Ref<Image> _background;
    Sprite _selectedSprite;
    Sprite _deselectedSprite;
    Ref<BottleView> _bottleRoot;
    Ref<SaveStatView> _playtimeStat;
    Ref<SaveStatView> _recordStat;
    Ref<SaveStatView> _gemsStat;
    Ref<SaveStatView> _levelsStat;
    Ref<SaveStatView> _skinsStat;
};

}  // namespace game
