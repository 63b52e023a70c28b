#pragma once

namespace game {

struct AchievementsStaticData;
struct ChallengesStaticData;
struct NotificationStaticData;
struct SettingsStaticData;
struct TasksStaticData;
struct UIStaticData;

// The designers' data, loaded once per process. An asset is null before Load, and after it when it is missing.
class IStaticDataService {
public:
    virtual ~IStaticDataService() = default;

    // Only the first call does anything.
    virtual void Load() = 0;

    virtual const game::UIStaticData* UIStaticData() const = 0;
    virtual const game::TasksStaticData* TasksStaticData() const = 0;
    virtual const game::ChallengesStaticData* ChallengesStaticData() const = 0;
    virtual const game::NotificationStaticData* NotificationStaticData() const = 0;
    virtual const game::AchievementsStaticData* AchievementsStaticData() const = 0;
    virtual const game::SettingsStaticData* SettingsStaticData() const = 0;
};

}  // namespace game
