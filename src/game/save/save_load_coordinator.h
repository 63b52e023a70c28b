#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/data/game_data_dto.h"
#include "game/data/prelude.h"
#include "game/save/save_types.h"

namespace game {

class CloudSaveLoadService;
class IGameDataService;
class IPlatformAuthService;
class LocalSaveLoadService;
class PlaytimeService;
class SaveSyncResolver;

// Decides which copy of the saved game is played with, and when it is written: to the device on every save, to the
// cloud at most once per interval unless the save is forced. Until a synchronisation has ended, nothing is written.
class SaveLoadCoordinator : public Owner {
public:
    using SynchronizationCallback = std::function<void(ESynchronizationStatus)>;

    SaveLoadCoordinator(LocalSaveLoadService& local, CloudSaveLoadService& cloud, SaveSyncResolver& resolver,
                        IPlatformAuthService& auth, IGameDataService& gameData, PlaytimeService& playtime);

    // Makes a record current, however it ends, and then calls back once.
    void Synchronize(SynchronizationCallback callback);
    void InvalidateSynchronization() { _synchronizationCompleted = false; }

    // A request waits for the next FlushPendingSave.
    void RequestSave() { _isSaveRequested = true; }
    void RequestSaveIgnoringInterval();
    void FlushPendingSave();

    // The callback runs when the save has ended, its upload included.
    void ForceSave(Action callback = {});
    void ForceLocalSave();

    // Deletes both stored copies and leaves the record in memory alone.
    void ClearAll();
    // Once set, nothing is saved until the next start.
    bool SkipSaveInDevBuild() const { return _skipSaveInDevBuild; }
    void SetSkipSaveInDevBuild(bool skip) { _skipSaveInDevBuild = _skipSaveInDevBuild || skip; }

private:
    static constexpr double _cloudSaveInterval = 120;  // seconds of real time

    void OnCloudLoaded(bool success, std::optional<GameDataDto> cloud);
    void Reconcile(GameDataDto cloud, GameDataDto local);
    void AskPlayer(GameDataDto cloud, GameDataDto local);
    void ApplyCloudCopy(GameDataDto cloud);
    void ApplyAndUploadLocalCopy(GameDataDto local, std::optional<SaveMetadata> weighed);
    void ContinueWithoutCloud(ESynchronizationStatus status);
    void MakeCurrent(GameDataDto record);
    void Complete(ESynchronizationStatus status);

    void Save(bool force, Action callback = {});
    void OnSaveUploaded();
    void RunSaveCallbacks();
    void UpdateSaveMetadata();
    void WriteLocally();
    void UploadOverSeenCopy();
    void HoldUploads();
    void Upload(const GameDataDto& record, std::function<bool(const std::optional<GameDataDto>&)> replaces,
                std::function<void(bool success)> onAnswer);
    void MarkSynchronized(const SaveMetadata& uploaded);
    static bool MoveBaseOn(SaveMetadata& metadata, const SaveMetadata& uploaded);
    bool IsUploadDue() const;

    LocalSaveLoadService& _localSaveLoadService;
    CloudSaveLoadService& _cloudSaveLoadService;
    SaveSyncResolver& _saveSyncResolver;
    IPlatformAuthService& _platformAuthService;
    IGameDataService& _gameDataService;
    PlaytimeService& _playtimeService;

    bool _synchronizationCompleted = false;
    SynchronizationCallback _synchronizationCallback;
    bool _cloudCopySeen = false;  // still the one that the last synchronisation saw; no other copy is overwritten
    int _recordNumber = 0;        // tells a late upload's answer that its record has been replaced

    bool _isSaveRequested = false;
    bool _isCloudSaving = false;
    bool _isCloudSavePending = false;  // an upload was held back
    bool _isCloudClearing = false;
    bool _skipSaveInDevBuild = false;
    std::vector<Action> _pendingSaveCallbacks;
    std::optional<double> _lastCloudSaveTime;  // when the last upload began; nothing once the interval is waived
};

}  // namespace game
