/*
 * Carries the game's sign-in, achievement and cloud save interfaces over to
 * platform::IGameServices. The cloud save calls share one path: Open looks up the saved game by
 * name, and an empty answer ends the call before anything is read, committed or deleted. The
 * achievement calls check the sign-in first and answer false without it. Both kinds of sign-in end
 * in one handler, which stores the result before the game is told.
 */
#include "game/save/game_services_adapters.h"

#include <algorithm>

#include "game/save/callbacks.h"
#include "platform/game_services.h"

namespace game {
namespace {

using OpenedGame = std::optional<platform::SavedGame>;

// Signed out, `then` runs before Open returns; otherwise it is handed to the platform. Callers
// must work in both cases.
void Open(platform::IGameServices& services, const std::string& name, std::function<void(OpenedGame)> then) {
    if (!services.IsSignedIn()) return then(std::nullopt);
    services.OpenSavedGame(name, std::move(then));
}

void Commit(platform::IGameServices& services, platform::SavedGame game,
            const IPlatformCloudSaveService::Upload& upload, const SuccessCallback& callback) {
    // A negative playtime is committed as 0: -5 becomes 0, while 120 stays 120.
    game.playedSeconds = std::max<std::int64_t>(0, upload.playedSeconds);
    game.description = upload.description;
    services.CommitSavedGame(game, upload.bytes, callback);
}

}  // namespace

void GameServicesAuthService::Authenticate(Action onFinished) {
    _services.SignInSilently(AnswerHandler(std::move(onFinished)));
}

void GameServicesAuthService::ManuallyAuthenticate(Action onFinished) {
    _services.SignInManually(AnswerHandler(std::move(onFinished)));
}

std::string GameServicesAuthService::GetUserId() const {
    return _isAuthenticated ? _services.PlayerId() : "";
}

std::string GameServicesAuthService::GetUserDisplayName() const {
    return _isAuthenticated ? _services.PlayerDisplayName() : "";
}

std::function<void(platform::SignInStatus)> GameServicesAuthService::AnswerHandler(Action onFinished) {
    return WhileAlive([this, onFinished](platform::SignInStatus status) {
        // Any status but Success clears the flag, so a later failed attempt also ends an earlier
        // sign-in as far as the game can tell.
        _isAuthenticated = status == platform::SignInStatus::Success;
        // The flag is set by now, so a subscriber that asks for the user id gets the new player's.
        // `onFinished` comes after the event, and runs after a failed sign-in too.
        if (_isAuthenticated) OnAuthenticated.RaiseGuarded();
        Call(onFinished);
    });
}

void GameServicesAchievementsService::UnlockAchievement(const std::string& id, SuccessCallback callback) {
    if (!_services.IsSignedIn()) return Call(callback, false);
    _services.UnlockAchievement(id, std::move(callback));
}

void GameServicesAchievementsService::UpdateAchievementProgress(const std::string& id, int currentProgress, int,
                                                                SuccessCallback callback) {
    if (!_services.IsSignedIn()) return Call(callback, false);
    _services.SetAchievementStepsAtLeast(id, currentProgress, std::move(callback));
}

void GameServicesAchievementsService::ShowAchievementsUI() {
    if (_services.IsSignedIn()) _services.ShowAchievements();
}

void GameServicesCloudSaveService::Load(const std::string& name, LoadCallback callback) {
    // The lambda holds the services and not this adapter, so the answer may come after the adapter
    // is gone. The services must still be there.
    Open(_services, name, [&services = _services, callback](OpenedGame game) {
        if (!game) return Call(callback, std::nullopt);
        services.ReadSavedGame(*game, callback);
    });
}

void GameServicesCloudSaveService::Save(const std::string& name, std::string bytes, std::int64_t playedSeconds,
                                        const std::string& description, SuccessCallback callback) {
    // The bytes move into the lambda, as the opening may finish after Save has returned.
    Open(_services, name,
         [&services = _services, upload = Upload{std::move(bytes), playedSeconds, description},
          callback](OpenedGame game) {
             if (!game) return Call(callback, false);
             Commit(services, *game, upload, callback);
         });
}

void GameServicesCloudSaveService::Replace(const std::string& name, Replacement replacement, SuccessCallback callback) {
    Open(_services, name, [&services = _services, replacement, callback](OpenedGame game) {
        if (!game) return Call(callback, false);
        services.ReadSavedGame(*game,
                               [&services, game = *game, replacement, callback](std::optional<std::string> read) {
                                   // An empty text that was read still goes to `replacement`; only
                                   // a failed read skips it. A failed read and a refusal by
                                   // `replacement` both end in false, with nothing committed.
                                   const std::optional<Upload> upload = read ? replacement(*read) : std::nullopt;
                                   if (!upload) return Call(callback, false);
                                   Commit(services, game, *upload, callback);
                               });
    });
}

void GameServicesCloudSaveService::Delete(const std::string& name, SuccessCallback callback) {
    Open(_services, name, [&services = _services, callback](OpenedGame game) {
        if (game) services.DeleteSavedGame(*game);
        // The answer says whether the game could be opened; DeleteSavedGame is given no callback.
        Call(callback, game.has_value());
    });
}

}  // namespace game
