/*
 * Records what the local services are asked to do and hands each entry to the listeners. Entries
 * for the sinks that stand for remote services are first appended to the events file, one line of
 * JSON each; the others are not written. A write that fails with a system error is logged and does
 * not keep the entry from the listeners.
 */
#include "platform/desktop/services/service_journal.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/names.h"
#include "engine/core/time.h"
#include "platform/desktop/storage/disk.h"

namespace platform {

using namespace engine;

namespace {

bool LeavesTheDevice(ESink sink) {
    return sink == ESink::Analytics || sink == ESink::Consent || sink == ESink::Social || sink == ESink::Attribution;
}

std::string SinkName(ESink sink) {
    std::string name(EnumName(sink));
    name.front() = static_cast<char>(std::tolower(name.front()));
    return name;
}

}  // namespace

Json JournalEntry::ToJson() const {
    Json values = Json::object();
    for (const EventParam& param : params)
        std::visit([&](const auto& value) { values[param.key] = value; }, param.value);
    return {{"sink", SinkName(sink)}, {"name", name}, {"params", std::move(values)}};
}

ServiceJournal::ServiceJournal(Disk& disk, const std::filesystem::path& folder)
    : _disk(disk), _file(folder / "events.jsonl") {}

void ServiceJournal::Record(ESink sink, std::string_view name, EventParams params) {
    const JournalEntry entry{sink, std::string(name), std::move(params)};
    if (LeavesTheDevice(sink)) Write(entry);
    if (Time::Frame() == 0) _beforeFirstFrame.push_back(entry);
    OnRecorded.Raise(entry);
}

void ServiceJournal::Write(const JournalEntry& entry) {
    Json line = entry.ToJson();
    line["time"] = Time::WallClock().ToString();
    try {
        // Invalid UTF-8 is replaced, since dump would otherwise throw an exception that the catch
        // below does not cover.
        Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
        _failing = false;
    } catch (const std::system_error& error) {
        // Logs once for a run of failures; the next write that succeeds arms the message again.
        if (!std::exchange(_failing, true)) Log::Error("[ServiceJournal] Events are being lost: {}", error.what());
    }
}

void ServiceJournal::Append(const std::string& line) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(_file, missing);
    // With 524,200 bytes in the file, a line of 100 would pass the limit of 524,288, so the file
    // is moved first and the line starts a new one. A file that is not there yet has no size to
    // test.
    if (!missing && size + line.size() > kMaxFileBytes) _disk.Move(_file, _file.string() + ".1");
    _disk.Append(_file, line);
}

}  // namespace platform
