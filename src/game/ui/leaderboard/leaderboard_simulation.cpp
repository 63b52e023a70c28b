/*
 * Keeps ten made-up opponents in the saved game and ranks them with the player into ten rows. The
 * saved distances are the source and the rows a copy that SortPlayers builds anew, so a change of
 * distance goes to both. Events of the game reach Grow, which ranks, lengthens the distances of
 * some opponents and ranks again. Listeners hear of new rows through OnRowsChanged. Names must
 * differ, from each other and from the player's, because the saved opponents are keyed by name.
 */
#include "game/ui/leaderboard/leaderboard_simulation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_leaderboard_service.h"
#include "game/data/lists.h"
#include "game/data/text.h"

namespace game {

// Which opponents one kind of event moves on, and how far.
struct LeaderboardSimulation::Growth {
    int group;  // its table of today's growth in the saved game
    int firstPlace, lastPlace;
    int count;
    float minPercent, maxPercent;
    float dailyCap;  // per cent for one opponent
};

namespace {

constexpr float kSeedStep = 0.9f;      // of the distance of the opponent before
constexpr float kChaserShare = 0.98f;  // of a leading player's record

float RoundToTenth(float value) {
    return static_cast<float>(std::nearbyint(value * 10.0) / 10);
}

float DrawLeaderDistance() {
    // Gives a value in tenths from 144.6 to 147.5.
    return RoundToTenth(143.2f + Random::Game().Range(1.432f, 4.296f));
}

template <class T>
T TakeRandom(std::vector<T>& list) {
    const auto drawn = list.begin() + Random::Game().Range(0, static_cast<int>(list.size()));
    T taken = std::move(*drawn);
    list.erase(drawn);
    return taken;
}

// Starts from the whole range and drops places at random until count are left, so none comes twice
// and the order stays rising. Of 3 to 8 with a count of 3, three of the six go; of 2 to 3 with a
// count of 2, none.
std::vector<int> PickPlaces(int first, int last, int count) {
    std::vector<int> places(last - first + 1);
    std::iota(places.begin(), places.end(), first);
    while (std::ssize(places) > count) TakeRandom(places);
    return places;
}

}  // namespace

LeaderboardSimulation::LeaderboardSimulation(IGameDataService& gameData, std::vector<std::string> playerNicknames)
    : _gameDataService(gameData), _playerNicknames(std::move(playerNicknames)) {}

std::optional<int> LeaderboardSimulation::PlayerPlace() const {
    const auto row = std::ranges::find_if(_rows, &LeaderboardRow::IsPlayer);
    if (row == _rows.end()) return std::nullopt;
    return static_cast<int>(row - _rows.begin()) + 1;
}

std::string LeaderboardSimulation::GetNextOpponentNickname(std::vector<std::string>& available,
                                                           std::set<std::string>& used, int number) {
    if (!available.empty()) return *used.insert(TakeRandom(available)).first;
    // The insert both tests and claims a name: with BOT_03 taken, a start at 3 gives BOT_04.
    for (;; ++number)
        if (const auto [name, isFree] = used.insert(fmt::format("BOT_{:02}", number)); isFree) return *name;
}

// Rounds down to whole metres, at least 1, and steps down past the taken ones: 131.4 with 131
// taken gives 130.
float LeaderboardSimulation::GetNextUniqueDistance(float seed, const std::set<float>& used) {
    float distance = std::max(std::floor(seed), 1.0f);
    while (distance > 1 && used.contains(distance)) --distance;
    return used.contains(distance) ? distance + static_cast<float>(used.size()) + 1 : distance;
}

std::set<std::string> LeaderboardSimulation::TakenNames() const {
    std::set<std::string> names{_gameDataService.LeaderboardService().PlayerNickname()};
    for (const auto& [name, distance] : _gameDataService.EndlessMode().EndlessOpponents()) names.insert(name);
    return names;
}

// A name listed twice counts once; drawn twice, it would give two opponents one entry in the saved
// game.
std::vector<std::string> LeaderboardSimulation::AvailableNames(const std::set<std::string>& used) const {
    std::vector<std::string> names;
    for (const std::string& name : _playerNicknames)
        if (!IsBlank(name) && !used.contains(name)) AddOnce(names, name);
    return names;
}

// Fills up to ten and leaves the opponents already there as they are. Their names and distances
// count as used, so the new ones are fitted in around them.
void LeaderboardSimulation::EnsureOpponentsSeeded() {
    if (!_gameDataService.GameModesService().IsModePlayed(GameMode::Endless)) return;
    auto& opponents = _gameDataService.EndlessMode().EndlessOpponents();
    if (opponents.size() >= kPlaces) return;

    std::set<std::string> usedNames = TakenNames();
    std::vector<std::string> available = AvailableNames(usedNames);
    std::set<float> usedDistances;
    for (const auto& [name, distance] : opponents) usedDistances.insert(distance);

    // The seed falls by a tenth for each newcomer: 146 leads to 131.4 and 118.3, and so to 146,
    // 131 and 118 metres if these are free. Each new name adds an entry, which ends the loop.
    for (float seed = DrawLeaderDistance(); opponents.size() < kPlaces;) {
        const std::string name = GetNextOpponentNickname(available, usedNames, static_cast<int>(opponents.size()) + 1);
        usedDistances.insert(opponents[name] = GetNextUniqueDistance(seed, usedDistances));
        seed = std::max(RoundToTenth(seed * kSeedStep), 1.0f);
    }
}

void LeaderboardSimulation::ResetLeaderboard() {
    Log::Info("ResetLeaderboard");
    IEndlessMode& endless = _gameDataService.EndlessMode();
    endless.EndlessOpponents().clear();
    endless.SetEndlessModeRecord(0);
    // From place 11 the first listed place of the new week counts as a rise.
    endless.SetLastPlayerPosition(kUnlistedPlace);

    // Runs after the clearing, so last week's names may be drawn again.
    std::set<std::string> usedNames = TakenNames();
    std::vector<std::string> available = AvailableNames(usedNames);
    float distance = DrawLeaderDistance();
    for (int i = 0; i < kPlaces; ++i) {
        _rows[i] = {GetNextOpponentNickname(available, usedNames, i + 1), distance};
        endless.EndlessOpponents()[_rows[i].nickname] = distance;
        // 146.3 is followed by 131 and 117. Each step is more than a metre, so the distances
        // differ without a test.
        distance = std::trunc(distance * kSeedStep);
    }
    OnRowsChanged.Raise();
}

// The player goes in first, and so wins a tie here as at the end of the week.
std::vector<LeaderboardRow> LeaderboardSimulation::Ranking() const {
    IEndlessMode& endless = _gameDataService.EndlessMode();
    const float record = endless.EndlessModeRecord();
    std::vector<LeaderboardRow> entries;
    // The player is listed only with a record that at least equals some opponent's distance;
    // otherwise the opponents alone fill the rows.
    if (std::ranges::any_of(endless.EndlessOpponents(), [record](const auto& bot) { return bot.second <= record; }))
        entries.push_back({_gameDataService.LeaderboardService().PlayerNickname(), record, true});
    for (const auto& [name, distance] : endless.EndlessOpponents()) entries.push_back({name, distance});

    // Sorted before the fractions go, so 120.7 stands above 120.2 though both then read 120.
    std::ranges::stable_sort(entries, std::greater(), &LeaderboardRow::distance);
    for (LeaderboardRow& entry : entries) entry.distance = std::trunc(entry.distance);
    return entries;
}

void LeaderboardSimulation::SortPlayers() {
    Guarded([this] {
        if (!_gameDataService.GameModesService().IsModePlayed(GameMode::Endless)) return;
        EnsureOpponentsSeeded();
        // Needs at least ten entries, which the seeding just above provides. The new rows carry no
        // change mark, so an old one ends here.
        std::ranges::copy_n(Ranking().begin(), kPlaces, _rows.begin());
        if (PlayerPlace() == 1) PlayerReachedFirstPlace();
        // Asked for again, since the step above may have reordered the rows.
        if (const std::optional<int> place = PlayerPlace()) RecordPlayerPlace(*place);
        OnRowsChanged.Raise();
    });
}

void LeaderboardSimulation::RecordPlayerPlace(int place) {
    IEndlessMode& endless = _gameDataService.EndlessMode();
    // From 11 to 9 is up, from 4 to 6 is down; the same place leaves the fresh row at None.
    if (const int before = endless.LastPlayerPosition(); place != before)
        _rows[place - 1].change = place < before ? ERankChange::Up : ERankChange::Down;
    endless.SetLastPlayerPosition(place);
}

// A leader always has someone at the heels. The chaser may fall behind the third place, and the last three may pass
// those above them, so the rows are ranked again; the player, in front, keeps a tie.
void LeaderboardSimulation::PlayerReachedFirstPlace() {
    ForceUpdateDistance(_rows[1], _gameDataService.EndlessMode().EndlessModeRecord() * kChaserShare);
    for (const int place : {8, 9, 10}) UpdateDistance(_rows[place - 1], Random::Game().Range(1.0f, 3.0f));
    std::ranges::stable_sort(_rows, std::greater(), &LeaderboardRow::distance);
}

void LeaderboardSimulation::ResetProgressImages() {
    for (LeaderboardRow& row : _rows) row.change = ERankChange::None;
    OnRowsChanged.Raise();
}

void LeaderboardSimulation::Update3RandomPositions() {
    Grow({.group = 1, .firstPlace = 3, .lastPlace = 8, .count = 3, .minPercent = 1, .maxPercent = 7, .dailyCap = 71});
}

void LeaderboardSimulation::Update2And3Position() {
    GrowEverySecondTime(
        {.group = 2, .firstPlace = 2, .lastPlace = 3, .count = 2, .minPercent = 1, .maxPercent = 4, .dailyCap = 35});
}

void LeaderboardSimulation::Update8And10Position() {
    GrowEverySecondTime(
        {.group = 3, .firstPlace = 8, .lastPlace = 10, .count = 1, .minPercent = 2, .maxPercent = 10, .dailyCap = 143});
}

void LeaderboardSimulation::Update5And10Position() {
    GrowEverySecondTime(
        {.group = 4, .firstPlace = 5, .lastPlace = 10, .count = 2, .minPercent = 2, .maxPercent = 5, .dailyCap = 143});
}

void LeaderboardSimulation::Update5And9Position() {
    GrowEverySecondTime(
        {.group = 5, .firstPlace = 5, .lastPlace = 9, .count = 2, .minPercent = 1, .maxPercent = 2, .dailyCap = 143});
}

void LeaderboardSimulation::GrowEverySecondTime(const Growth& growth) {
    // Comes before the count, so calls made this early do not use up a turn.
    if (_gameDataService.EndlessMode().EndlessModeRecordEver() <= 1) return;
    // The first call adds the group and stops; at the second the insert fails, and the group is
    // taken out and acts. The set lives in memory, so a new simulation starts with a first call.
    if (_dueGroups.insert(growth.group).second) return;
    _dueGroups.erase(growth.group);
    Grow(growth);
}

void LeaderboardSimulation::Grow(const Growth& growth) {
    // Places are picked by number, so the rows must be up to date first.
    SortPlayers();
    ILeaderboardService& store = _gameDataService.LeaderboardService();
    for (const int place : PickPlaces(growth.firstPlace, growth.lastPlace, growth.count)) {
        LeaderboardRow& row = _rows[place - 1];
        // A skipped place is not replaced, so fewer than count may grow. The cap is tested before
        // the draw and does not shorten it.
        if (row.IsPlayer || store.PlayerResultToday(growth.group, row.nickname) >= growth.dailyCap) continue;
        const float percent = Random::Game().Range(growth.minPercent, growth.maxPercent);
        UpdateDistance(row, percent);
        store.UpdatePlayerResultToday(growth.group, row.nickname, percent);
    }
    SortPlayers();
}

void LeaderboardSimulation::UpdateDistance(LeaderboardRow& row, float percent) {
    ForceUpdateDistance(row, row.distance * (1 + percent * 0.01f));
}

void LeaderboardSimulation::ForceUpdateDistance(LeaderboardRow& row, float distance) {
    // Grown by 5 per cent, 150 metres show as 157 in the row, while the service gets 157.5.
    row.distance = std::trunc(distance);
    // Rows have no name until the first ranking or reset, and without one there is no entry to
    // change.
    if (row.nickname.empty()) return Log::Warning("LeaderboardPlayer.nickname is null or empty!");
    _gameDataService.LeaderboardService().SetNewPlayerDistance(row.nickname, distance);
}

}  // namespace game
