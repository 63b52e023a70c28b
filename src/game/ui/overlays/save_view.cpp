/*
 * Fills a card with the figures of one save and marks how each compares with the other save. Init
 * formats a figure for display but compares the raw values, then hands both to a SaveStatView. The
 * card keeps no selection state: its owner listens to OnClick and sets the background through
 * SetSelected.
 */
#include "game/ui/overlays/save_view.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/saturate.h"
#include "game/ui/framework/bottle_view.h"

namespace game {
namespace {

const Registered<SaveStatView, SaveView> registered;

// Takes a partial ordering because the record is a float; the orderings of whole numbers convert
// to it.
void Fill(SaveStatView& view, std::string text, std::partial_ordering comparison) {
    view.SetValue(std::move(text));
    view.SetComparison(comparison);
}

}  // namespace

void SaveStatView::Describe(Fields<SaveStatView>& fields) {
    fields.Add("_valueText", &SaveStatView::_valueText)
        .Add("_comparisonIcon", &SaveStatView::_comparisonIcon)
        .Add("_moreSprite", &SaveStatView::_moreSprite)
        .Add("_lessSprite", &SaveStatView::_lessSprite);
}

void SaveStatView::SetValue(std::string text) {
    _valueText->SetText(std::move(text));
}

void SaveStatView::SetComparison(std::partial_ordering comparison) {
    // Equal values show no icon, and neither does an unordered result, as from a NaN. A test for
    // "not equal to 0" would let the unordered case through.
    _comparisonIcon->Object().SetActive(comparison > 0 || comparison < 0);
    _comparisonIcon->SetSprite(comparison > 0 ? _moreSprite : _lessSprite);
}

void SaveView::Describe(Fields<SaveView>& fields) {
    fields.Add("_background", &SaveView::_background)
        .Add("_selectedSprite", &SaveView::_selectedSprite)
        .Add("_deselectedSprite", &SaveView::_deselectedSprite)
        .Add("_bottleRoot", &SaveView::_bottleRoot)
        .Add("_playtimeStat", &SaveView::_playtimeStat)
        .Add("_recordStat", &SaveView::_recordStat)
        .Add("_gemsStat", &SaveView::_gemsStat)
        .Add("_levelsStat", &SaveView::_levelsStat)
        .Add("_skinsStat", &SaveView::_skinsStat);
}

// Drops the smaller units. 3725 seconds are 62 minutes, shown as "1h 2m"; 93784 seconds are 26
// hours, shown as "1d 2h". A negative time counts as 0.
std::string SaveView::FormatPlaytime(int64_t seconds) {
    const int64_t minutes = std::max<int64_t>(seconds, 0) / 60;
    const int64_t hours = minutes / 60;
    return hours >= 24 ? fmt::format("{0}d {1}h", hours / 24, hours % 24)
                       : fmt::format("{0}h {1}m", hours, minutes % 60);
}

std::string SaveView::FormatRecord(float metres) {
    // Cuts off the fraction, so 12.9 reads "12m", and shows a negative record as "0m".
    return fmt::format("{0}m", std::max(0, TruncateToInt(metres)));
}

void SaveView::Init(const SaveDataSummary& own, const SaveDataSummary& other) {
    // Two cards may read the same and still carry icons: 3725 and 3720 seconds both show "1h 2m",
    // yet the first is more.
    Fill(*_playtimeStat, FormatPlaytime(own.Playtime), own.Playtime <=> other.Playtime);
    Fill(*_recordStat, FormatRecord(own.Record), own.Record <=> other.Record);
    Fill(*_gemsStat, std::to_string(own.Gems), own.Gems <=> other.Gems);
    Fill(*_levelsStat, std::to_string(own.Levels), own.Levels <=> other.Levels);
    Fill(*_skinsStat, std::to_string(own.Skins), own.Skins <=> other.Skins);
    _bottleRoot->SetBottle(own.CurrentBottle);
}

void SaveView::SetSelected(bool selected) {
    _background->SetSprite(selected ? _selectedSprite : _deselectedSprite);
}

Event<>& SaveView::OnClick() const {
    // The card's own object must carry the Button; there is no field for it.
    return Object().Get<Button>().OnClick;
}

}  // namespace game
