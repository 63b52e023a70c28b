/*
 * Fills a set with words from text assets and looks up whole nicknames in it. Entries and
 * nicknames pass through the same decoding and trimming, so the two compare code point by code
 * point.
 */
#include "game/ui/popups/profanity_filter.h"

#include "engine/core/log.h"
#include "engine/scene/assets.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/unicode.h"
#include "game/data/prelude.h"

namespace game {

void ProfanityFilter::LoadProfanityList(const std::string& name) {
    if (Assets::FindFile(name + ".txt")) return AddWords(Assets::LoadText(name));
    Log::Error("Не вдалося завантажити файл: {}. Перевірте, чи файл знаходиться в папці Resources.", name);
}

void ProfanityFilter::AddWords(std::string_view list) {
    for (;;) {
        const size_t end = list.find_first_of("\n,");
        // For "ab, cd" this stores "ab" and then "cd". At the last entry end is npos, and substr
        // takes the rest.
        _profanityWordList.emplace(Trim(DecodeUtf8(list.substr(0, end))));
        if (end == std::string_view::npos) return;
        list.remove_prefix(end + 1);
    }
}

bool ProfanityFilter::CheckForProfanity(std::string_view nickname) const {
    // Tried as typed, in lower and in upper case: an entry "abc" also bars "aBc".
    const std::u32string word(Trim(DecodeUtf8(nickname)));
    return !_profanityWordList.contains(word) && !_profanityWordList.contains(ToLower(word)) &&
           !_profanityWordList.contains(ToUpper(word));
}

}  // namespace game
