/*
 * Finds asset files in an ordered list of folders, keeps each parsed JSON document, and shares the
 * settings objects read from them. Document answers from the cache or goes through ReadFile and
 * Parse; LoadSettings and Check build on it. The state lives in one Library, whose documents must
 * stay where they are because nodes and blueprints point into them. Reset frees them, so no node
 * may be used after it.
 */
#include "engine/scene/assets.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/scene/asset_document.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/registry.h"
#include "engine/scene/template_builder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

std::vector<fs::path> FoldersBesideProgram() {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return {folder / "assets", folder / "generated"};
}

struct Library {
    std::vector<fs::path> folders = FoldersBesideProgram();
    std::vector<std::unique_ptr<AssetDocument>> parsed;  // never shrinks: templates point into it
    ByName<const AssetDocument*> documents;
    ByName<std::shared_ptr<void>> settings;  // null while it is being read
};

// Kept outside Library, because Reset replaces that whole object and this number must not start
// again.
uint64_t edition = 0;

Library& TheLibrary() {
    static Library library;
    return library;
}

const AssetDocument& Parse(std::string_view name, std::string_view text) {
    const std::string file = fmt::format("{}.json", name);
    try {
        // The last argument allows comments in the JSON. A parse error throws before the name is
        // registered, so an earlier document of that name stays in use.
        auto document = std::make_unique<AssetDocument>(file, Json::parse(text, nullptr, true, true));
        TheLibrary().documents[std::string(name)] = document.get();
        return *TheLibrary().parsed.emplace_back(std::move(document));
    } catch (const Json::exception& error) {
        // The JSON library starts its messages with a tag such as
        // "[json.exception.parse_error.101]". The text after the first space is kept, or the whole
        // message if it has no space.
        const std::string_view message = error.what();
        throw AssetError(fmt::format("{}: {}", file, message.substr(message.find(' ') + 1)));
    }
}

}  // namespace

bool Assets::Exists(std::string_view name) {
    // A name given to Provide counts even if no file has it.
    return TheLibrary().documents.contains(name) || FindFile(fmt::format("{}.json", name));
}

AssetNode Assets::Document(std::string_view name) {
    const auto known = TheLibrary().documents.find(name);
    if (known != TheLibrary().documents.end()) return known->second->Root();
    return Parse(name, ReadFile(fmt::format("{}.json", name))).Root();
}

std::string Assets::LoadText(std::string_view name) {
    return ReadFile(fmt::format("{}.txt", name));
}

std::optional<fs::path> Assets::FindFile(std::string_view nameWithEnding) {
    std::error_code ignored;
    for (const fs::path& folder : TheLibrary().folders)
        if (fs::path path = folder / nameWithEnding; fs::is_regular_file(path, ignored)) return path;
    return std::nullopt;
}

std::string Assets::ReadFile(std::string_view nameWithEnding) {
    const std::ifstream file(FindFile(nameWithEnding).value_or(""), std::ios::binary);
    // A file that is not found and one that cannot be opened both end here.
    if (!file) throw AssetError(fmt::format("{}: there is no such asset", nameWithEnding));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
    // A set, so that a name found in several folders is listed once.
    std::set<std::string> names;
    for (const fs::path& root : TheLibrary().folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.path().extension() == ending)
                names.insert(entry.path().lexically_relative(root).replace_extension());
    }
    return {names.begin(), names.end()};
}

void Assets::Check(std::string_view name) {
    const std::optional<AssetNode> type = Document(name).Find("type");
    if (!type) {
        const TemplateBuilder neverActivated(Blueprint::Load(name));
        return;
    }
    const Registry::SettingsLoader load = Registry::FindSettings(type->AsText());
    if (!load) type->Fail("unknown settings type");
    load(name);
}

void Assets::Provide(std::string_view name, std::string_view json) {
    Parse(name, json);
    // Whoever holds the old settings object keeps it; the next load makes a new one. All cached
    // blueprints are dropped below, since a template that nests this one has its old content built
    // in.
    TheLibrary().settings.erase(std::string(name));
    Blueprint::ForgetNames();
}

void Assets::AddFolder(const fs::path& folder) {
    TheLibrary().folders.insert(TheLibrary().folders.begin(), folder);
    ++edition;
}

void Assets::Reset() {
    // Cached blueprints hold nodes that point into the library's documents, so they go first. The
    // fresh Library has only the two default folders again.
    Blueprint::Reset();
    TheLibrary() = {};
    ++edition;
}

uint64_t Assets::Edition() {
    return edition;
}

std::shared_ptr<void> Assets::LoadSettings(std::string_view name, std::string_view type,
                                           std::shared_ptr<void> (*read)(const AssetNode&)) {
    const AssetNode document = Document(name);
    // Checked for cached settings too: the result is a void pointer, and this member is what ties
    // it to the type that the caller expects.
    if (document["type"].AsText() != type) document["type"].Fail(fmt::format("expected \"{}\"", type));
    // A null entry marks a load in progress. If A loads B and B loads A, the second request for A
    // finds the null and throws; B and then A erase their own entries on the way out, so a later
    // load starts afresh. Nested loads may add entries meanwhile, which leaves a std::map iterator
    // valid.
    const auto [entry, isNew] = TheLibrary().settings.try_emplace(std::string(name));
    if (!isNew && !entry->second) document.Fail("the asset refers to itself");
    try {
        if (isNew) entry->second = read(document);
    } catch (...) {
        TheLibrary().settings.erase(entry);
        throw;
    }
    return entry->second;
}

}  // namespace engine
