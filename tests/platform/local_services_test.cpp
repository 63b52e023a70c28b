/*
 * Checks the local services for sign-in, saved games, achievements, ads, remote values, consent,
 * notifications, links and the event file. A test usually sets the conditions with Configure,
 * makes a request with a callback, and lets AwaitAnswers or further frames bring the answer before
 * it reads what the callback stored. The services share one context, so a second object built over
 * that context plays the next start of the game and finds what the first one left. Time is moved
 * by hand, with SkipRealTime where no frames should run and RunSeconds where they should.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/core/time.h"
#include "support/services_test.h"
#include "support/web_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using support::RunFrames;
using support::RunSeconds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(ServiceSettings, NameTheFileTheMemberAndWhatWasExpected) {
    // Messages are matched as substrings, so a case spells out just the part that it is about: the
    // file, the path to the member or the expected form. An array entry is named by its index from
    // zero, so the faulty "write" after "open" is cloud.fail[1].
    const struct {
        const char *json, *message;
    } cases[] = {
        {R"({"online": 1})", "services.json: online: expected true or false"},
        {R"({"latency": -1})", "latency: expected a number of seconds"},
        {R"({"account": {"signIn": "yes"}})", R"(account.signIn: expected one of "auto" "manual" "fail")"},
        {R"({"account": {"id": ""}})", "account.id: expected a text that is not empty"},
        {R"({"cloud": {"fail": ["open", "write"]}})", "cloud.fail[1]: expected one of"},
        {R"({"ads": {"rewraded": "fill"}})", "ads.rewraded: expected a member named one of"},
        {R"({"remoteConfig": []})", "remoteConfig: expected an object or null"},
        {R"({"online": )", "services.json: expected a JSON object"},
        {"[]", "services.json: expected an object"},
    };
    const support::TemporaryFolder folder;
    for (const auto& c : cases) {
        folder.Write("services.json", c.json);
        EXPECT_THAT([&] { ServiceSettings::Load(Disk(), folder.Path() / "services.json"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(c.message)));
    }
}

TEST(ServiceSettings, MergeWholeOrNotAtAll) {
    ServiceSettings settings;
    settings.Merge(R"({"account": {"id": "anna"}})");
    // A merge touches just the members it names, so the id from the first text stays beside the
    // name from the second.
    settings.Merge(R"({"account": {"name": "Anna"}})");
    // The id is valid and stands before the faulty member. That "anna" survives shows that nothing
    // is applied until the whole text has been accepted.
    EXPECT_ANY_THROW(settings.Merge(R"({"account": {"id": "bert"}, "online": "no"})"));
    EXPECT_EQ(settings.account.id, "anna");
    EXPECT_EQ(settings.account.name, "Anna");
}

class GameServices : public support::ServicesTest {
protected:
    bool SignIn(LocalGameServices& device, bool manually = true) {
        std::optional<SignInStatus> status;
        // The callback writes to a local variable by reference, so the answer has to be awaited
        // before this method returns.
        const auto done = [&](SignInStatus answer) { status = answer; };
        manually ? device.SignInManually(done) : device.SignInSilently(done);
        // This checks that the optional is still empty, not that the sign-in failed. An answer
        // given from inside the request would break it.
        EXPECT_FALSE(status) << "the answer comes later";
        AwaitAnswers();
        // value() throws if no answer came, so a lost callback fails the test instead of passing
        // for a refused sign-in.
        EXPECT_EQ(status.value() == SignInStatus::Success, device.IsSignedIn());
        return device.IsSignedIn();
    }
    // Gives nullopt when the service refuses to open the game. A new name is no refusal: it opens
    // as an empty game.
    std::optional<SavedGame> Open(const std::string& name) {
        std::optional<SavedGame> opened;
        games.OpenSavedGame(name, [&](std::optional<SavedGame> game) { opened = game; });
        AwaitAnswers();
        return opened;
    }
    // Takes the game as it was when opened, since the service compares that with what has been
    // committed in the meantime. The parameter is a copy, so the caller's object keeps its own
    // description.
    bool Commit(SavedGame game, const std::string& bytes) {
        std::optional<bool> committed;
        game.description = "Level 3";
        games.CommitSavedGame(game, bytes, [&](bool success) { committed = success; });
        AwaitAnswers();
        return committed.value();
    }
    bool Commit(const std::string& name, const std::string& bytes) {
        // If the opening is refused, the commit is still tried with the bare name, so that the
        // refusal under test comes from the commit itself.
        return Commit(Open(name).value_or(SavedGame{name}), bytes);
    }
    std::optional<std::string> Load(const std::string& name) {
        std::optional<std::string> bytes;
        games.OpenSavedGame(name, [&](std::optional<SavedGame> game) {
            // The read is requested from inside the answer to the opening, and the one
            // AwaitAnswers below covers both steps. If either fails, the result stays nullopt,
            // which differs from the empty text of a new game.
            if (game) games.ReadSavedGame(*game, [&](std::optional<std::string> read) { bytes = read; });
        });
        AwaitAnswers();
        return bytes;
    }

    LocalGameServices& games = services.gameServices;
};

TEST_F(GameServices, RememberAManualSignIn) {
    // A silent sign-in succeeds only after a manual one has been remembered. The object for the
    // next start then signs in silently at its first attempt.
    EXPECT_FALSE(SignIn(games, false));
    EXPECT_TRUE(SignIn(games));
    LocalGameServices nextStart(services.context);
    EXPECT_TRUE(SignIn(nextStart, false));
    Configure(R"({"online": false})");
    EXPECT_FALSE(SignIn(games));
}

TEST_F(GameServices, KeepSavedGamesPerAccountAndFailAsTold) {
    EXPECT_FALSE(Commit("slot", "signed out"));
    SignIn(games);
    EXPECT_EQ(Load("slot"), "");
    EXPECT_TRUE(Commit("slot", "first"));
    // The account's id is a folder of its own below the cloud folder, here "local".
    EXPECT_EQ(dataFolder.Read("cloud/local/slot"), "first");

    Configure(R"({"cloud": {"fail": ["commit"]}})");
    EXPECT_FALSE(Commit("slot", "second"));
    // The refused commit left the earlier bytes in place.
    EXPECT_EQ(Load("slot"), "first");
    // The second case lets the opening succeed and fails at the read. The third empties the list
    // of faults, so that being offline is the only cause left.
    for (const char* fault : {R"({"cloud": {"fail": ["open"]}})", R"({"cloud": {"fail": ["read"]}})",
                              R"({"cloud": {"fail": []}, "online": false})"}) {
        Configure(fault);
        EXPECT_EQ(Load("slot"), std::nullopt) << fault;
    }

    Configure(R"({"online": true, "account": {"id": "other"}})");
    SignIn(games);
    // The same name under another account is a new, empty game. Deleting it below must not touch
    // the file of the first account.
    EXPECT_EQ(Load("slot"), "");
    Commit("slot", "other's");
    games.DeleteSavedGame({"slot"});
    EXPECT_EQ(Load("slot"), "");
    EXPECT_EQ(dataFolder.Read("cloud/local/slot"), "first");
}

// Two devices opened the same saved game: the one that commits second has not read what the first committed.
TEST_F(GameServices, RefuseACommitWhenAnotherCameBetweenItAndItsOpening) {
    SignIn(games);
    // Both are opened before either commits, so both stand for the same earlier state and only one
    // of them can still be current afterwards.
    const SavedGame first = Open("slot").value();
    const SavedGame second = Open("slot").value();
    EXPECT_TRUE(Commit(first, "this device's"));
    EXPECT_FALSE(Commit(second, "the other's"));
    EXPECT_EQ(Load("slot"), "this device's");
    // This overload opens the game again, so it starts from what the first device committed and is
    // accepted.
    EXPECT_TRUE(Commit("slot", "read first"));
}

TEST_F(GameServices, NeverLeaveTheCloudFolder) {
    // The account's id is itself a path upwards, so it needs the same treatment as the names of
    // the games. The cloud folder lies two levels below "a", which leaves room to notice a file
    // that climbed out.
    Configure(R"({"account": {"id": ".."}, "cloud": {"folder": "a/b/cloud"}})");
    SignIn(games);
    // Relative, absolute and hidden names. "%2E." would fall together with an escaped ".." if the
    // percent sign were not escaped as well, and the last name could clash with a file for the
    // achievements.
    const std::vector<std::string> names = {"../x", "..", (dataFolder.Path() / "a/x").string(), "%2E.",
                                            ".achievements.json"};
    // All names are committed before any is loaded, so two that shared a file would show up as
    // wrong bytes.
    for (const std::string& name : names) EXPECT_TRUE(Commit(name, name));
    for (const std::string& name : names) EXPECT_EQ(Load(name), name);
    // Each regular file has to lie exactly at cloud/account/file: its parent's parent must be the
    // cloud folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path() / "a"))
        EXPECT_TRUE(entry.is_directory() || entry.path().parent_path().parent_path().filename() == "cloud") << entry;
}

TEST_F(GameServices, OnlyMoveAchievementsForward) {
    games.SetCatalogue([] { return std::vector<AchievementDefinition>{{"jumps", "", 10}, {"gems", "", 5}, {"win"}}; });
    SignIn(games);
    // Progress is a minimum: 7 followed by 3 stays at 7. Reaching 5 of 5 unlocks "gems", while
    // "win" has no steps and is unlocked directly, with its count still at 0.
    games.SetAchievementStepsAtLeast("jumps", 7, {});
    games.SetAchievementStepsAtLeast("jumps", 3, {});
    games.SetAchievementStepsAtLeast("gems", 5, {});
    games.UnlockAchievement("win", {});
    std::vector<AchievementState> states;
    games.LoadAchievements([&](std::vector<AchievementState> loaded) { states = loaded; });
    AwaitAnswers();
    using testing::FieldsAre;
    EXPECT_THAT(states,
                ElementsAre(FieldsAre("jumps", 7, false), FieldsAre("gems", 5, true), FieldsAre("win", 0, true)));
}

class Ads : public support::ServicesTest {
protected:
    Ads() {
        AdEvents& events = ads.Events(AdFormat::Rewarded);
        events.Displayed.Subscribe(&owner, Note("displayed"));
        events.DisplayFailed.Subscribe(&owner, Note("display failed"));
        events.LoadFailed.Subscribe(&owner, Note("load failed"));
        events.RevenuePaid.Subscribe(&owner, Note("revenue"));
        events.ReceivedReward.Subscribe(&owner, Note("reward"));
        events.Hidden.Subscribe(&owner, Note("hidden"));
        ads.Initialize();
    }
    std::vector<std::string> Watch(double seconds) {
        ads.Load(AdFormat::Rewarded, "unit");
        AwaitAnswers();
        // Also called after a failed load. The missing ad is then reported as a second event,
        // "display failed" after "load failed".
        ads.Show(AdFormat::Rewarded, "unit", "test");
        // Ten seconds pass without a frame and must not count as watching. Otherwise the run of
        // 2.9 seconds would earn the reward too.
        engine::Time::SkipRealTime(10);
        RunSeconds(seconds);
        ads.Close();
        AwaitAnswers();
        // Showing uses the ad up, and so does a failed attempt, so each round has to load again.
        EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
        // Hands over the events heard and leaves the list empty for the next round.
        return std::exchange(_heard, {});
    }

    LocalAds& ads = services.ads;

private:
    // Accepts any arguments, so one type fits events with different signatures. It refers to the
    // fixture's list, which therefore has to outlive the subscriptions.
    struct Noter {
        void operator()(const auto&...) const { heard.emplace_back(what); }
        std::vector<std::string>& heard;
        const char* what;
    };
    Noter Note(const char* what) { return {_heard, what}; }

    std::vector<std::string> _heard;
};

TEST_F(Ads, PayOnlyForThreeSecondsOnScreen) {
    // The limit is inclusive: 2.9 seconds pay nothing and 3 seconds pay. The reward arrives before
    // "hidden", while the revenue is reported whether or not there is a reward.
    EXPECT_THAT(Watch(2.9), ElementsAre("displayed", "revenue", "hidden"));
    EXPECT_THAT(Watch(3), ElementsAre("displayed", "revenue", "reward", "hidden"));
    Configure(R"({"ads": {"rewarded": "fail-to-show"}})");
    EXPECT_THAT(Watch(3), ElementsAre("display failed"));
    Configure(R"({"ads": {"rewarded": "no-fill"}})");
    EXPECT_THAT(Watch(3), ElementsAre("load failed", "display failed"));
}

using Services = support::ServicesTest;

TEST_F(Services, RemoteValuesCountOnceActivatedAndAreReadByType) {
    Configure(R"({"remoteConfig": {"count": 3, "text count": "4", "ratio": 0.5, "on": true, "list": {"a": [1]}}})");
    IRemoteConfig& config = services.remoteConfig;
    config.Fetch(30s, {});
    AwaitAnswers();
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Success);
    // Fetched values stay invisible until they are activated.
    EXPECT_FALSE(config.HasKey("count"));
    config.Activate({});
    AwaitAnswers();

    // Reading converts only where nothing is lost: the text "4" is read as a long and the integer
    // 3 as a double. The ratio 0.5 is refused as a long and the number 3 as a bool, and a missing
    // key throws instead of giving zero.
    EXPECT_EQ(config.GetLong("text count"), 4);
    EXPECT_EQ(config.GetDouble("count"), 3);
    EXPECT_TRUE(config.GetBool("on"));
    EXPECT_EQ(config.GetString("list"), R"({"a":[1]})");
    EXPECT_THROW(config.GetLong("ratio"), RemoteConfigError);
    EXPECT_THROW(config.GetBool("count"), RemoteConfigError);
    EXPECT_THROW(config.GetDouble("missing"), RemoteConfigError);
    // The new object has fetched nothing, so the value comes from what the first one stored on
    // activation.
    EXPECT_EQ(LocalRemoteConfig(services.context).GetDouble("ratio"), 0.5) << "still active at the next start";
}

// Each step of an exchange is answered in a frame after the one that asked, so that no answer comes from inside its
// request; without latency the steps that the answers ask for follow in that same frame, and a service that asks
// again at every answer still lets the frame end.
TEST_F(Services, AnswerTheStepsOfAnExchangeInOneFrameWhenNothingDelaysThem) {
    Configure(R"({"latency": 0, "remoteConfig": {"on": true}})");
    IRemoteConfig& config = services.remoteConfig;
    bool activated = false;
    config.SetSettings({}, [&] {
        config.SetDefaults({}, [&] { config.Fetch(30s, [&](bool) { config.Activate([&] { activated = true; }); }); });
    });
    EXPECT_FALSE(activated) << "answered from inside the request";
    // One frame carries four answers in a row: settings, defaults, fetch and activation.
    RunFrames(1);
    EXPECT_TRUE(activated);
    EXPECT_TRUE(config.GetBool("on"));

    int asked = 0;
    // Asks for itself again at each answer, so without a limit on the rounds the frame would never
    // end.
    std::function<void()> askAgain = [&] {
        ++asked;
        services.context.AnswerNextFrame(askAgain);
    };
    services.context.AnswerNextFrame(askAgain);
    RunFrames(1);
    const int inAFrame = asked;
    EXPECT_GT(inAFrame, 1);
    RunFrames(1);
    // The second frame adds exactly as many answers as the first. The limit therefore holds for
    // each frame and is not used up over time.
    EXPECT_EQ(asked, 2 * inAFrame) << "a frame gives a bounded number of rounds";

    Configure(R"({"latency": 0.5})");
    activated = false;
    config.SetSettings({}, [&] { config.Fetch(30s, [&](bool) { activated = true; }); });
    RunFrames(1);
    EXPECT_FALSE(activated) << "a delayed step waits for its time";
    // 0.6 seconds suffice for the settings and the fetch together, so the half second is not
    // charged for both. Two full delays would need 1.0.
    RunSeconds(0.6);
    EXPECT_TRUE(activated);
}

TEST_F(Services, TheConsentFormStoresItsAnswer) {
    LocalConsent& consent = services.consent;
    std::vector<bool> failed;
    const auto note = [&](std::optional<FormError> error) { failed.push_back(error.has_value()); };
    // No form has been loaded yet, so this reports an error, the single true in the list checked
    // at the end.
    consent.ShowForm(note);
    consent.UpdateConsentInfo(note);
    AwaitAnswers();
    EXPECT_EQ(consent.Status(), ConsentStatus::Required);
    for (const bool accept : {true, false}) {
        // A form has to be loaded anew for each showing. It is shown from the answer to the load,
        // and its own callback runs once Answer has been given.
        consent.LoadForm([&](std::optional<FormError>) { consent.ShowForm(note); });
        AwaitAnswers();
        consent.Answer(accept);
        AwaitAnswers();
        // Refusing also counts as obtained: the status tells that a choice was made, and the
        // stored purposes tell which.
        EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
        EXPECT_EQ(SignalsFromPurposes(preferences.GetString(kPurposeConsentsKey)), ConsentSignals::All(accept));
    }
    EXPECT_THAT(failed, ElementsAre(true, false, false, false));
}

// A device whose locale a test may choose.
class Traveller final : public IDevice {
public:
    bool IsInternetReachable() const override { return true; }
    std::string Locale() const override { return locale; }
    bool OpenUrl(std::string_view) override { return false; }
    float ScreenDpi() const override { return 0; }
    void KeepScreenAwake() override {}

    std::string locale;
};

TEST_F(Services, ThePublishersPlaceIsTakenWhereNoAddressIsSet) {
    Traveller device;
    LocalPublisher publisher(services.context, device, services.http);
    // A request on the web takes real time.
    const auto get = [&](std::string_view url) {
        const std::unique_ptr<IHttpRequest> request = publisher.Get(std::string(url), 7s);
        AwaitAnswers();
        // Waits up to about 5 seconds of real time, less than the 7 seconds allowed to the
        // request.
        for (int tries = 0; tries < 500 && !request->IsDone(); ++tries) {
            std::this_thread::sleep_for(10ms);
            RunFrames(1);
        }
        EXPECT_TRUE(request->IsDone()) << url;
        return request->Response();
    };
    // The country is the region of the locale, so "zh-Hant-TW" gives TW and not the script. "de"
    // has no region and therefore gets a failure with an empty body.
    const struct {
        const char *locale, *body;
    } cases[] = {{"de-DE", R"({"country_code": "DE"})"}, {"zh-Hant-TW", R"({"country_code": "TW"})"}, {"de", ""}};
    for (const auto& c : cases) {
        device.locale = c.locale;
        const HttpResponse answer = get(services.context.settings.consent.geoIpUrl);
        // The first character of an empty text is its terminating zero, so success is expected
        // just where a body is.
        EXPECT_EQ(answer.success, *c.body != 0) << c.locale;
        EXPECT_EQ(answer.body, c.body);
    }
    EXPECT_THAT(get(services.context.settings.consent.countriesUrl).body, HasSubstr("de,"));

    // The device's locale is still "de", which has no country, so FR can only come from this
    // server.
    const support::Server server(support::Answering(support::Reply("200 OK", R"({"country_code": "FR"})")));
    Configure(nlohmann::json{{"consent", {{"geoIpUrl", server.Url()}, {"countriesUrl", ""}}}}.dump());
    // An empty address does not stay empty: the local one takes its place.
    EXPECT_EQ(services.context.settings.consent.countriesUrl, kLocalCountriesUrl);
    EXPECT_EQ(get(services.context.settings.consent.geoIpUrl).body, R"({"country_code": "FR"})");
    Configure(R"({"online": false})");
    // Being offline also stops the answers that need no network.
    EXPECT_EQ(get(services.context.settings.consent.countriesUrl).error, "No connection");
}

TEST_F(Services, NotificationsSurviveARestartAndArriveOnTime) {
    const auto in = [](std::chrono::seconds wait) {
        return NotificationRequest{.fireTime = engine::DateTime::Now() + wait};
    };
    // The requests fall due at 10, 50 and 60 seconds. The next start comes at 20, when the first
    // is already past, so it is not reported as received.
    services.notifications.Schedule(in(10s), "channel");
    const int cancelled = services.notifications.Schedule(in(50s), "channel");
    const int kept = services.notifications.Schedule(in(60s), "channel");
    engine::Time::SkipRealTime(20);

    LocalNotifications nextStart(services.context);
    std::vector<int> received;
    nextStart.OnReceived().Subscribe(&owner, [&](int id) { received.push_back(id); });
    nextStart.RegisterChannel({.id = "channel"});
    nextStart.Cancel(cancelled);
    engine::Time::SkipRealTime(39);
    // At 59 seconds the one for 50 has been cancelled and the one for 60 is still to come. Two
    // seconds later, at 61, it arrives.
    nextStart.DeliverDue();
    EXPECT_THAT(received, IsEmpty());
    engine::Time::SkipRealTime(2);
    nextStart.DeliverDue();
    EXPECT_THAT(received, ElementsAre(kept));
    // Numbers go on rising across starts, so a new notification never takes the id of an earlier
    // one.
    EXPECT_GT(nextStart.Schedule(in(1s), "channel"), kept);
}

TEST_F(Services, WhatFellDueWhileTheGameWasClosedIsOnShowAtTheNextStartUntilItIsTapped) {
    const auto in = [](std::chrono::seconds wait) {
        return NotificationRequest{.title = "due", .fireTime = engine::DateTime::Now() + wait};
    };
    services.notifications.RegisterChannel({.id = "channel"});
    const int due = services.notifications.Schedule(in(10s), "channel");
    services.notifications.Schedule(in(10s), "unregistered");
    const int later = services.notifications.Schedule(in(60s), "channel");
    engine::Time::SkipRealTime(20);
    // Empties the record, so that the count below covers only what the next start shows.
    TakeSent(ESink::Notification);

    // The id given as tapped belongs to a notification that is not due until 60 seconds. It cannot
    // have opened the game, so it is ignored and the due one stays on show.
    const LocalNotifications tappedTooEarly(services.context, later);
    EXPECT_EQ(tappedTooEarly.OpeningNotification(), std::nullopt);
    EXPECT_THAT(tappedTooEarly.Displayed(), ElementsAre(due));
    EXPECT_EQ(TakeSent(ESink::Notification).size(), 1) << "the unregistered channel shows nothing";

    const LocalNotifications tapped(services.context, due);
    EXPECT_EQ(tapped.OpeningNotification(), due);
    EXPECT_THAT(tapped.Displayed(), IsEmpty());
    EXPECT_THAT(LocalNotifications(services.context, due).Displayed(), IsEmpty()) << "a tap takes it away";
}

TEST_F(Services, OnlyWebAndStoreLinksOpen) {
    for (const char* link : {"https://example.com/terms?a=1&b=2", "http://example.com", "market://details?id=a"})
        EXPECT_TRUE(services.device.OpenUrl(link));
    for (const char* link :
         {"file:///etc/passwd", "--help", "", "https://example.com --flag", "javascript:a//https://"})
        EXPECT_FALSE(services.device.OpenUrl(link));
    EXPECT_EQ(TakeSent(ESink::Url).size(), 3);
    // Each refusal reports one error, the one for the empty link included.
    EXPECT_EQ(errors.Take().size(), 5);
}

TEST_F(Services, TheDeviceNamesItsLanguageAsAPhoneDoes) {
    // The option wins over the desktop's setting. Encoding and modifier are cut off, and "C" names
    // no language. Hebrew and Indonesian take the older codes iw and in, while other languages,
    // such as hi and hu, keep theirs.
    const struct {
        const char *option, *desktop, *locale;
    } cases[] = {
        {"he-IL", "", "iw-IL"}, {"", "he_IL.UTF-8", "iw-IL"}, {"", "de_AT.UTF-8@euro", "de-AT"}, {"", "id_ID", "in-ID"},
        {"", "C", ""},          {"hi-IN", "he_IL", "hi-IN"},  {"", "hu_HU.UTF-8", "hu-HU"},
    };
    for (const auto& c : cases) {
        ::setenv("LC_ALL", c.desktop, 1);
        EXPECT_EQ(DesktopDevice(services.context, {.locale = c.option}).Locale(), c.locale) << c.option << c.desktop;
    }
}

TEST_F(Services, TheEventFileKeepsKindsAndOrderAndStaysBounded) {
    // The names are deliberately out of alphabetical order, and 2 stands beside 2.0: the file has
    // to keep both the order and the difference between whole and floating numbers.
    services.analytics.LogEvent("level", {{"z", "text"}, {"a", 2}, {"m", 2.0}});
    EXPECT_THAT(dataFolder.Read("events.jsonl"),
                HasSubstr(R"({"sink":"analytics","name":"level","params":{"z":"text","a":2,"m":2.0})"));

    // This logs at least 1.5 million bytes. file_size throws for a missing file, so the older file
    // must exist as well as keep to the limit.
    for (int i = 0; i < 300; ++i) services.analytics.LogEvent("big", {{"filler", std::string(5000, 'x')}});
    for (const char* file : {"events.jsonl", "events.jsonl.1"})
        EXPECT_LE(std::filesystem::file_size(dataFolder.Path() / file), ServiceJournal::kMaxFileBytes);
}

}  // namespace
}  // namespace platform
