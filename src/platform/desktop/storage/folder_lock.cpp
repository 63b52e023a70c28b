/*
 * Creates the folder if needed, opens it and takes an exclusive flock on the descriptor, which
 * lasts as long as the object keeps it open.
 */
#include "platform/desktop/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace platform {

namespace {

const std::filesystem::path& Created(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot create " + folder.string());
    return folder;
}

}  // namespace

// The folder must exist before the descriptor member opens it, so Created runs inside the
// initializer.
FolderLock::FolderLock(const std::filesystem::path& folder, WhenTaken whenTaken)
    : _folder(Created(folder), O_RDONLY | O_DIRECTORY) {
    if (::flock(_folder.Get(), whenTaken == WhenTaken::Wait ? LOCK_EX : LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    // Only the non-blocking request of Refuse ends this way.
    if (error == EWOULDBLOCK) throw std::runtime_error(folder.string() + " is in use by another running game");
    throw std::system_error(error, std::generic_category(), "cannot lock " + folder.string());
}

}  // namespace platform
