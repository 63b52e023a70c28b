#pragma once

namespace game {

struct GameDataDto;

// Gives the sub-services the current record. Ask on every access and keep nothing: a synchronisation replaces it.
class IGameDataProvider {
public:
    virtual ~IGameDataProvider() = default;

    // Throws std::logic_error before the first record is set.
    virtual GameDataDto& Data() = 0;
};

}  // namespace game
