/*
 * Tests the desktop program from the outside, on a virtual X server that each Desktop test starts
 * for itself. Process runs shell commands, xdotool plays the user's mouse and keyboard, and Pixel
 * reads colours out of the file in which the server keeps its screen. One test runs the host
 * inside the test process; the others start the real program and judge it by its pixels, exit
 * status, error output and saved files. As windows and processes react in their own time, the
 * tests poll with Eventually. The frame pacer is tested apart, without a display.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "platform/desktop/desktop_host.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(FramePacer, RunsSixtyFramesASecondWhateverTheDisplayAndCatchesUpOnlySoFar) {
    for (const int picturesPerSecond : {30, 59, 60, 144}) {
        FramePacer pacer;
        int frames = 0;
        // Ten seconds of pictures must give about 600 frames: two for each picture at 30 Hz, and
        // none for many of them at 144 Hz.
        for (int i = 0; i < 10 * picturesPerSecond; ++i) frames += pacer.Advance(1.0 / picturesPerSecond).frames;
        EXPECT_NEAR(frames, 600, 1) << picturesPerSecond;
    }
    FramePacer pacer;
    // Pictures of a 60 Hz display that come slightly early or late still get one frame each, even
    // the first, whose 0.0160 s is shorter than 1/60 s.
    for (const double wavering : {0.0160, 0.0173, 0.0158, 0.0176}) EXPECT_EQ(pacer.Advance(wavering).frames, 1);
    // After a stall of 2 s only 5 frames are made up, 5/60 s in all; the other 1.92 s or so are
    // reported as lost.
    const FramePacer::Due afterStall = pacer.Advance(2);
    EXPECT_EQ(afterStall.frames, 5);
    EXPECT_NEAR(afterStall.lostSeconds, 2 - 5.0 / 60, 0.02);
}

// A shell command in a process of its own, from the root folder. One that is still running at the end is stopped.
class Process {
public:
    explicit Process(const std::string& command) {
        // Both exec and env replace the process they run in, so _id is the program itself and
        // signals reach it rather than a shell. The text after env may begin with its options or
        // with variables. As the folder is changed first, paths in the command must be absolute.
        const std::string line = "cd / && exec env " + command;
        const char* const arguments[] = {"sh", "-c", line.c_str(), nullptr};
        posix_spawnp(&_id, "sh", nullptr, nullptr, const_cast<char* const*>(arguments), environ);
    }
    ~Process() { Stop(SIGTERM); }

    int Stop(int signal) {
        // A process already waited for has the id 0, and kill with 0 would signal the test's own
        // process group.
        if (_id != 0) kill(_id, signal);
        return Wait();
    }

    // Clearing the id lets Stop, Wait and the destructor follow one another in any order; later
    // calls return the status kept from the first. A process that a signal killed gives -1, so a 0
    // after Stop proves that the program caught the signal and ended by itself.
    int Wait() {
        if (_id != 0) waitpid(std::exchange(_id, 0), &_status, 0);
        return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
    }

private:
    pid_t _id = 0;
    int _status = 0;
};

// Returns as soon as the condition holds, so the long limit costs time only in a failing test.
bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 90s;
    for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms))
        if (condition()) return true;
    return false;
}

// A display of 800 x 400 without a window manager. The game's window opens at 203 x 360, in its middle.
class Desktop : public testing::Test {
protected:
    void SetUp() override {
        // The server writes its display number and then a line end. Waiting for the line end
        // avoids reading half a number.
        const auto display = [this] { return folder.Read("display"); };
        ASSERT_TRUE(Eventually(
            [&] { return std::filesystem::exists(folder.Path() / "display") && display().ends_with('\n'); }));
        // Processes started from here on inherit these settings. Without the Wayland variable the
        // window goes to the test's X server, and the dummy driver needs no sound device.
        setenv("DISPLAY", fmt::format(":{}", std::stoi(display())).c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("WAYLAND_DISPLAY");
    }

    // A copy of the program with the game's assets beside it, but another scene.
    void InstallWithScene(std::string_view scene) {
        // From here on GameCommand starts the copy.
        const std::filesystem::path built = std::exchange(program, folder.Path() / "upright");
        std::filesystem::copy_file(built, program);
        std::filesystem::create_symlink(built.parent_path() / "generated", folder.Path() / "generated");
        // The scenes folder must be real before the loop links the other assets. The loop skips
        // names that exist; a linked scenes folder would send the new scene into the built assets.
        std::filesystem::create_directories(folder.Path() / "assets/scenes");
        folder.Write("assets/scenes/Game.json", scene);
        for (const auto& entry : std::filesystem::directory_iterator(built.parent_path() / "assets")) {
            const std::filesystem::path link = folder.Path() / "assets" / entry.path().filename();
            if (!std::filesystem::exists(link)) std::filesystem::create_symlink(entry, link);
        }
    }

    std::string GameCommand() const {
        // Each start empties the errors file, so it holds the output of the latest run only.
        return fmt::format("'{0}' --data '{1}/data' 2>'{1}/errors'", program.string(), folder.Path().string());
    }

    static void Do(std::string_view input) { EXPECT_EQ(Process(fmt::format("xdotool {}", input)).Wait(), 0) << input; }

    // The search waits until the window exists; in the input %1 then stands for that window.
    static void DoToWindow(std::string_view input) { Do(fmt::format("search --sync --name Upright {}", input)); }

    // The server keeps its screen in a file: a header, a palette, then four bytes a pixel.
    uint32_t Pixel(int x, int y) const {
        const std::string file = folder.Read("Xvfb_screen0");
        const auto word = [&](size_t offset) {
            uint32_t value = 0;
            file.copy(reinterpret_cast<char*>(&value), sizeof value, offset);
            return value;
        };
        // The header's numbers are big-endian: its own length at byte 0, the bytes of a row at 48
        // and the palette's entries, 12 bytes each, at 76. The pixels are read in the machine's
        // order, and the mask drops their unused byte.
        const size_t headerBytes = ntohl(word(0)), rowBytes = ntohl(word(48)), paletteBytes = ntohl(word(76)) * 12;
        return word(headerBytes + paletteBytes + y * rowBytes + x * 4) & 0xffffff;
    }

    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("upright");
    // Declared before the server, which writes into this folder, and therefore removed only after
    // the server has stopped.
    support::TemporaryFolder folder;
    Process server{fmt::format("Xvfb -displayfd 1 -screen 0 800x400x24 -noreset -fbdir '{0}' >'{0}/display'",
                               folder.Path().string())};
};

// A red block above the middle of the screen, which turns green when it is tapped.
struct Target : Component {
    void OnFrame() override {
        // Pointer positions are in the 1080 x 1920 page with y upwards; this square has its centre
        // at (540, 1440).
        const bool hit = Rect{{440, 1340}, {640, 1540}}.Contains(Input::PointerPosition());
        if (Input::WasPointerPressed()) ++presses;
        if (Input::WasPointerPressed() && hit) Object().Get<MeshRenderer>().OwnMaterial().SetColor({0, 1, 0});
        if (Input::WasKeyPressed("escape")) Application::Quit();
    }

    int presses = 0;
};

// A world goes from its samples straight into a window that it fills, and through the window copy into one with bars.
TEST_F(Desktop, TheWindowShowsTheSceneTakesClicksAndKeysAndPausesWithoutTheFocus) {
    DesktopHost host({1080, 1920}, EQuality::High);
    Engine runtime;
    support::Build(R"({"position": [0, 0, -5], "Camera": {"orthographic": true, "background": "#00f"}})");
    const Target& target = support::Build(R"({"position": [0, 2.5, 0],
        "MeshRenderer": {"mesh": {"box": 1}, "material": {"_Color": "#f00", "_Glow": 1}}})")
                               .Add<Target>();
    Owner owner;
    std::atomic<int> pauses = 0;
    std::vector<int> framesAtPause;
    // Called for the pause and again for the return. The count goes up last and is atomic, because
    // the player thread polls it.
    Application::OnPause().Subscribe(&owner, [&](bool) { framesAtPause.push_back(Time::Frame()), ++pauses; });

    // Run blocks this thread, so the user acts on another one. Its checks do not end the script
    // when they fail: the Escape at the end must be sent, or Run would not return.
    std::jthread player([&] {
        // The window's top is at y = 20 and the block is a quarter of its 360 pixels down, so 20 +
        // 90 = 110.
        EXPECT_TRUE(Eventually([&] { return Pixel(400, 110) == 0xff0000; }));
        DoToWindow("windowmove %1 0 0 windowsize %1 800 400 windowfocus --sync %1");
        // At 800 x 400 the picture is 225 wide, from about x = 288 to 512. A point at x = 100 is
        // in a bar, and the block moves to y = 100.
        EXPECT_TRUE(Eventually([&] { return Pixel(400, 5) == 0x0000ff && Pixel(100, 200) == 0; })) << "letterboxed";
        Do("mousemove 100 200 click 1 mousemove 400 100 click 1");
        EXPECT_TRUE(Eventually([&] { return Pixel(400, 100) == 0x00ff00; }));
        DoToWindow("windowunmap --sync %1");
        EXPECT_TRUE(Eventually([&] { return pauses == 1; }));
        DoToWindow("windowmap --sync %1 windowfocus --sync %1");
        EXPECT_TRUE(Eventually([&] { return pauses == 2; }));
        Do("key Escape");
    });
    int frames = 0, idles = 0;
    host.Run([&] { runtime.RunFrame(), ++frames; },
             [&](std::chrono::steady_clock::time_point until) {
                 EXPECT_LT(until, std::chrono::steady_clock::now() + 20ms) << "within a frame or two";
                 ++idles;
             });
    player.join();

    EXPECT_GT(idles, frames / 4) << "time to spare between pictures goes to the game";
    EXPECT_EQ(target.presses, 1) << "the bars beside the picture take no clicks";
    ASSERT_EQ(framesAtPause.size(), 2u);
    // No frame may run while the window is hidden.
    EXPECT_EQ(framesAtPause[0], framesAtPause[1]);
}

TEST_F(Desktop, TheGameStartsFromAnyFolderTakesAClickAndEndsWellWhenInterrupted) {
    // A process can inherit an ignored SIGINT from whatever started the tests; env restores the
    // default.
    Process game("--default-signal=INT " + GameCommand());
    // The green button that accepts the terms, which a new player sees first.
    const auto termsShown = [this] {
        const uint32_t pixel = Pixel(367, 296);
        return (pixel >> 16) < 150 && ((pixel >> 8) & 0xff) > 180;
    };
    ASSERT_TRUE(Eventually(termsShown)) << folder.Read("errors");
    std::this_thread::sleep_for(1s);  // until it has eased in
    Do("mousemove 367 296 click 1");
    EXPECT_TRUE(Eventually([&] { return !termsShown(); }));
    EXPECT_EQ(game.Stop(SIGINT), 0) << folder.Read("errors");
    EXPECT_THAT(folder.Read("data/preferences.json"), HasSubstr(R"("cons": 1)"))
        << "the answer was saved on the way out";
}

// A flat page is drawn straight into a window that it fills, and through the window copy into one with bars.
TEST_F(Desktop, AClickInTheProgramsWindowPressesAButton) {
    InstallWithScene(R"({"Canvas": {}, "children": [
        {"RectTransform": {"anchor": "top", "height": 400}, "Image": {"color": "#f00"}, "Button": {"onClick": "Done:Show"}},
        {"name": "Done", "active": false, "Image": {"color": "#0f0"}}]})");
    Process game(GameCommand());
    ASSERT_TRUE(Eventually([&] { return Pixel(400, 50) == 0xff0000; })) << folder.Read("errors");
    // The window covers y = 20 to 380: 50 lies in the red strip, 300 below it, where Done will
    // appear.
    EXPECT_EQ(Pixel(400, 300), 0u);
    std::this_thread::sleep_for(300ms);  // a person sees the button before pressing it; a sooner press is not for it
    Do("mousemove 400 50 click 1");
    EXPECT_TRUE(Eventually([&] { return Pixel(400, 300) == 0x00ff00; }));
    DoToWindow("windowmove %1 0 0 windowsize %1 800 400");
    EXPECT_TRUE(Eventually([&] { return Pixel(100, 200) == 0 && Pixel(400, 390) == 0x00ff00; })) << "letterboxed";
    EXPECT_EQ(game.Stop(SIGTERM), 0) << folder.Read("errors");
}

TEST_F(Desktop, AMachineThatCannotShowTheGameSaysSoInOneLine) {
    // Each setting goes in front of the program's name as an argument of env: the first removes
    // the display, the second names one that does not exist, the third has Mesa offer too old a
    // version.
    const std::pair<const char*, const char*> cases[] = {
        {"-u DISPLAY ", "no display"},
        {"DISPLAY=:65000 ", "no display"},
        {"MESA_GLES_VERSION_OVERRIDE=2.0 ", "OpenGL ES 3.0"},
    };
    for (const auto& [setting, complaint] : cases) {
        EXPECT_EQ(Process(setting + GameCommand()).Wait(), 1) << setting;
        EXPECT_THAT(folder.Read("errors"), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(folder.Read("errors"), '\n'), 1) << folder.Read("errors");
        // The program must give up before it creates its data folder.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data"));
    }
}

// The player sees the window, and not the standard error.
TEST_F(Desktop, AGameThatCannotStartSaysWhyInItsWindowBeforeItCloses) {
    // A folder in the place of the preferences file makes reading it fail.
    std::filesystem::create_directories(folder.Path() / "data/preferences.json");
    Process game(GameCommand());
    // The box names itself in a way that xdotool's search misses, and xwininfo finds.
    constexpr std::string_view kId = "Window id: ";
    std::string box;
    const auto boxShown = [&] {
        std::FILE* const info = ::popen("xwininfo -name 'Upright cannot start' 2>/dev/null", "r");
        std::array<char, 4096> text{};
        box.assign(text.data(), std::fread(text.data(), 1, text.size() - 1, info));
        ::pclose(info);
        return box.find(kId) != std::string::npos;
    };
    ASSERT_TRUE(Eventually(boxShown)) << folder.Read("errors");
    // The id runs from the end of the label to the next space.
    const size_t at = box.find(kId) + kId.size();
    const std::string id = box.substr(at, box.find(' ', at) - at);
    // Return closes the box; only then does the program end, with status 1.
    Do(fmt::format("windowfocus --sync {} key Return", id));
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(folder.Read("errors"), HasSubstr("preferences.json: Is a directory"));
}

}  // namespace
}  // namespace platform
