/*
 * Damages a stored save at random, many times over, and gives each result to one running game. The
 * game has to refuse the text with a RecordError, or take it, load the game scene without errors
 * and write a record that can be read back. The seed is fixed unless the environment names
 * another, so a failure can be repeated.
 */
#include <cstdlib>
#include <span>

#include "engine/core/random.h"
#include "game/save/cloud_save_load_service.h"
#include "game/save/save_sync_resolver.h"
#include "game/save/scene_load_service.h"
#include "support/player.h"
#include "support/saved_games.h"

namespace game {
namespace {

// A few edits of bytes, or of whole values.
std::string Mutate(std::string text, Random& random) {
    // Wrong kinds, the limits of 32-bit and 64-bit numbers, and dates that leave the four-digit
    // years once their offset is applied: the last second of 9999 at -14:00 is already
    // 10000-01-01T13:59:59 in UTC.
    constexpr const char* kValues[] = {"null",
                                       "[]",
                                       "{}",
                                       "[null]",
                                       "\"\"",
                                       "\"NaN\"",
                                       "true",
                                       "-1",
                                       "200",
                                       "1e30",
                                       "2147483647",
                                       "-2147483648",
                                       "9223372036854775807",
                                       "\"9999-12-31T23:59:59-14:00\"",
                                       "\"0001-01-01T00:00:00+14:00\""};
    const std::span values(kValues);
    for (int edits = random.Range(1, 4); edits > 0 && !text.empty(); --edits) {
        const size_t at = random.Range(0, static_cast<int>(text.size()));
        // The end of the next member's name. With null chosen, "Gems":25 becomes
        // "Gems":null,"old":25, which is still valid JSON.
        const size_t value = text.find("\":", at);
        // Range leaves out its upper bound, as the indexes here need, so five kinds of the eight,
        // 3 to 7, replace a whole value.
        const int kind = random.Range(0, 8);
        if (kind == 0)
            text[at] = static_cast<char>(random.Range(0, 256));
        else if (kind == 1)
            text.erase(at, random.Range(1, 40));
        else if (kind == 2)
            text[at] = static_cast<char>('0' + random.Range(0, 10));
        else if (value != std::string::npos)  // the old value moves to a member that nobody knows
            text.insert(value + 2,
                        fmt::format("{},\"old\":", values[random.Range(0, static_cast<int>(values.size()))]));
    }
    return text;
}

// UPRIGHT_MUTATIONS=100000 makes it a soak; UPRIGHT_MUTATION_SEED picks another series of them, so that a soak can
// be shared between processes.
TEST(DamagedSave, IsRefusedWholeOrStartsTheGameAndSavesAgain) {
    const char* const wanted = std::getenv("UPRIGHT_MUTATIONS");
    const char* const series = std::getenv("UPRIGHT_MUTATION_SEED");
    const int count = wanted ? std::atoi(wanted) : 200;
    const std::string original = support::StoredText("full");
    support::LocalPlayer player;
    const auto hasStarted = [&] {
        player.Try("click _acceptButton");
        return player.State()["started"] == true;
    };
    player.WaitUntil(hasStarted);

    IGameDataService& gameData = player.Get<IGameDataService>();
    const GameDataDto other = GameDataDto::FromJson(original);
    Random random(series ? std::strtoull(series, nullptr, 10) : 1);
    int accepted = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = Mutate(original, random);
        try {
            // A text that FromJson refuses never reaches SetData. Any exception but RecordError
            // fails the test.
            gameData.SetData(GameDataDto::FromJson(text));
        } catch (const RecordError&) {
            continue;
        }
        ++accepted;
        SaveSyncResolver::Evaluate(other, gameData.GetData());
        CloudSaveLoadService::GetDescription(gameData.GetData());
        Engine::CurrentScene().Load(SceneLoadService::kGameSceneName);
        player.Do("frames 3");
        ASSERT_EQ(player.errors.Take(), std::vector<std::string>{}) << text;
        ASSERT_EQ(player.State()["started"], true) << text;
        ASSERT_NO_THROW(GameDataDto::FromJson(gameData.GetData().ToJson())) << text;
    }
    // Of 200 saves, more than 10 have to be accepted and at least one refused; otherwise the edits
    // are too rough or too mild to test both ways.
    EXPECT_GT(accepted, count / 20);
    EXPECT_LT(accepted, count);
    RecordProperty("accepted", accepted);
}

}  // namespace
}  // namespace game
