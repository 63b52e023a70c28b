#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "game/data/prelude.h"

// The platform's game services as the game uses them. Every callback runs exactly once, on the main thread, also on
// failure; an empty one is skipped.
namespace game {

using SuccessCallback = std::function<void(bool success)>;

class IPlatformAuthService {
public:
    virtual ~IPlatformAuthService() = default;

    Event<> OnAuthenticated;

    virtual bool IsAuthenticated() const = 0;
    // Silent and interactive sign-in. IsAuthenticated tells how it ended.
    virtual void Authenticate(Action onFinished) = 0;
    virtual void ManuallyAuthenticate(Action onFinished) = 0;
    // Both are empty while signed out.
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserDisplayName() const = 0;
};

class IPlatformAchievementsService {
public:
    virtual ~IPlatformAchievementsService() = default;

    virtual void UnlockAchievement(const std::string& id, SuccessCallback callback) = 0;
    virtual void UpdateAchievementProgress(const std::string& id, int currentProgress, int maxProgress,
                                           SuccessCallback callback) = 0;
    virtual void ShowAchievementsUI() = 0;
};

class IPlatformCloudSaveService {
public:
    // Nothing: the read failed. No bytes: the saved game was never written.
    using LoadCallback = std::function<void(std::optional<std::string> bytes)>;

    struct Upload {
        std::string bytes;
        std::int64_t playedSeconds = 0;
        std::string description;
    };
    // Given the bytes read (none for a saved game never written), the upload to commit in their place, if any.
    using Replacement = std::function<std::optional<Upload>(const std::string& bytes)>;

    virtual ~IPlatformCloudSaveService() = default;

    virtual void Load(const std::string& name, LoadCallback callback) = 0;
    virtual void Save(const std::string& name, std::string bytes, std::int64_t playedSeconds,
                      const std::string& description, SuccessCallback callback) = 0;
    // Reads the saved game and commits what `replacement` makes of it in the same opening, which fails once another
    // device has committed in between: what was not read is never replaced. False when nothing was committed.
    virtual void Replace(const std::string& name, Replacement replacement, SuccessCallback callback) = 0;
    virtual void Delete(const std::string& name, SuccessCallback callback) = 0;
};

}  // namespace game
