#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/asset_node.h"
#include "platform/event_params.h"

namespace platform {

class Disk;

enum class ESink { Analytics, Consent, Social, Attribution, Achievement, Notification, Url };

struct JournalEntry {
    ESink sink;
    std::string name;
    EventParams params;

    // {sink, name, params}, the parameters in their order.
    engine::Json ToJson() const;
};

// Everything that the local services were asked to do. What a real service would have sent to its servers is also
// written to events.jsonl; when that is full it becomes events.jsonl.1.
class ServiceJournal {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;

    ServiceJournal(Disk& disk, const std::filesystem::path& folder);

    void Record(ESink sink, std::string_view name, EventParams params = {});

    engine::Event<const JournalEntry&> OnRecorded;
    // What was recorded while the game was put together, before anyone could listen.
    const std::vector<JournalEntry>& BeforeFirstFrame() const { return _beforeFirstFrame; }

private:
    void Write(const JournalEntry& entry);
    void Append(const std::string& line);

    Disk& _disk;
    std::filesystem::path _file;
    std::vector<JournalEntry> _beforeFirstFrame;
    bool _failing = false;
};

}  // namespace platform
