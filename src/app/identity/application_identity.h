#pragma once

#include <chrono>
#include <string>

#include "app/identity/operation_result.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"

namespace platform {
class IAppIdProvider;
}

namespace app {

// Asks the publisher's provider for this installation's id, with a time limit and retries. It never throws.
class ApplicationIdentity : public engine::Owner {
public:
    using IdResult = OperationResultOf<std::string>;

    struct Options {
        engine::TimeSpan Timeout = std::chrono::seconds(5);  // of one attempt
        engine::CancellationToken Token;
        engine::TimeSpan RetryInterval = std::chrono::seconds(5);
        int RetryAttempts = 1;  // after the first attempt
    };

    static constexpr const char* Version = "1.5.1";
    static void PrintVersion();

    explicit ApplicationIdentity(platform::IAppIdProvider& provider) : _provider(provider) {}

    engine::Event<const IdResult&> Completed;

    engine::TaskOf<IdResult> RequestAsync() { return RequestAsync(Options{}); }
    engine::TaskOf<IdResult> RequestAsync(Options options);

private:
    engine::TaskOf<IdResult> RetrieveAsync(Options options);
    engine::TaskOf<IdResult> Attempt(engine::CancellationToken token, engine::TimeSpan timeout);
    void AskProvider();
    void OnFail(std::string reason) { _result = {"", false, std::move(reason)}; }
    bool HasAnswer() const { return !_result.Result.empty() || !_result.Message.empty(); }

    platform::IAppIdProvider& _provider;
    IdResult _result;  // the latest answer; one that comes late counts for the attempt that is waiting then
    int _attemptNumber = 0;
};

}  // namespace app
