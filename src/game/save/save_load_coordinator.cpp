/*
 * Decides which saved game, the cloud's or the device's, becomes the current record, and
 * afterwards writes saves to both places. Synchronize loads the two copies, follows the resolver's
 * decision or the player's choice, and ends in Complete; until then, saves write nothing. Later
 * saves reach the device at once and the cloud at intervals, one such upload at a time.
 * `_cloudCopySeen` must be set for those uploads, and `_recordNumber` lets a late answer notice
 * that the record has been replaced.
 */
#include "game/save/save_load_coordinator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/data/i_game_data_service.h"
#include "game/data/saturate.h"
#include "game/save/callbacks.h"
#include "game/save/cloud_save_load_service.h"
#include "game/save/local_save_load_service.h"
#include "game/save/playtime_service.h"
#include "game/save/save_sync_resolver.h"

namespace game {

using enum ESynchronizationStatus;

namespace {

// Two devices can give different copies the same save count and the same time, but not the same text: a hash of the
// text tells copies apart. The text holds the copy's previous identity too.
std::string NewSaveId(const GameDataDto& record) {
    std::uint64_t hash = 14695981039346656037u;  // 64-bit FNV-1a
    // The byte is unsigned so that it widens without a sign: as a signed char, 0xE9 would flip the
    // upper bits of the hash too, and the id would depend on the platform's char.
    for (const unsigned char byte : record.ToJson()) hash = (hash ^ byte) * 1099511628211u;
    // Padded to 16 digits: a hash of 255 gives 00000000000000ff. An id made here is never empty,
    // so an empty one can mean that there is none yet.
    return fmt::format("{:016x}", hash);
}

}  // namespace

SaveLoadCoordinator::SaveLoadCoordinator(LocalSaveLoadService& local, CloudSaveLoadService& cloud,
                                         SaveSyncResolver& resolver, IPlatformAuthService& auth,
                                         IGameDataService& gameData, PlaytimeService& playtime)
    : _localSaveLoadService(local),
      _cloudSaveLoadService(cloud),
      _saveSyncResolver(resolver),
      _platformAuthService(auth),
      _gameDataService(gameData),
      _playtimeService(playtime) {
    _gameDataService.OnSaveRequested.Subscribe(this, &SaveLoadCoordinator::RequestSave);
}

void SaveLoadCoordinator::Synchronize(SynchronizationCallback callback) {
    _synchronizationCallback = std::move(callback);
    // Holds back saves while the copies are compared, so that the record in memory cannot
    // overwrite the device's copy first.
    _synchronizationCompleted = false;
    _cloudCopySeen = false;
    if (!_platformAuthService.IsAuthenticated()) return ContinueWithoutCloud(NotAuthenticated);
    _cloudSaveLoadService.Load(WhileAlive(std::bind_front(&SaveLoadCoordinator::OnCloudLoaded, this)));
}

void SaveLoadCoordinator::OnCloudLoaded(bool success, std::optional<GameDataDto> cloud) {
    // A failed load is not the same as an empty cloud. `_cloudCopySeen` stays false, so later
    // saves do not upload over a copy that nobody has looked at.
    if (!success) return ContinueWithoutCloud(Failure);
    _cloudCopySeen = true;

    std::optional<GameDataDto> local = _localSaveLoadService.Load();
    if (cloud && local) return Reconcile(std::move(*cloud), std::move(*local));
    if (cloud) return ApplyCloudCopy(std::move(*cloud));
    if (local) return ApplyAndUploadLocalCopy(std::move(*local), std::nullopt);
    // Neither side has a copy: the game starts with a default record, which is first written by
    // the next save.
    MakeCurrent({});
    Complete(SuccessSynchronzied);
}

void SaveLoadCoordinator::Reconcile(GameDataDto cloud, GameDataDto local) {
    switch (SaveSyncResolver::Evaluate(cloud, local)) {
        case ESaveSyncDecision::UseCloud: return ApplyCloudCopy(std::move(cloud));
        case ESaveSyncDecision::UseLocal: return ApplyAndUploadLocalCopy(std::move(local), cloud.Metadata);
        case ESaveSyncDecision::Conflict: return AskPlayer(std::move(cloud), std::move(local));
        case ESaveSyncDecision::Synchronized: MakeCurrent(std::move(local)); return Complete(SuccessSynchronzied);
    }
}

void SaveLoadCoordinator::AskPlayer(GameDataDto cloud, GameDataDto local) {
    // Both copies are captured by value, as the player's answer can come long after this method
    // has returned.
    const auto onChosen = WhileAlive([this, cloud, local](ESaveConflictResolution choice) {
        if (choice == ESaveConflictResolution::UseCloud)
            ApplyCloudCopy(cloud);
        else
            ApplyAndUploadLocalCopy(local, cloud.Metadata);
    });
    if (Guarded([&] { _saveSyncResolver.ResolveConflict(cloud, local, onChosen); })) return;
    // The question could not be put, so the conflict stands. The cloud copy counts as unseen,
    // which keeps later saves from uploading over it while the device's copy is played.
    _cloudCopySeen = false;
    ContinueWithoutCloud(Failure);
}

void SaveLoadCoordinator::ApplyCloudCopy(GameDataDto cloud) {
    // The base names the cloud copy that this device's record builds on. Taking version 12 sets
    // the base to 12, and the next save here makes version 13 on top of it.
    cloud.Metadata.BaseVersion = cloud.Metadata.SaveVersion;
    cloud.Metadata.BaseId = cloud.Metadata.SaveId;
    MakeCurrent(std::move(cloud));
    WriteLocally();
    Complete(SuccessCloudApplied);
}

// The upload replaces only the cloud copy that was weighed against the local one.
void SaveLoadCoordinator::ApplyAndUploadLocalCopy(GameDataDto local, std::optional<SaveMetadata> weighed) {
    MakeCurrent(std::move(local));
    GameDataDto& record = _gameDataService.GetData();
    // A record without an id gets one before the upload copies its metadata, since that id becomes
    // the new base.
    if (record.Metadata.SaveId.empty()) record.Metadata.SaveId = NewSaveId(record);
    if (_platformAuthService.IsAuthenticated()) {
        record.Metadata.OwnerId = _platformAuthService.GetUserId();
        WriteLocally();
    }
    const auto replaces = [this, life = Life(), weighed](const std::optional<GameDataDto>& cloud) {
        // If no cloud copy was weighed, the cloud must still be empty; otherwise the metadata must
        // be equal. Anything else appeared in the meantime and is left alone.
        const bool same = cloud ? weighed == cloud->Metadata : !weighed;
        if (!same && life.IsAlive()) HoldUploads();
        return same;
    };
    Upload(record, replaces, [this](bool success) { Complete(success ? SuccessSynchronzied : Failure); });
}

void SaveLoadCoordinator::ContinueWithoutCloud(ESynchronizationStatus status) {
    MakeCurrent(_localSaveLoadService.Load().value_or(GameDataDto{}));
    Complete(status);
}

void SaveLoadCoordinator::MakeCurrent(GameDataDto record) {
    _gameDataService.SetData(std::move(record));
    // Uploads begun for the previous record carry the old number, so their answers no longer touch
    // the metadata.
    ++_recordNumber;
}

void SaveLoadCoordinator::Complete(ESynchronizationStatus status) {
    _synchronizationCompleted = true;
    // Makes the first save after a synchronisation due for upload at once.
    _lastCloudSaveTime.reset();
    // Taken out before it runs, so that a callback which synchronises again does not lose the
    // callback it passes.
    Guarded([&] { Call(std::exchange(_synchronizationCallback, {}), status); });
}

void SaveLoadCoordinator::RequestSaveIgnoringInterval() {
    _lastCloudSaveTime.reset();
    RequestSave();
}

void SaveLoadCoordinator::FlushPendingSave() {
    // An upload that was put off counts only once the interval is over; until then its flag stays
    // set for a later flush.
    if (!_isSaveRequested && !(_isCloudSavePending && IsUploadDue())) return;
    _isSaveRequested = false;
    _isCloudSavePending = false;
    Save(false);
}

void SaveLoadCoordinator::ForceSave(Action callback) {
    _isSaveRequested = false;
    Save(true, std::move(callback));
}

void SaveLoadCoordinator::ForceLocalSave() {
    if (!_synchronizationCompleted) return;
    UpdateSaveMetadata();
    WriteLocally();
}

void SaveLoadCoordinator::ClearAll() {
    if (!_synchronizationCompleted) return;
    _localSaveLoadService.Clear();
    // The device's copy is cleared at every call, but a second clearing of the cloud does not
    // start while one is under way.
    if (std::exchange(_isCloudClearing, true)) return;
    _cloudSaveLoadService.Clear(WhileAlive([this](bool) { _isCloudClearing = false; }));
}

void SaveLoadCoordinator::Save(bool force, Action callback) {
    if (!_synchronizationCompleted) {
        // Nothing can be saved yet, but the callback runs all the same, so that a caller waiting
        // for it is not stuck.
        Guarded([&] { Call(callback); });
        return;
    }
    if (callback) _pendingSaveCallbacks.push_back(std::move(callback));
    ForceLocalSave();

    if (!_platformAuthService.IsAuthenticated() || !_cloudCopySeen) return RunSaveCallbacks();
    // `force` skips the interval but not an upload in progress. The callbacks stay in the list
    // until a later upload has been answered, or until a save finds that it cannot upload.
    if (_isCloudSaving || (!force && !IsUploadDue())) {
        _isCloudSavePending = true;
        return;
    }
    // Set before the upload starts, because Upload can answer before it returns. Set afterwards,
    // the flag would stay on and block later uploads.
    _isCloudSaving = true;
    _lastCloudSaveTime = Time::RealNow();
    UploadOverSeenCopy();
}

// Another device may have replaced the cloud copy since this one saw it: only the copy that this device synchronised
// with is replaced. Any other stays, and so does this device's, until the rule decides between them at the next
// synchronisation.
void SaveLoadCoordinator::UploadOverSeenCopy() {
    const GameDataDto& record = _gameDataService.GetData();
    const auto replaces = [this, life = Life(), base = record.Metadata,
                           number = _recordNumber](const std::optional<GameDataDto>& cloud) {
        // The check can run after this object is gone, so `life` is tested before any member is
        // read. A replaced record or a new synchronisation also makes this upload out of date.
        if (!life.IsAlive() || number != _recordNumber || !_synchronizationCompleted) return false;
        if (!cloud || !SaveSyncResolver::CloudMovedOn(cloud->Metadata, base)) return true;
        HoldUploads();
        return false;
    };
    Upload(record, replaces, [this](bool) { OnSaveUploaded(); });
}

void SaveLoadCoordinator::HoldUploads() {
    Log::Info("[SaveLoad] The cloud holds a copy from elsewhere; uploads wait for the next synchronisation");
    _cloudCopySeen = false;
}

void SaveLoadCoordinator::OnSaveUploaded() {
    _isCloudSaving = false;
    // Saves made during the upload go through Save once more, which uploads the newest record or,
    // if the interval is not over, marks it as pending again.
    if (std::exchange(_isCloudSavePending, false))
        Save(false);
    else
        RunSaveCallbacks();
}

void SaveLoadCoordinator::RunSaveCallbacks() {
    // The list is emptied first, so a callback that saves again adds to a new list and not to the
    // one being walked.
    for (const Action& callback : std::exchange(_pendingSaveCallbacks, {})) Guarded(callback);
}

void SaveLoadCoordinator::UpdateSaveMetadata() {
    SaveMetadata& metadata = _gameDataService.GetData().Metadata;
    if (_platformAuthService.IsAuthenticated()) metadata.OwnerId = _platformAuthService.GetUserId();
    // Stops at the largest value; a counter that wrapped round would make the newest save look
    // like the oldest.
    metadata.SaveVersion = SaturatingAdd(metadata.SaveVersion, 1);
    metadata.LastSavedTimeMs = DateTime::UtcNow().UnixMilliseconds();
    metadata.Playtime = SaturatingAdd(metadata.Playtime, _playtimeService.SamplePlaytimeDeltaSeconds());
    // Comes last, because the hash covers the fields set above and the previous id.
    metadata.SaveId = NewSaveId(_gameDataService.GetData());
}

void SaveLoadCoordinator::WriteLocally() {
    if (!_skipSaveInDevBuild) _localSaveLoadService.Save(_gameDataService.GetData());
}

void SaveLoadCoordinator::Upload(const GameDataDto& record, CloudSaveLoadService::ReplaceCheck replaces,
                                 std::function<void(bool success)> onAnswer) {
    if (_skipSaveInDevBuild) return onAnswer(false);
    // The metadata is copied now, as the game may save during the upload: if version 7 is sent and
    // the record moves on to 8, the base must become 7.
    const auto onUploaded = [this, onAnswer, number = _recordNumber, uploaded = record.Metadata](bool success) {
        if (success && number == _recordNumber) MarkSynchronized(uploaded);
        onAnswer(success);
    };
    _cloudSaveLoadService.SaveOver(record, std::move(replaces), WhileAlive(onUploaded));
}

void SaveLoadCoordinator::MarkSynchronized(const SaveMetadata& uploaded) {
    if (!MoveBaseOn(_gameDataService.GetData().Metadata, uploaded)) return;
    // What the game has changed since its last save is not saved yet, so only the stored copy's metadata moves on.
    std::optional<GameDataDto> stored = _localSaveLoadService.Load();
    // The stored copy is checked on its own and rewritten only if its base has moved.
    if (!_skipSaveInDevBuild && stored && MoveBaseOn(stored->Metadata, uploaded)) _localSaveLoadService.Save(*stored);
}

bool SaveLoadCoordinator::MoveBaseOn(SaveMetadata& metadata, const SaveMetadata& uploaded) {
    // The base only moves forward: with 7 uploaded, a base of 5 becomes 7 and a base of 9 stays.
    // At equal versions the id decides, since two devices can reach the same count.
    const bool behind = metadata.BaseVersion < uploaded.SaveVersion ||
                        (metadata.BaseVersion == uploaded.SaveVersion && metadata.BaseId != uploaded.SaveId);
    if (!behind) return false;
    metadata.BaseVersion = uploaded.SaveVersion;
    metadata.BaseId = uploaded.SaveId;
    return true;
}

bool SaveLoadCoordinator::IsUploadDue() const {
    // Due if nothing was uploaded since the last reset, or once the full interval has passed;
    // exactly one interval is enough.
    return !_lastCloudSaveTime || Time::RealNow() - *_lastCloudSaveTime >= _cloudSaveInterval;
}

}  // namespace game
