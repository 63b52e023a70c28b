/*
 * Declares the three adapters that stand between the game's platform interfaces and one
 * platform::IGameServices. They hold the services by reference without owning them, so the
 * services must outlive the adapters and the calls still waiting for an answer. The auth adapter
 * alone keeps state, the result of the last sign-in; the other two ask the services at each call
 * whether a player is signed in.
 */
#pragma once

#include "game/data/i_platform_services.h"

namespace platform {
class IGameServices;
// Declaring the enum is enough to name it in a signature. A scoped enum has int beneath it unless
// another type is given, and the full definition must agree with that.
enum class SignInStatus;
}  // namespace platform

namespace game {

// Signs in through the platform and remembers its last answer.
class GameServicesAuthService final : public IPlatformAuthService, public Owner {
public:
    explicit GameServicesAuthService(platform::IGameServices& services) : _services(services) {}

    // Gives the remembered answer without asking the platform, so it changes only when a sign-in
    // attempt is answered.
    bool IsAuthenticated() const override { return _isAuthenticated; }
    void Authenticate(Action onFinished) override;
    void ManuallyAuthenticate(Action onFinished) override;
    std::string GetUserId() const override;
    std::string GetUserDisplayName() const override;

private:
    std::function<void(platform::SignInStatus)> AnswerHandler(Action onFinished);

    platform::IGameServices& _services;
    bool _isAuthenticated = false;
};

// Reports achievements while the platform has a player signed in.
class GameServicesAchievementsService final : public IPlatformAchievementsService {
public:
    explicit GameServicesAchievementsService(platform::IGameServices& services) : _services(services) {}

    void UnlockAchievement(const std::string& id, SuccessCallback callback) override;
    void UpdateAchievementProgress(const std::string& id, int currentProgress, int maxProgress,
                                   SuccessCallback callback) override;
    void ShowAchievementsUI() override;

private:
    platform::IGameServices& _services;
};

// Opens one of the signed-in player's saved games, and then reads, commits or deletes it.
class GameServicesCloudSaveService final : public IPlatformCloudSaveService {
public:
    explicit GameServicesCloudSaveService(platform::IGameServices& services) : _services(services) {}

    void Load(const std::string& name, LoadCallback callback) override;
    void Save(const std::string& name, std::string bytes, std::int64_t playedSeconds, const std::string& description,
              SuccessCallback callback) override;
    void Replace(const std::string& name, Replacement replacement, SuccessCallback callback) override;
    void Delete(const std::string& name, SuccessCallback callback) override;

private:
    platform::IGameServices& _services;
};

}  // namespace game
