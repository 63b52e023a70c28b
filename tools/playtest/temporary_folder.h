#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace playtest {

// A new folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::string& name, std::string_view text) const;
    std::string Read(const std::string& name) const;  // empty when there is no such file

private:
    std::filesystem::path _path;
};

}  // namespace playtest
