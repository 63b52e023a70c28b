#pragma once

#include <string>
#include <string_view>

// Labels are set left to right as they come, so these scripts are put into the order in which they are seen.
namespace consent {

class ArabicShaper {
public:
    // Joins the letters and reverses each line. Runs of Latin letters and of digits keep their order.
    static std::string Fix(std::string_view text, bool showTashkeel = false, bool useHinduNumbers = true);
    // For a line that reads left to right: only the stretches between its Latin words are shaped.
    static std::string FixMixed(std::string_view text);
};

class TextRtlConverter {
public:
    // Every character in reverse order.
    static std::string SwitchRTL(std::string_view text);
};

}  // namespace consent
