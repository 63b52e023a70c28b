/*
 * Makes up to RetryAttempts + 1 attempts to get an id from a provider that answers by callback.
 * Each attempt clears the shared _result, asks the provider, then polls _result once a frame until
 * an answer, the timeout or a cancellation. Failures are gathered into one logged message, and
 * Completed is raised with the final result before the awaiting caller gets it.
 */
#include "app/identity/application_identity.h"

#include <algorithm>

#include "app/identity/timing.h"
#include "platform/app_id_provider.h"

namespace app {

using namespace engine;

namespace {

std::string Prefixed(const std::string& text) {
    return "[ApplicationIdentity]: " + text;
}

void Note(const std::string& text) {
    Log::Write(ELogLevel::Info, Prefixed(text));
}

}  // namespace

void ApplicationIdentity::PrintVersion() {
    Note(fmt::format("v.{0}", Version));
}

TaskOf<ApplicationIdentity::IdResult> ApplicationIdentity::RequestAsync(Options options) {
    const IdResult result = co_await RetrieveAsync(options);
    Completed.RaiseGuarded(result);
    co_return result;
}

TaskOf<ApplicationIdentity::IdResult> ApplicationIdentity::RetrieveAsync(Options options) {
    // A negative RetryAttempts counts as 0, so there is at least one attempt: 1 gives 2 attempts,
    // -3 gives 1.
    const int attempts = std::max(0, options.RetryAttempts) + 1;
    std::string failures;
    for (int n = 1; n <= attempts; ++n) {
        const IdResult result = co_await Attempt(options.Token, options.Timeout);
        if (result.IsSuccess) {
            Note(result.Result);
            co_return result;
        }
        failures += fmt::format("\n({}) {}", n, result.Message);
        if (n < attempts) co_await RealSeconds(ToSeconds(options.RetryInterval));
    }
    const std::string summary =
        fmt::format("Failed to request application identity after {0} attempts:\n{1}", attempts, failures);
    Note(summary);
    const IdResult failure{"", false, Prefixed(summary)};
    co_return failure;
}

TaskOf<ApplicationIdentity::IdResult> ApplicationIdentity::Attempt(CancellationToken token, TimeSpan timeout) {
    // The number tells this attempt from a later one that shares _result; a newer number ends this
    // wait at its next poll.
    const int number = ++_attemptNumber;
    AskProvider();

    const std::function<bool()> isWaiting = [this, number] { return number == _attemptNumber && !HasAnswer(); };
    const WaitOutcome outcome = co_await WaitWhileOrTimeout(isWaiting, timeout, token);

    const IdResult cancelled{"", false, "Operation cancelled"};
    if (number != _attemptNumber) co_return cancelled;  // by a newer request, whose answer must stay untouched
    if (outcome.timedOut)
        OnFail(fmt::format("Timeout ({0}s)", ToSeconds(timeout)));
    else if (outcome.cancelled)
        _result = cancelled;
    co_return _result;
}

void ApplicationIdentity::AskProvider() {
    // Cleared before the call and not after it, so that an answer given during the call is kept
    // for the first poll.
    _result = {};
    try {
        _provider.GetAppId(
            WhileAlive([this](const std::string& id) {
                // An empty id leaves HasAnswer false, so the attempt goes on waiting until its
                // timeout.
                _result = {id, true, ""};
            }),
            WhileAlive([this](const std::optional<std::string>& reason) { OnFail(reason.value_or("Null")); }));
    } catch (const std::exception& exception) {
        OnFail(fmt::format("Unexpected exception: {0}", exception.what()));
    }
}

}  // namespace app
