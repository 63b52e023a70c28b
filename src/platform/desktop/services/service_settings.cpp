/*
 * Reads the hand-written settings and checks them strictly. Load passes the text of the file to
 * Merge, which parses it and walks the document with Member; tables of readers map each name to
 * the code that stores its value. Broken JSON, a wrong type and an unknown name all surface as
 * std::runtime_error, and Load puts the file's name in front. Values go into a copy that replaces
 * the settings only at the end, so an error leaves them as they were.
 */
#include "platform/desktop/services/service_settings.h"

#include <fmt/format.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/desktop/storage/disk.h"

namespace platform {

using nlohmann::json;

namespace {

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// A value in the document that knows its own path, for error messages.
class Member {
public:
    using Reader = std::function<void(const Member&)>;

    // Keeps a reference to the value, so the document must outlive each Member made from it.
    Member(const json& value, std::string path) : _value(value), _path(std::move(path)) {}

    const json& Value() const { return _value; }

    void Expect(bool holds, std::string_view expected) const {
        // At the top level the path is empty and the colon is left out. Deeper down a message
        // reads "latency: expected a number of seconds, 0 or more".
        if (!holds)
            throw std::runtime_error(fmt::format("{}{}expected {}", _path, _path.empty() ? "" : ": ", expected));
    }

    bool Bool() const {
        Expect(_value.is_boolean(), "true or false");
        return _value.get<bool>();
    }

    double Seconds() const {
        // The type is tested first, because asking a text for a double would throw the library's
        // own exception, which names no path.
        Expect(_value.is_number() && _value.get<double>() >= 0, "a number of seconds, 0 or more");
        return _value.get<double>();
    }

    std::string Text() const {
        Expect(_value.is_string(), "a text");
        return _value.get<std::string>();
    }

    std::string Name() const {
        Expect(!Text().empty(), "a text that is not empty");
        return Text();
    }

    template <class T>
    T OneOf(Choices<T> choices) const {
        // A value of another type is looked up as an empty word, which none of the lists below
        // holds, so it ends in the same message as a wrong word.
        return Choose(_value.is_string() ? Text() : "", choices, "one of");
    }

    // Hands each member of this object to the reader of its name.
    void Members(Choices<Reader> readers) const {
        Expect(_value.is_object(), "an object");
        for (const auto& [key, value] : _value.items()) {
            // Paths grow on the way down: signIn inside account becomes account.signIn, and
            // Elements adds an index, as in cloud.fail[0].
            const Member member(value, _path.empty() ? key : _path + "." + key);
            // Choose throws on a name that has no reader, so a misspelt setting is reported and
            // not ignored.
            member.Choose(key, readers, "a member named one of")(member);
        }
    }

    void Elements(const Reader& read) const {
        Expect(_value.is_array(), "a list");
        for (std::size_t i = 0; i < _value.size(); ++i) read(Member(_value[i], fmt::format("{}[{}]", _path, i)));
    }

private:
    template <class T>
    T Choose(std::string_view word, Choices<T> choices, std::string expected) const {
        for (const auto& [name, choice] : choices) {
            if (name == word) return choice;
            // Collects the choices passed over, so that a search without a match has listed them
            // all, as in: one of "auto" "manual" "fail".
            expected += fmt::format(" \"{}\"", name);
        }
        throw std::runtime_error(fmt::format("{}: expected {}", _path, expected));
    }

