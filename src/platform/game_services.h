#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class SignInStatus { Success, Canceled, InternalError };

struct AchievementState {
    std::string id;
    int steps = 0;
    bool completed = false;
};

// An opened saved game. A name that was never committed opens too, and reads as no bytes. A commit fails once another
// commit has come between it and the opening, so that a device never replaces what it has not read.
struct SavedGame {
    std::string name;
    std::int64_t playedSeconds = 0;
    std::string description;
    std::int64_t revision = 0;  // of the stored game when it was opened
};

// The platform's player account, with its achievements and saved games. Every callback runs exactly once, later, on
// the main thread; an empty one is skipped.
class IGameServices {
public:
    using Done = std::function<void(bool success)>;

    virtual ~IGameServices() = default;

    virtual bool IsSignedIn() const = 0;
    virtual void SignInSilently(std::function<void(SignInStatus)> done) = 0;
    virtual void SignInManually(std::function<void(SignInStatus)> done) = 0;
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerDisplayName() const = 0;

    virtual void UnlockAchievement(const std::string& id, Done done) = 0;
    virtual void SetAchievementStepsAtLeast(const std::string& id, int steps, Done done) = 0;
    // Answers with an empty list when it fails.
    virtual void LoadAchievements(std::function<void(std::vector<AchievementState>)> done) = 0;
    virtual void ShowAchievements() = 0;

    // These two answer with nothing when they fail.
    virtual void OpenSavedGame(const std::string& name, std::function<void(std::optional<SavedGame>)> done) = 0;
    virtual void ReadSavedGame(const SavedGame& game, std::function<void(std::optional<std::string> bytes)> done) = 0;
    // Stores the bytes together with the played time and the description that `game` carries; fails when the saved
    // game was committed again since `game` was opened.
    virtual void CommitSavedGame(const SavedGame& game, std::string bytes, Done done) = 0;
    virtual void DeleteSavedGame(const SavedGame& game) = 0;
};

}  // namespace platform
