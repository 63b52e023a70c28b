#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/task.h"
#include "platform/desktop/services/service_journal.h"
#include "platform/desktop/services/service_settings.h"
#include "platform/desktop/storage/disk.h"
#include "platform/desktop/storage/file_preferences.h"
#include "platform/desktop/storage/folder_lock.h"
#include "platform/desktop/storage/set_aside_folder.h"

namespace platform {

// What the local services share: the data folder, held for this process alone, and the answers still to be given.
class ServiceContext {
public:
    // Throws when the folder is in use or one of its files cannot be used.
    explicit ServiceContext(const std::filesystem::path& dataFolder);

    const std::filesystem::path folder;
    Disk disk;

private:
    FolderLock _lock;  // taken before any file is read

public:
    ServiceSettings settings;
    FilePreferences preferences;
    SetAsideFolder setAside{disk, folder / "unreadable"};
    ServiceJournal journal;

    // Answers come at the start of a later frame, in the order they fall due; none comes from inside the request.
    // One that an answer asks for comes in the same frame if it is due by then.
    void AnswerAfter(double realSeconds, engine::Action answer);
    void AnswerNextFrame(engine::Action answer) { AnswerAfter(0, std::move(answer)); }
    void AnswerLater(engine::Action answer) { AnswerAfter(settings.latency, std::move(answer)); }
    void GiveDueAnswers();

    // A step of a saved game's way to or from the cloud. It is answered like any other, except that it does not wait
    // for frames that may never come: FinishTransfers ends them all when the game goes to the background or quits.
    void TransferLater(engine::Action step);
    void FinishTransfers();

    // A random id that is made on first use and then stays the same for this installation.
    std::string InstallationId(std::string_view key);

private:
    struct Answer {
        engine::Action give;
        bool isTransfer = false;
    };

    std::multimap<double, Answer> _answers;  // by real time
};

// Calls a completion action that the caller may have left out.
template <class Callback, class... Args>
void Complete(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace platform