    const json& _value;
    std::string _path;
};

void ReadAccount(const Member& account, ServiceSettings& settings) {
    using enum ServiceSettings::SignIn;
    const Choices<ServiceSettings::SignIn> modes = {{"auto", Auto}, {"manual", Manual}, {"fail", Fail}};
    account.Members({
        {"id", [&](const Member& m) { settings.account.id = m.Name(); }},
        {"name", [&](const Member& m) { settings.account.name = m.Text(); }},
        {"signIn", [&](const Member& m) { settings.account.signIn = m.OneOf(modes); }},
    });
}

std::set<ServiceSettings::CloudOperation> ReadOperations(const Member& list) {
    using enum ServiceSettings::CloudOperation;
    const Choices<ServiceSettings::CloudOperation> names = {{"open", Open}, {"read", Read}, {"commit", Commit}};
    // Starts empty and replaces the earlier set as a whole, so an empty list clears all failures.
    // An operation that is named twice counts once.
    std::set<ServiceSettings::CloudOperation> operations;
    list.Elements([&](const Member& m) { operations.insert(m.OneOf(names)); });
    return operations;
}

void ReadCloud(const Member& cloud, ServiceSettings& settings) {
    cloud.Members({
        {"folder", [&](const Member& m) { settings.cloud.folder = m.Name(); }},
        {"fail", [&](const Member& m) { settings.cloud.fail = ReadOperations(m); }},
    });
}

void ReadAds(const Member& ads, ServiceSettings& settings) {
    using enum ServiceSettings::AdSupply;
    const Choices<ServiceSettings::AdSupply> supply = {
        {"fill", Fill}, {"no-fill", NoFill}, {"fail-to-show", FailToShow}};
    ads.Members({
        {"interstitial", [&](const Member& m) { settings.ads.interstitial = m.OneOf(supply); }},
        {"rewarded", [&](const Member& m) { settings.ads.rewarded = m.OneOf(supply); }},
        {"banner", [&](const Member& m) { settings.ads.banner = m.OneOf(supply); }},
    });
}

void ReadRemoteConfig(const Member& config, ServiceSettings& settings) {
    // Null drops all values at once, whereas an empty object keeps those already there, or creates
    // an empty set when there was none.
    if (config.Value().is_null()) return settings.remoteConfig.reset();
    config.Expect(config.Value().is_object(), "an object or null");
    auto& values = settings.remoteConfig ? *settings.remoteConfig : settings.remoteConfig.emplace();
    for (const auto& [key, value] : config.Value().items()) {
        // A null removes this one key. Other values are kept as text: 5 becomes "5" and true
        // becomes "true", while a string is taken directly, because dump would put quotes around
        // it.
        if (value.is_null())
            values.erase(key);
        else
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

std::string AddressOr(const Member& address, std::string_view standIn) {
    std::string text = address.Text();
    return text.empty() ? std::string(standIn) : text;
}

void ReadConsent(const Member& consent, ServiceSettings& settings) {
    consent.Members({
        {"geoIpUrl", [&](const Member& m) { settings.consent.geoIpUrl = AddressOr(m, kLocalGeoIpUrl); }},
        {"countriesUrl", [&](const Member& m) { settings.consent.countriesUrl = AddressOr(m, kLocalCountriesUrl); }},
    });
}

void ReadAnalytics(const Member& analytics, ServiceSettings& settings) {
    using enum ServiceSettings::DependencyCheck;
    const Choices<ServiceSettings::DependencyCheck> answers = {{"pass", Pass}, {"fail", Fail}};
    analytics.Members({
        {"check", [&](const Member& m) { settings.analytics.check = m.OneOf(answers); }},
    });
}

json Parse(std::string_view text) {
    try {
        return json::parse(text);
    } catch (const json::exception& error) {
        // Rethrown as the type that Load catches; the library's exceptions do not derive from
        // std::runtime_error.
        throw std::runtime_error(fmt::format("expected a JSON object ({})", error.what()));
    }
}

}  // namespace

ServiceSettings ServiceSettings::Load(const Disk& disk, const std::filesystem::path& file) {
    const std::optional<std::string> content = disk.Read(file);
    ServiceSettings settings;
    try {
        if (content) settings.Merge(*content);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
    return settings;
}

void ServiceSettings::Merge(std::string_view json) {
    const auto document = Parse(json);
    // Starting from the current values keeps each setting that the document does not name.
    ServiceSettings merged = *this;
    Member(document, "")
        .Members({
            {"online", [&](const Member& m) { merged.online = m.Bool(); }},
            {"latency", [&](const Member& m) { merged.latency = m.Seconds(); }},
            {"account", [&](const Member& m) { ReadAccount(m, merged); }},
            {"cloud", [&](const Member& m) { ReadCloud(m, merged); }},
            {"ads", [&](const Member& m) { ReadAds(m, merged); }},
            {"remoteConfig", [&](const Member& m) { ReadRemoteConfig(m, merged); }},
            {"consent", [&](const Member& m) { ReadConsent(m, merged); }},
            {"analytics", [&](const Member& m) { ReadAnalytics(m, merged); }},
        });
    *this = std::move(merged);
}

}  // namespace platform
