/*
 * Checks the retries, late answers and cancellation of ApplicationIdentity's request. The fixture
 * is itself the provider: GetAppId only stores the callbacks, and each test chooses which to call,
 * and when, while RunSeconds lets time pass.
 */
#include "app/identity/application_identity.h"

#include "platform/app_id_provider.h"
#include "support/engine_test.h"

namespace app {
namespace {

using namespace engine;
using support::RunSeconds;

class ApplicationIdentityTest : public support::EngineTest, public platform::IAppIdProvider {
protected:
    void GetAppId(std::function<void(const std::string&)> onSuccess,
                  std::function<void(const std::optional<std::string>&)> onError) override {
        successes.push_back(onSuccess);
        // Only the latest attempt's failure callback is kept, while `successes` keeps one for each
        // attempt.
        fail = onError;
    }

    Task Request(ApplicationIdentity::Options options) { result = co_await identity.RequestAsync(options); }

    ApplicationIdentity identity{*this};
    std::vector<std::function<void(const std::string&)>> successes;
    std::function<void(const std::optional<std::string>&)> fail;
    std::optional<ApplicationIdentity::IdResult> result;
};

TEST_F(ApplicationIdentityTest, GivesUpAfterItsRetryAndListsBothFailures) {
    identity.Start(Request({}));
    fail("");  // no answer at all
    // The second attempt starts between 9.9 and 10.2 seconds: the count is still 1 here, and the
    // next failure is listed as (2).
    RunSeconds(9.9);
    EXPECT_EQ(successes.size(), 1u);
    RunSeconds(0.3);
    fail(std::nullopt);
    RunSeconds(0.1);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->IsSuccess);
    EXPECT_EQ(result->Message,
              "[ApplicationIdentity]: Failed to request application identity after 2 attempts:\n"
              "\n(1) Timeout (5s)\n(2) Null");
}

TEST_F(ApplicationIdentityTest, ALateAnswerCountsForTheNextAttempt) {
    identity.Start(Request({}));
    RunSeconds(11);
    // This is the first attempt's callback, called after the second attempt is due.
    successes.front()("id-1");
    RunSeconds(0.1);
    EXPECT_EQ(result, (ApplicationIdentity::IdResult{"id-1", true, ""}));
}

TEST_F(ApplicationIdentityTest, ACancelledRequestFailsAtOnce) {
    ApplicationIdentity::Options options;
    // A negative number of retries still leaves one attempt, as the message shows.
    options.RetryAttempts = -3;
    options.Token.Cancel();
    identity.Start(Request(options));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Message.ends_with("after 1 attempts:\n\n(1) Operation cancelled"));
}

}  // namespace
}  // namespace app
