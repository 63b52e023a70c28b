#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/consent_sdk.h"

namespace platform {

class Disk;

// Where no address of the publisher's servers is set, the local services answer in their place at these.
inline constexpr std::string_view kLocalPublisher = "local://publisher/";
inline constexpr std::string_view kLocalGeoIpUrl = "local://publisher/mycountry";
inline constexpr std::string_view kLocalCountriesUrl = "local://publisher/cmpregions";

// How the local services behave: the hand-written services.json of the data folder.
struct ServiceSettings {
    enum class SignIn { Auto, Manual, Fail };
    enum class CloudOperation { Open, Read, Commit };
    enum class AdSupply { Fill, NoFill, FailToShow };
    enum class DependencyCheck { Pass, Fail };
    using RemoteValues = std::map<std::string, std::string, std::less<>>;

    bool online = true;
    double latency = 0.1;  // seconds of real time before a service answers
    struct {
        std::string id = "local";
        std::string name = "Local player";
        SignIn signIn = SignIn::Manual;
    } account;
    struct {
        std::string folder = "cloud";  // relative to the data folder
        std::set<CloudOperation> fail;
    } cloud;
    struct {
        AdSupply interstitial = AdSupply::Fill;
        AdSupply rewarded = AdSupply::Fill;
        AdSupply banner = AdSupply::Fill;
    } ads;
    std::optional<RemoteValues> remoteConfig;  // each value in its text form; none makes the fetch fail
    ConsentEndpoints consent{std::string(kLocalGeoIpUrl), std::string(kLocalCountriesUrl)};  // never empty
    struct {
        DependencyCheck check = DependencyCheck::Pass;  // Fail: what the analytics service needs is missing
    } analytics;

    // The defaults when there is no file. A fault is thrown as by Merge, with the file's name in front.
    static ServiceSettings Load(const Disk& disk, const std::filesystem::path& file);

    // Takes over the members that the JSON object names. Throws std::runtime_error with the member at fault and what
    // was expected, and then changes nothing.
    void Merge(std::string_view json);
};

}  // namespace platform
