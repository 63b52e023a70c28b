/*
 * Offers sign-in, achievements and saved games from an account kept in a local folder. A player
 * counts as signed in while _playerId is not empty, and work on the account passes through
 * InAccount, which needs that and a connection. Requests are queued on the service context and
 * look at the settings when their turn comes, so a change made in between still counts.
 */
#include "platform/desktop/services/local_game_services.h"

#include <algorithm>

#include "platform/desktop/services/cloud_account.h"
#include "platform/desktop/services/service_context.h"

namespace platform {

namespace {

constexpr std::string_view kSignedInBeforeKey = "services.signed_in";

}  // namespace

void LocalGameServices::SignInSilently(std::function<void(SignInStatus)> done) {
    _context.AnswerLater([this, done] { Complete(done, SignIn(false)); });
}

void LocalGameServices::SignInManually(std::function<void(SignInStatus)> done) {
    _context.AnswerLater([this, done] { Complete(done, SignIn(true)); });
}

SignInStatus LocalGameServices::SignIn(bool manually) {
    using enum ServiceSettings::SignIn;
    const auto& account = _context.settings.account;
    // Cleared first, so that a failed or cancelled attempt leaves the player signed out, even one
    // who was signed in before.
    _playerId.clear();
    _playerName.clear();
    if (!_context.settings.online || account.signIn == Fail) return SignInStatus::InternalError;
    // Noted before the check below, which a manual attempt therefore passes. With the Manual
    // setting, silent attempts are cancelled until one manual attempt has got this far.
    if (manually) {
        _context.preferences.SetInt(kSignedInBeforeKey, 1);
        _context.preferences.Save();
    }
    if (account.signIn == Manual && _context.preferences.GetInt(kSignedInBeforeKey) == 0) return SignInStatus::Canceled;
    _playerId = account.id;
    _playerName = account.name;
    return SignInStatus::Success;
}

void LocalGameServices::UnlockAchievement(const std::string& id, Done done) {
    Advance({.id = id, .completed = true}, std::move(done));
}

void LocalGameServices::SetAchievementStepsAtLeast(const std::string& id, int steps, Done done) {
    Advance({.id = id, .steps = steps}, std::move(done));
}

void LocalGameServices::Advance(AchievementState progress, Done done) {
    _context.AnswerLater([this, progress, done] {
        const bool stored = InAccount([&](CloudAccount& account) { account.Advance(progress); });
        const EventParam change = progress.completed ? EventParam("unlocked", 1) : EventParam("steps", progress.steps);
        // Only progress that reached the account is journalled; the caller gets the same verdict.
        if (stored) _context.journal.Record(ESink::Achievement, progress.id, {change});
        Complete(done, stored);
    });
}

void LocalGameServices::LoadAchievements(std::function<void(std::vector<AchievementState>)> done) {
    _context.AnswerLater([this, done] {
        std::vector<AchievementState> states;
        // Out of reach, the list stays empty; within reach, it also holds the catalogue's
        // achievements that the account has no progress for.
        InAccount([&](const CloudAccount& account) {
            for (const AchievementRow& row : Rows(account)) states.push_back(row.state);
        });
        Complete(done, states);
    });
}

void LocalGameServices::ShowAchievements() {
    _context.AnswerLater(
        [this] { InAccount([this](const CloudAccount& account) { OnAchievementsOpened.Raise(Rows(account)); }); });
}

// Lists the catalogue in its own order, then lays the account's states over it by id. Reported
// achievements that the catalogue lacks follow at the end, with their id as title. Reaching the
// defined steps completes a listed one: with 5 steps defined, a state of 5 shows as completed even
// if the account has not marked it so.
std::vector<AchievementRow> LocalGameServices::Rows(const CloudAccount& account) const {
    std::vector<AchievementRow> rows;
    if (_catalogue)
        for (const AchievementDefinition& definition : _catalogue()) rows.push_back({definition, {definition.id}});
    for (const AchievementState& state : account.Achievements()) {
        const auto row = std::ranges::find_if(rows, [&](const auto& each) { return each.state.id == state.id; });
        if (row == rows.end())
            rows.push_back({{state.id, state.id}, state});
        else
            row->state = {state.id, state.steps, state.completed || state.steps >= row->definition.steps};
    }
    return rows;
}

void LocalGameServices::OpenSavedGame(const std::string& name, std::function<void(std::optional<SavedGame>)> done) {
    _context.TransferLater([this, name, done] {
        std::optional<SavedGame> game;
        // An operation set to fail gives the same empty answer as an account out of reach.
        if (Works(Operation::Open)) InAccount([&](const CloudAccount& account) { game = account.Open(name); });
        Complete(done, game);
    });
}

void LocalGameServices::ReadSavedGame(const SavedGame& game, std::function<void(std::optional<std::string>)> done) {
    _context.TransferLater([this, game, done] {
        std::optional<std::string> bytes;
        if (Works(Operation::Read)) InAccount([&](const CloudAccount& account) { bytes = account.Read(game.name); });
        Complete(done, bytes);
    });
}

void LocalGameServices::CommitSavedGame(const SavedGame& game, std::string bytes, Done done) {
    _context.TransferLater([this, game, bytes = std::move(bytes), done] {
        bool committed = false;
        const auto commit = [&](CloudAccount& account) { committed = account.Commit(game, bytes); };
        // The order matters: a commit set to fail never touches the account, and committed is read
        // last because InAccount is what sets it. It tells whether the account took the bytes,
        // which is a separate matter from having reached it.
        Complete(done, Works(Operation::Commit) && InAccount(commit) && committed);
    });
}

void LocalGameServices::DeleteSavedGame(const SavedGame& game) {
    // Nothing is reported back, and the failure settings are not consulted here.
    _context.TransferLater([this, game] { InAccount([&](CloudAccount& account) { account.Delete(game.name); }); });
}

bool LocalGameServices::Works(Operation operation) const {
    return !_context.settings.cloud.fail.contains(operation);
}

bool LocalGameServices::InAccount(const std::function<void(CloudAccount&)>& work) {
    if (!IsSignedIn() || !_context.settings.online) return false;
    return engine::Guarded([&] {
        // Built anew for each piece of work, so it follows the current folder setting and player.
        // It stands inside the guard so that an exception while opening the account counts as a
        // failure too.
        CloudAccount account(_context.disk, _context.folder / _context.settings.cloud.folder, _playerId);
        work(account);
    });
}

}  // namespace platform
