#include "platform/desktop/storage/set_aside_folder.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <system_error>

#include "engine/core/log.h"
#include "platform/desktop/storage/disk.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// FNV-1a: stable from one build to the next, which std::hash is not.
std::uint64_t Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037u;
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211u;
    return hash;
}

// A name that cannot lead out of the folder, whatever the source is called.
std::string Suffix(std::string_view source, std::string_view bytes) {
    std::string name;
    for (const unsigned char c : source) name += std::isalnum(c) || c == '.' || c == '_' || c == '-' ? char(c) : '_';
    return fmt::format(".{}.{:016x}", name, Fingerprint(bytes));
}

// The copies by number, oldest first: file times are too coarse to order copies made in one moment.
std::map<long, std::string> Copies(const fs::path& folder) {
    std::map<long, std::string> copies;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        const std::string name = entry.path().filename().string();
        long number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (error == std::errc() && end != name.data() && *end == '.') copies.emplace(number, name);
    }
    return copies;
}

}  // namespace

ISetAside::Kept SetAsideFolder::Keep(std::string_view source, std::string_view bytes) {
    const std::string suffix = Suffix(source, bytes);
    std::map<long, std::string> copies = Copies(_folder);
    for (const auto& [number, name] : copies)
        if (name.ends_with(suffix)) return {true, false, name};
    const long next = copies.empty() ? 1 : copies.rbegin()->first + 1;
    const std::string name = std::to_string(next) + suffix;
    try {
        _disk.Replace(_folder / name, bytes.substr(0, kMostBytes), Disk::Durability::Cached);
        copies.emplace(next, name);
        while (copies.size() > kMostCopies) _disk.Remove(_folder / copies.extract(copies.begin()).mapped());
    } catch (const std::system_error& error) {
        engine::Log::Error("[SetAside] {} is not kept: {}", name, error.what());
        return {false, true, name};
    }
    return {true, true, bytes.size() > kMostBytes ? fmt::format("{} (its first {} bytes)", name, kMostBytes) : name};
}

}  // namespace platform
