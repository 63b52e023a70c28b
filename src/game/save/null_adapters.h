/*
 * Provides stateless adapters whose sign-in ends without a player and whose achievement and save
 * calls report failure. Callbacks run inside the call, so a caller must have its own state in
 * order before it calls.
 */
#pragma once

#include "game/data/i_platform_services.h"
#include "game/save/callbacks.h"

// What a build without game services binds in place of the real adapters: nobody is ever signed in, and every call is
// answered before it returns.
namespace game {

// Never raises OnAuthenticated; code that has to go on without a sign-in must wait for
// `onFinished` instead.
class NullAuthService final : public IPlatformAuthService {
public:
    bool IsAuthenticated() const override { return false; }
    void Authenticate(Action onFinished) override { Call(onFinished); }
    void ManuallyAuthenticate(Action onFinished) override { Call(onFinished); }
    std::string GetUserId() const override { return {}; }
    std::string GetUserDisplayName() const override { return {}; }
};

class NullAchievementsService final : public IPlatformAchievementsService {
public:
    void UnlockAchievement(const std::string&, SuccessCallback callback) override { Call(callback, false); }
    void UpdateAchievementProgress(const std::string&, int, int, SuccessCallback callback) override {
        Call(callback, false);
    }
    void ShowAchievementsUI() override {}
};

class NullCloudSaveService final : public IPlatformCloudSaveService {
public:
    // The same answer as the real adapter gives for a game that cannot be opened.
    void Load(const std::string&, LoadCallback callback) override { Call(callback, std::nullopt); }
    void Save(const std::string&, std::string, std::int64_t, const std::string&, SuccessCallback callback) override {
        Call(callback, false);
    }
    // The replacement function is dropped without being run, so nothing may depend on its side
    // effects.
    void Replace(const std::string&, Replacement, SuccessCallback callback) override { Call(callback, false); }
    void Delete(const std::string&, SuccessCallback callback) override { Call(callback, false); }
};

}  // namespace game
