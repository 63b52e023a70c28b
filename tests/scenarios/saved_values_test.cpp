#include "playtest/records/tour.h"
#include "support/player.h"

namespace {

using support::Json;
using support::ProcessPlayer;
using support::TemporaryFolder;

constexpr const char* kSaveKey = "GameDataService.GameDataDto_save_v001";

// A data folder that holds this record, as another version or a hand might have left it.
void Store(const TemporaryFolder& folder, const Json& record) {
    folder.Write("preferences.json", Json{{kSaveKey, record.dump()}}.dump());
}

// Each count of completed levels that a world can hold in a stored record; a negative one completes none.
TEST(SavedValues, AWorldCountOutOfRangeStillStartsAndPlaysEveryOpenMode) {
    const Json progressions[] = {
        {{"House", 12}, {"Park", -3}},
        {{"Park", -1}},
        {{"House", -2147483647 - 1}},
        {{"House", 2147483647}},
        {{"Park", 2147483647}},
        {{"House", 2147483647}, {"Park", 2147483647}},
        {{"House", 10}, {"Park", 100000}},
        {{"House", 9}, {"Park", -5}},
    };
    for (const Json& progress : progressions) {
        for (const std::string_view mode : {"Normal", "Endless"}) {
            const TemporaryFolder folder;
            Store(folder, {{"CurrentProgress", progress}});
            ProcessPlayer player(folder.Path());
            ASSERT_NO_THROW(player.ReachMenu()) << progress;
            EXPECT_TRUE(playtest::StartMode(player, mode)) << mode << " from " << progress;
            player.Try("autoplay 5");  // the first kick may have ended it
        }
    }
}

}  // namespace
