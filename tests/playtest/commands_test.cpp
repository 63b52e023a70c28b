/*
 * Checks the text commands a player accepts: which key names are taken, what a refusal says, and
 * what help lists. Try is used where a refusal is expected, since its answer carries ok and error.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace {

using support::Json;
using support::LocalPlayer;
using testing::AllOf;
using testing::HasSubstr;

TEST(PlaytestCommands, PressOnlyKeysThatTheGameReadsWrittenInAnyCase) {
    LocalPlayer player;
    player.ReachMenu();
    // An unknown name, a known name with a word too many, and the raw escape character instead of
    // its name. The refusal has to list the names that would have worked.
    for (const char* name : {"nosuchkey", "escape now", "\x1b"}) {
        const Json answer = player.Try(fmt::format("key {}", name));
        EXPECT_EQ(answer["ok"], false) << name;
        EXPECT_THAT(answer.value("error", ""), AllOf(HasSubstr("escape"), HasSubstr("space"), HasSubstr("left shift")))
            << name;
    }
    EXPECT_EQ(player.Try("key")["ok"], false);
    EXPECT_TRUE(player.State()["popups"].empty()) << "a refused key pressed nothing";

    // The same key, now accepted, opens the exit popup, which proves that the empty list above was
    // no accident.
    EXPECT_EQ(player.Try("key Escape")["ok"], true);
    player.Wait(0.25);
    EXPECT_EQ(player.State()["popups"], Json{"ConfirmExitPopup"});
}

TEST(PlaytestCommands, HelpListsEachCommandWithItsWords) {
    LocalPlayer player;
    const Json commands = player.Do("help")["commands"];
    for (const char* name : {"frames", "wait",   "tap",  "press",      "release",  "click",    "drag",
                             "key",    "type",   "help", "background", "services", "ui",       "state",
                             "record", "events", "shot", "option",     "load",     "autoplay", "monkey"})
        EXPECT_TRUE(commands.contains(name)) << name;
    EXPECT_EQ(commands["tap"], "X Y");
    EXPECT_EQ(commands["release"], "");
    EXPECT_THAT(commands["load"].get<std::string>(), AllOf(HasSubstr("tower N"), HasSubstr("challenge ID")));
    EXPECT_EQ(player.Try("help me")["ok"], false);
}

}  // namespace
