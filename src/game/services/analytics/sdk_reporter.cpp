/*
 * Reads the bundled list of libraries, logs it and returns its entries, at most once for each game
 * version. The version is stored last, so a malformed report that throws leaves it unmarked and
 * the next call tries again.
 */
#include "game/services/analytics/sdk_reporter.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/application.h"
#include "engine/scene/assets.h"
#include "game/data/prelude.h"
#include "platform/preferences.h"

namespace game {

namespace {

constexpr std::string_view kReportFile = "SdkReport-Android.txt";
constexpr std::string_view kReportedVersionKey = "sdk_report_version";

std::vector<std::string> Entries(const std::string& sdkDetails) {
    std::istringstream details(sdkDetails);
    std::vector<std::string> entries;
    // Empty pieces are dropped, so "a;;b;" gives just "a" and "b".
    for (std::string entry; std::getline(details, entry, ';');)
        if (!entry.empty()) entries.push_back(entry);
    return entries;
}

}  // namespace

std::vector<std::string> SdkReporter::ReportSdks(platform::IPreferences& preferences) {
    if (preferences.GetString(kReportedVersionKey) == Application::VersionText()) return {};
    // Returns without storing the version, so the next call looks for the file again.
    if (!Assets::FindFile(kReportFile)) return {};
    std::vector<std::string> entries = Entries(FromJson(Assets::ReadFile(kReportFile)));
    for (const std::string& entry : entries) Log::Info("[SdkReporter] Built with {}", entry);
    preferences.SetString(kReportedVersionKey, Application::VersionText());
    return entries;
}

std::string SdkReporter::FromJson(const std::string& report) {
    // Throws when the text is not JSON, the key is missing or its value is not a string.
    return Json::parse(report).at("sdkDetails");
}

std::string SdkReporter::ToJson(const std::string& sdkDetails) {
    return Json{{"sdkDetails", sdkDetails}}.dump(4);
}

}  // namespace game
