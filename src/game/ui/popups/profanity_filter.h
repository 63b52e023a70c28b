#pragma once

#include <set>
#include <string>
#include <string_view>

namespace game {

// The words that a nickname must not be. Only the whole nickname counts, so a harmless name that holds one passes.
class ProfanityFilter {
public:
    // A text asset whose words are parted by line breaks or commas. A missing one is logged.
    void LoadProfanityList(const std::string& name);
    // An empty entry, such as the one after the last line break, bars the names that are all white space.
    void AddWords(std::string_view list);

    // True when the nickname is acceptable.
    bool CheckForProfanity(std::string_view nickname) const;

private:
    std::set<std::u32string> _profanityWordList;
};

}  // namespace game
