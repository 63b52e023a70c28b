#pragma once

#include <functional>
#include <utility>

#include "game/data/i_game_data_provider.h"

namespace game {

using SaveAction = std::function<void()>;

// The base of a service that keeps its state in the saved record.
class SubService {
public:
    explicit SubService(IGameDataProvider& dataProvider, SaveAction saveAll = {})
        : _dataProvider(dataProvider), _saveAll(std::move(saveAll)) {}

protected:
    GameDataDto& Data() const { return _dataProvider.Data(); }

    void RequestSave() const {
        if (_saveAll) _saveAll();
    }

    // Changes a member of the record and requests a save.
    template <class T, class Value>
    void Save(T& member, Value&& value) const {
        member = std::forward<Value>(value);
        RequestSave();
    }

private:
    IGameDataProvider& _dataProvider;
    SaveAction _saveAll;
};

}  // namespace game
