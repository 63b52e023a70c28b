/*
 * Reads, replaces, appends to, moves and removes files through POSIX calls and turns their
 * failures into std::system_error. Replace builds the new content in a temporary file and renames
 * it over the target, while Append writes in place and cuts the file back on failure. The public
 * methods that change files first compare the process id with the one stored at construction.
 * Writing, syncing and renaming go through virtual calls, so a subclass can stand in for the
 * system.
 */
#include "platform/desktop/storage/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* action, const fs::path& path) {
    // Saved first, because building the message allocates memory and may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + action + " " + path.string());
}

}  // namespace

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    // When a constructor throws, the destructor does not run, so close is not called on a negative
    // descriptor.
    if (_descriptor < 0) Fail("open", path);
}

FileDescriptor::~FileDescriptor() {
    ::close(_descriptor);
}

Disk::Disk() : _owner(::getpid()) {}

std::optional<std::string> Disk::Read(const fs::path& path) const {
    if (!fs::exists(path)) return std::nullopt;
    const FileDescriptor file(path, O_RDONLY);
    std::string content;
    std::array<char, 16384> chunk{};
    // Zero means the end of the file and stops the loop; -1 counts as true and reaches the errno
    // check, where an interrupted call is simply tried again.
    while (const ssize_t count = ::read(file.Get(), chunk.data(), chunk.size())) {
        if (count > 0)
            content.append(chunk.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("read", path);
    }
    return content;
}

void Disk::Replace(const fs::path& path, std::string_view bytes, Durability durability) {
    if (IsFork()) return;
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    // A rename works only within one file system, so the temporary is a neighbour of the target:
    // "a.json" is written as ".a.json.tmp".
    const fs::path temporary = folder / ("." + path.filename().string() + ".tmp");
    try {
        // With Synced the content is on the medium before the rename; the other way round, a power
        // cut could leave the new name on unfinished content.
        WriteNew(temporary, bytes, durability);
        Move(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new name is part of the folder, which has to reach the medium too.
    if (durability == Durability::Synced) Sync(FileDescriptor(folder, O_RDONLY | O_DIRECTORY), folder);
}

// On a full disk a write can stop part of the way: what it wrote is taken back, so that readers of the file find
// whole lines only.
void Disk::Append(const fs::path& path, std::string_view bytes) {
    if (IsFork()) return;
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    struct stat before {};
    if (::fstat(file.Get(), &before) != 0) Fail("append to", path);
    try {
        WriteAll(file, bytes, path);
    } catch (const std::system_error&) {
        // With 100 bytes in the file and 25 of 40 new ones written before the failure, this cuts
        // 125 back to 100.
        if (::ftruncate(file.Get(), before.st_size) != 0) Fail("take back a part written to", path);
        throw;
    }
}

void Disk::Move(const fs::path& from, const fs::path& to) {
    if (!IsFork() && RenameCall(from, to) != 0) Fail("replace", to);
}

void Disk::Remove(const fs::path& path) {
    // A file that does not exist is no error here.
    if (!IsFork()) fs::remove(path);
}

ssize_t Disk::WriteCall(int descriptor, std::string_view bytes) {
    return ::write(descriptor, bytes.data(), bytes.size());
}

int Disk::SyncCall(int descriptor) {
    return ::fsync(descriptor);
}

int Disk::RenameCall(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

bool Disk::IsFork() const {
    // A forked child inherits _owner but has a process id of its own.
    return ::getpid() != _owner;
}

void Disk::WriteAll(const FileDescriptor& file, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = WriteCall(file.Get(), bytes);
        // A write may take fewer bytes than offered: after 4 of 10 the loop goes on with the other
        // 6.
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            Fail("write", path);
    }
}

void Disk::WriteNew(const fs::path& path, std::string_view bytes, Durability durability) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    WriteAll(file, bytes, path);
    if (durability == Durability::Synced) Sync(file, path);
}

void Disk::Sync(const FileDescriptor& file, const fs::path& path) {
    if (SyncCall(file.Get()) != 0) Fail("sync", path);
}

}  // namespace platform
