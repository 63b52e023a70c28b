#pragma once

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An open file that closes itself.
class FileDescriptor {
public:
    // Throws std::system_error.
    FileDescriptor(const std::filesystem::path& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

// Whole-file operations that survive a crash or a full disk. Each throws std::system_error when it fails.
//
// A fork of the process (the bot looks ahead in one) shares the player's files but not his future, so it writes
// nothing.
class Disk {
public:
    enum class Durability {
        Synced,  // on the medium when the call returns
        Cached,  // survives the death of the process, not a power cut
    };

    Disk();
    virtual ~Disk() = default;

    // Nothing when the file does not exist.
    std::optional<std::string> Read(const std::filesystem::path& path) const;
    // A reader finds the old content or the new, never a mixture. Missing folders are created.
    void Replace(const std::filesystem::path& path, std::string_view bytes, Durability durability = Durability::Synced);
    // The bytes are added whole or not at all.
    void Append(const std::filesystem::path& path, std::string_view bytes);
    void Move(const std::filesystem::path& from, const std::filesystem::path& to);
    void Remove(const std::filesystem::path& path);

protected:
    // The system calls that a failing medium answers with -1 and errno.
    virtual ssize_t WriteCall(int descriptor, std::string_view bytes);
    virtual int SyncCall(int descriptor);
    virtual int RenameCall(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    bool IsFork() const;
    void WriteAll(const FileDescriptor& file, std::string_view bytes, const std::filesystem::path& path);
    void WriteNew(const std::filesystem::path& path, std::string_view bytes, Durability durability);
    void Sync(const FileDescriptor& file, const std::filesystem::path& path);

    pid_t _owner;
};

}  // namespace platform
