#pragma once

#include <string>
#include <vector>

namespace platform {
class IPreferences;
}

namespace game {

// The list of the libraries that are built into the game, which the build writes.
class SdkReporter {
public:
    // Once for each version of the game, logs the list and gives it; otherwise nothing. Throws when it is malformed.
    static std::vector<std::string> ReportSdks(platform::IPreferences& preferences);

    // Between the list, whose entries are parted by ";", and the file that holds it.
    static std::string FromJson(const std::string& report);
    static std::string ToJson(const std::string& sdkDetails);
};

}  // namespace game
