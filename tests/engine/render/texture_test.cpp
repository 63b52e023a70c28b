/*
 * Saves a tiny picture to a temporary folder and checks that loading it on demand gives the same
 * size and bytes as loading it at once, and that a bad file throws at the first step that has to
 * read the bad part.
 */
#include "engine/render/texture.h"

#include <fstream>

#include "support/engine_test.h"

namespace engine {
namespace {

class PictureFiles : public support::EngineTest {
protected:
    std::filesystem::path Saved(const char* name) {
        Texture picture(3, 2);
        const std::span<uint8_t> pixels = picture.EditPixels();
        // Six pixels of four bytes make 24 values up to 230, so none wraps and no two are equal; a
        // shifted or swapped byte would show.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 10);
        picture.SavePng(folder.Path() / name);
        return folder.Path() / name;
    }

    support::TemporaryFolder folder;
};

TEST_F(PictureFiles, APictureReadWhenUsedHasItsSizeAtOnceAndItsPixelsOnDemand) {
    const std::filesystem::path file = Saved("a.png");
    const auto later = Texture::FromPngWhenUsed(file);
    EXPECT_EQ(std::pair(later->Width(), later->Height()), std::pair(3, 2));
    const std::span<const uint8_t> pixels = later->Pixels();
    EXPECT_TRUE(std::ranges::equal(pixels, Texture::FromPng(file)->Pixels()));
    EXPECT_EQ(pixels[5], 50);

    EXPECT_THROW(Texture::FromPngWhenUsed(folder.Path() / "none.png"), std::runtime_error);
    std::ofstream(folder.Path() / "text.png") << "no picture";
    EXPECT_THROW(Texture::FromPngWhenUsed(folder.Path() / "text.png"), std::runtime_error);
    EXPECT_TRUE(errors.Take().empty());
}

TEST_F(PictureFiles, APictureSpoiltBeforeItIsUsedIsRefusedWhenItIsAskedFor) {
    const std::filesystem::path file = Saved("b.png");
    const auto later = Texture::FromPngWhenUsed(file);
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes cut into what follows them.
    std::filesystem::resize_file(file, 40);  // the header stays, the pixels go
    EXPECT_THROW(later->Pixels(), std::runtime_error);
}

}  // namespace
}  // namespace engine
