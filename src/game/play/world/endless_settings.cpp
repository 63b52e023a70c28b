/*
 * Holds the asset data for the endless run: the tutorial's blocks of rooms, and the pairs of rooms
 * that must not be neighbours. Rooms flattens the blocks into one list, and IsConnectionForbidden
 * answers from a lookup built out of the pairs.
 */
#include "game/play/world/endless_settings.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<TutorialSettings, EndlessGenerationSettings> registered;

void TutorialBlockSetup::Describe(Fields<TutorialBlockSetup>& fields) {
    fields.Add("worldType", &TutorialBlockSetup::worldType).Add("rooms", &TutorialBlockSetup::rooms);
}

void TutorialBlockSetup::Validate(const AssetNode& node) const {
    if (worldType == WorldType::Undefined || rooms.empty()) node.Fail("a block needs a worldType and rooms");
}

void TutorialSettings::Describe(Fields<TutorialSettings>& fields) {
    fields.Add("TutorialBlocks", &TutorialSettings::TutorialBlocks);
}

std::vector<Template> TutorialSettings::Rooms() const {
    std::vector<Template> all;
    for (const TutorialBlockSetup& block : TutorialBlocks)
        all.insert(all.end(), block.rooms.begin(), block.rooms.end());
    return all;
}

void ForbiddenBlockPair::Describe(Fields<ForbiddenBlockPair>& fields) {
    fields.Add("PreviousBlockId", &ForbiddenBlockPair::PreviousBlockId)
        .Add("NextBlockId", &ForbiddenBlockPair::NextBlockId);
}

void EndlessGenerationSettings::Describe(Fields<EndlessGenerationSettings>& fields) {
    fields.Add("BlockConnectionBlacklist", &EndlessGenerationSettings::BlockConnectionBlacklist);
}

bool EndlessGenerationSettings::IsConnectionForbidden(const std::string& previousId, const std::string& nextId) const {
    // An empty id stands for no room, as before the first room of a chain, and forbids nothing.
    if (previousId.empty() || nextId.empty()) return false;
    // Pairs A-B and A-C become A: {B, C}, so B may not follow A, yet A may follow B. Once filled,
    // the lookup ignores later changes to the blacklist.
    if (_forbiddenLookup.empty())
        for (const auto& [previous, next] : BlockConnectionBlacklist) _forbiddenLookup[previous].insert(next);
    const auto forbidden = _forbiddenLookup.find(previousId);
    return forbidden != _forbiddenLookup.end() && forbidden->second.contains(nextId);
}

}  // namespace game
