/*
 * Keeps a copy of each journal entry in order of arrival, for tests to take out one sink at a
 * time.
 */
#include "support/services_test.h"

namespace support {

using platform::JournalEntry;

ServicesTest::ServicesTest() {
    services.context.journal.OnRecorded.Subscribe(&owner,
                                                  [this](const JournalEntry& entry) { _sent.push_back(entry); });
}

void ServicesTest::AwaitAnswers() {
    // At a latency of 0.1 this runs 0.6 seconds, and even at zero latency 0.1.
    RunSeconds(5 * (services.context.settings.latency + 0.02));
}

std::vector<JournalEntry> ServicesTest::TakeSent(platform::ESink sink) {
    std::vector<JournalEntry> taken;
    // Entries of other sinks stay, in order, for a later call.
    std::erase_if(_sent, [&](const JournalEntry& entry) {
        if (entry.sink == sink) taken.push_back(entry);
        return entry.sink == sink;
    });
    return taken;
}

}  // namespace support
