#pragma once

#include <unordered_map>
#include <unordered_set>

#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

// Consecutive rooms of the endless tutorial that lie in one world.
struct TutorialBlockSetup {
    static void Describe(Fields<TutorialBlockSetup>& fields);
    void Validate(const AssetNode& node) const;

    WorldType worldType = WorldType::Undefined;
    std::vector<Template> rooms;
};

// The rooms that a new player's endless runs begin with.
struct TutorialSettings {
    static void Describe(Fields<TutorialSettings>& fields);

    std::vector<Template> Rooms() const;  // of all blocks, in order

    std::vector<TutorialBlockSetup> TutorialBlocks;
};

// The ids of two rooms of which the second must not follow the first.
struct ForbiddenBlockPair {
    static void Describe(Fields<ForbiddenBlockPair>& fields);

    std::string PreviousBlockId;
    std::string NextBlockId;
};

struct EndlessGenerationSettings {
    static void Describe(Fields<EndlessGenerationSettings>& fields);

    bool IsConnectionForbidden(const std::string& previousId, const std::string& nextId) const;

    std::vector<ForbiddenBlockPair> BlockConnectionBlacklist;

private:
    // The ids that must not follow each id; built at the first question.
    mutable std::unordered_map<std::string, std::unordered_set<std::string>> _forbiddenLookup;
};

}  // namespace game
