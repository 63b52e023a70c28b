/*
 * Runs the registered exhibits, with a forked child for each exhibit and screen shape, and turns
 * their pictures into PNG files and contact sheets. Exhibit objects enter themselves in a shared
 * map as they are constructed; RunGallery walks that map in name order and hands the matching ones
 * to Show. In the child, a Gallery saves pictures at full size and keeps thumbnails for the sheet,
 * which has to be saved last. The parent learns the result from the child's exit status and goes
 * on after a failure.
 */
#include "playtest/gallery.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include "playtest/pictures.h"

namespace playtest {
namespace {

using engine::Texture;

constexpr int kThumbnailSide = 640;  // the longer one, at most
constexpr int kSheetWidth = 2200;
constexpr glm::ivec2 kShapes[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};

struct Entry {
    Exhibit::Shapes shapes;
    void (*takePictures)(Gallery&);
    bool developerMode;
    std::string_view locale;
};

// A function-local static, because Exhibit constructors in other files may run before this file's
// globals are set up. Names and locales are kept as views, so their text has to outlive the map,
// as string literals do.
std::map<std::string_view, Entry>& Exhibits() {
    static std::map<std::string_view, Entry> exhibits;
    return exhibits;
}

// Each pixel is the mean of a square of the picture's.
Texture Thumbnail(const Texture& picture) {
    // Rounded up so that the longer side fits: 1080x2400 gives (2400 + 639) / 640 = 4 and a
    // thumbnail of 270x600. Pixels left over at the right and bottom edges are dropped.
    const int step = (std::max(picture.Width(), picture.Height()) + kThumbnailSide - 1) / kThumbnailSide;
    Texture small(picture.Width() / step, picture.Height() / step);
    const std::span<const uint8_t> from = picture.Pixels();
    const std::span<uint8_t> to = small.EditPixels();
    for (int i = 0; i < std::ssize(to); ++i) {
        const int x = i / 4 % small.Width() * step;
        const int y = i / 4 / small.Width() * step;
        int sum = 0;
        for (int k = 0; k < step * step; ++k)
            sum += from[((y + k / step) * picture.Width() + x + k % step) * 4 + i % 4];
        to[i] = static_cast<uint8_t>(sum / (step * step));
    }
    return small;
}

// In a process of its own, so that no exhibit sees what another left behind.
bool Show(std::string_view name, const Entry& exhibit, const app::LaunchOptions& options,
          const std::filesystem::path& root) {
    const std::filesystem::path folder =
        root / fmt::format("{}-{}x{}", name, options.engine.screenWidth, options.engine.screenHeight);
    const pid_t child = fork();
    if (child == 0) {
        const bool shown = engine::Guarded([&] {
            Gallery gallery(options, folder);
            exhibit.takePictures(gallery);
            gallery.SaveContactSheet();
        });
        // Skips the static destructors and stdio buffers that the child inherited from the parent.
        _exit(shown ? 0 : 1);
    }
    // Stays -1 if fork fails, which then counts as a failure too.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    std::printf("%s%s\n", folder.c_str(), status == 0 ? ".png" : ": FAILED");
    std::fflush(stdout);
    return status == 0;
}

int RunGallery(const app::LaunchOptions& given, Arguments& arguments) {
    const std::filesystem::path root = arguments.Word();
    const std::string prefix = arguments.IsEmpty() ? "" : arguments.Word();
    arguments.End();
    // Asking for 1080x1920 is the same as giving no size. The first Show below covers that shape,
    // so the loop starts at the second.
    const bool sizeGiven = glm::ivec2(given.engine.screenWidth, given.engine.screenHeight) != kShapes[0];
    bool allShown = true;
    for (const auto& [name, exhibit] : Exhibits()) {
        if (!name.starts_with(prefix)) continue;
        app::LaunchOptions options = given;
        options.engine.developerMode |= exhibit.developerMode;
        if (!exhibit.locale.empty()) options.locale = exhibit.locale;
        allShown &= Show(name, exhibit, options, root);
        if (sizeGiven || exhibit.shapes == Exhibit::kOneShape) continue;
        for (const glm::ivec2 shape : std::span(kShapes).subspan(1)) {
            options.engine.screenWidth = shape.x;
            options.engine.screenHeight = shape.y;
            allShown &= Show(name, exhibit, options, root);
        }
    }
    return allShown ? 0 : 1;
}

const Job gallery("gallery", &RunGallery);

}  // namespace

Gallery::Gallery(const app::LaunchOptions& options, std::filesystem::path folder)
    : _session(options), _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

void Gallery::Shoot(const std::string& name) {
    Add(name, playtest::Shoot());
}

void Gallery::Add(const std::string& name, const Texture& picture) {
    picture.SavePng(_folder / (name + ".png"));
    _thumbnails.push_back(Thumbnail(picture));
}

void Gallery::SaveContactSheet() const {
    if (_thumbnails.empty()) return;
    // Thumbnails 360 wide give 2200 / 360 = 6 columns, or fewer if there are fewer pictures.
    const int columns = std::min(kSheetWidth / _thumbnails[0].Width(), static_cast<int>(_thumbnails.size()));
    ContactSheet(_thumbnails, columns).SavePng(_folder.string() + ".png");
}

Exhibit::Exhibit(std::string_view name, Shapes shapes, void (*takePictures)(Gallery&), bool developerMode,
                 std::string_view locale) {
    Exhibits().emplace(name, Entry{shapes, takePictures, developerMode, locale});
}

}  // namespace playtest
