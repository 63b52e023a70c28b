/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes whole
 * files in it by relative name, and deletes it when the object goes.
 */
#include "playtest/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace playtest {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "upright-XXXXXX";
    // mkdtemp fills in the X's within this buffer, so _path can be set only afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::Write(const std::string& name, std::string_view text) const {
    std::filesystem::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << text;
}

std::string TemporaryFolder::Read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace playtest
