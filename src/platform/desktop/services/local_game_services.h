#pragma once

#include "engine/core/event.h"
#include "platform/desktop/services/service_settings.h"
#include "platform/game_services.h"

namespace platform {

class CloudAccount;
class ServiceContext;

// What the publisher enters about an achievement in a platform's console.
struct AchievementDefinition {
    std::string id;
    std::string title;
    int steps = 1;
};

// An achievement as the player sees it.
struct AchievementRow {
    AchievementDefinition definition;
    AchievementState state;
};

// Game services on a folder that stands for the cloud.
class LocalGameServices final : public IGameServices {
public:
    using Catalogue = std::function<std::vector<AchievementDefinition>()>;

    explicit LocalGameServices(ServiceContext& context) : _context(context) {}

    // Without one, an achievement is known by its id once the game has reported it.
    void SetCatalogue(Catalogue catalogue) { _catalogue = std::move(catalogue); }
    engine::Event<const std::vector<AchievementRow>&> OnAchievementsOpened;

    bool IsSignedIn() const override { return !_playerId.empty(); }
    void SignInSilently(std::function<void(SignInStatus)> done) override;
    void SignInManually(std::function<void(SignInStatus)> done) override;
    std::string PlayerId() const override { return _playerId; }
    std::string PlayerDisplayName() const override { return _playerName; }

    void UnlockAchievement(const std::string& id, Done done) override;
    void SetAchievementStepsAtLeast(const std::string& id, int steps, Done done) override;
    void LoadAchievements(std::function<void(std::vector<AchievementState>)> done) override;
    void ShowAchievements() override;

    void OpenSavedGame(const std::string& name, std::function<void(std::optional<SavedGame>)> done) override;
    void ReadSavedGame(const SavedGame& game, std::function<void(std::optional<std::string>)> done) override;
    void CommitSavedGame(const SavedGame& game, std::string bytes, Done done) override;
    void DeleteSavedGame(const SavedGame& game) override;

private:
    using Operation = ServiceSettings::CloudOperation;

    SignInStatus SignIn(bool manually);
    void Advance(AchievementState progress, Done done);
    std::vector<AchievementRow> Rows(const CloudAccount& account) const;
    bool Works(Operation operation) const;
    // False when the account is out of reach or the work throws.
    bool InAccount(const std::function<void(CloudAccount&)>& work);

    ServiceContext& _context;
    Catalogue _catalogue;
    std::string _playerId;
    std::string _playerName;
};

}  // namespace platform
