/*
 * Checks the name filter, whose CheckForProfanity answers true for a name that may be used and
 * false for a refused one.
 */
#include "game/ui/popups/profanity_filter.h"

#include "support/engine_test.h"

namespace {

using Profanity = support::EngineTest;

TEST_F(Profanity, RefusesWholeWordsInAnyCase) {
    game::ProfanityFilter filter;
    filter.AddWords("darn, heck \r\nDRAT\nFooey,блин");
    for (const char* name : {"darn", "DaRn", " heck\u00A0", "drat", "Fooey", "БЛИН"})
        EXPECT_FALSE(filter.CheckForProfanity(name)) << name;
    // The mixed-case entry Fooey does not bar fooey, although darn and DRAT match across case.
    for (const char* name : {"darned", "fooey", "  ", "\xFF"}) EXPECT_TRUE(filter.CheckForProfanity(name)) << name;
}

TEST_F(Profanity, AMissingListIsLoggedAndTheOtherStillBarsBlankNames) {
    game::ProfanityFilter filter;
    filter.LoadProfanityList("no such list");
    filter.LoadProfanityList("bad words ru");
    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_FALSE(filter.CheckForProfanity("  "));
}

}  // namespace
