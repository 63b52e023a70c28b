/*
 * Draws small scenes into an offscreen picture and checks the colours of single pixels or compares
 * whole pictures. The Painting fixture owns the graphics context and the painter, and ColorAt
 * draws the whole scene anew each time it is asked. Tests put models, sketches and pages into the
 * scene, change something, and ask again. Replacing the painter throws away what it has kept, so a
 * picture from a new one serves as the reference for kept textures and shadows. HalvedPixels is
 * tested by itself and needs no context.
 */
#include "engine/render/painter.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/lights.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{108, 192};

// Stands where the toolkit would: draws and groups as the test says.
struct Sketch : Component, IDrawable, IDrawGroup {
    void Draw(DrawList& list) override { draw(list); }
    // The true lets the group's contents be drawn; Page below returns false to stay out of a
    // camera's picture.
    bool EnterGroup(DrawList& list) override { return enter(list), true; }

    std::function<void(DrawList&)> draw = [](DrawList&) {};
    std::function<void(DrawList&)> enter = [](DrawList&) {};
};

// All four corners share one uv, so a textured rectangle shows a single point of its picture all
// over.
void AddRectangle(DrawList& list, Rect rect, Color color, const FlatStyle& style = {}, Vec2 uv = Vec2(0)) {
    const FlatVertex quad[] = {{{rect.min, 0}, uv, color},
                               {{rect.max.x, rect.min.y, 0}, uv, color},
                               {{rect.max, 0}, uv, color},
                               {{rect.min.x, rect.max.y, 0}, uv, color}};
    list.AddQuads(quad, style);
}

class Painting : public support::EngineTest {
protected:
    Texture Picture() {
        painter->DrawScene(kSize);
        return painter->ReadPicture();
    }

    // Under the flat camera a unit is ten pixels, from the middle.
    std::string ColorAt(Vec2 point) {
        // This draws a new frame, so draw callbacks run once for each question, and anything they
        // count or resize changes with it.
        const Texture picture = Picture();
        // The middle is pixel (54, 96). Rows count downwards while y points up, hence the -10: the
        // point (3, -3) is pixel (84, 126).
        const glm::ivec2 pixel = Vec2(kSize) / 2.0f + point * Vec2(10, -10);
        const auto rgb = picture.Pixels().subspan((pixel.y * kSize.x + pixel.x) * 4, 3);
        std::string digits;  // one a channel, so that rounding does not matter
        for (const int channel : rgb) digits += fmt::format("{:x}", channel / 16);
        return digits;
    }

    // A half height of 9.6 units over 192 pixels gives the ten pixels a unit that ColorAt relies
    // on. The extra text is pasted behind the last member, so it has to begin with a comma.
    static void AddFlatCamera(std::string_view more = "") {
        support::Build(fmt::format(
            R"({{"position": [0, 0, -20], "Camera": {{"orthographic": true, "orthographicSize": 9.6{}}}}})", more));
    }

    // The full glow is there so that a block shows its own colour without any light in the scene.
    // It is 2 units wide and so reaches 1 unit from its centre.
    static SceneObject& AddBlock(Vec3 at, std::string_view color, SceneObject* parent = nullptr) {
        SceneObject& block = support::Build(
            fmt::format(R"({{"MeshRenderer": {{"mesh": {{"box": 2, "glow": 1, "color": "{}"}}}}}})", color), parent);
        block.SetPosition(at);
        return block;
    }

    static Sketch& AddSketch(SceneObject* parent = nullptr) { return SceneObject::Create("", parent).Add<Sketch>(); }

    // The context has to stay above the painter: members are built in this order and destroyed in
    // reverse, so the painter has a context for its whole life.
    OffscreenContext context;
    std::optional<Painter> painter{EQuality::High};
};

TEST_F(Painting, TheWorldIsDrawnByDepthAndCamerasByTheirOrderAndLayers) {
    // The camera with the higher depth is made first, so creation order alone would draw it too
    // early. It must also leave the blue of the other camera standing where it has nothing to
    // show.
    AddFlatCamera(R"(, "depth": 1, "layers": ["UI"])");
    AddFlatCamera(R"(, "background": "#00f")");
    SceneObject& front = AddBlock({0, 0, 0}, "#f00");
    // The negative scale turns the triangles round, and the block must be visible all the same.
    AddBlock({0, 0, 5}, "#0f0").SetLocalScale({-1, 1, 1});
    EXPECT_EQ(ColorAt({0, 0}), "f00");
    EXPECT_EQ(ColorAt({3, 0}), "00f");

    // Here 0.4 is the share of red that stays: 0.4 * 255 = 102 is hex 66 and gives 6, and the
    // remaining 0.6 of green is 153, hex 99, and gives 9.
    front.Get<MeshRenderer>().OwnMaterial().SetFloat("_Transparency", 0.4f);
    EXPECT_EQ(ColorAt({0, 0}), "690");
    front.SetActive(false);
    EXPECT_EQ(ColorAt({0, 0}), "0f0");
    // This block lies behind the green one, but the later camera draws it and so it wins.
    AddBlock({0, 0, 10}, "#fff").SetLayer(ELayer::UI);
    EXPECT_EQ(ColorAt({0, 0}), "fff");
}

TEST_F(Painting, AnOrderedGroupIsDrawnInHierarchyOrderClippedAndFaded) {
    AddFlatCamera();
    // The popup is made before the canvas, so only its sorting order of 1 can bring it on top.
    // White at 0.4 over blue gives 102, 102 and 255, which reads as 66f.
    Sketch& popup = AddSketch();
    popup.enter = [](DrawList& list) { list.BeginOrdered(1), list.MultiplyAlpha(0.4f); };
    popup.draw = [](DrawList& list) { AddRectangle(list, {{-5, 3}, {5, 5}}, kWhite); };
    Sketch& canvas = AddSketch();
    canvas.enter = [](DrawList& list) { list.BeginOrdered(0); };
    canvas.draw = [](DrawList& list) { AddRectangle(list, {{-5, -5}, {5, 5}}, {0, 0, 1}); };
    Sketch& mask = AddSketch(&canvas.Object());
    mask.enter = [](DrawList& list) { list.Clip({-5, -5}, {0, 5}, Mat4(1)); };
    AddBlock({0, 0, -5}, "#f00", &mask.Object());
    AddSketch(&canvas.Object()).draw = [](DrawList& list) { AddRectangle(list, {{-5, -5}, {5, 0}}, kBlack); };
    // It covers -2.5 to -0.5 both ways, so at (-0.8, -0.8) it meets the red block and the black
    // panel, which are both nearer to the camera.
    AddBlock({-1.5f, -1.5f, 5}, "#0f0", &canvas.Object());

    EXPECT_EQ(ColorAt({-0.5f, 0.5f}), "f00") << "a model covers the panel before it";
    EXPECT_EQ(ColorAt({0.5f, 0.5f}), "00f") << "but not outside its mask";
    EXPECT_EQ(ColorAt({-0.2f, -0.2f}), "000") << "a later panel covers it";
    EXPECT_EQ(ColorAt({3, -3}), "000") << "and is free of the mask";
    EXPECT_EQ(ColorAt({-0.8f, -0.8f}), "0f0") << "a later model covers both, although it is further away";
    EXPECT_EQ(ColorAt({0, 4}), "66f") << "the higher sorting order comes last";
}

TEST_F(Painting, AnAtlasMayGrowAfterItsGlyphsWereAdded) {
    AddFlatCamera();
    const auto atlas = std::make_shared<Texture>(4, 4, Texture::Format::Coverage);
    AddSketch().draw = [&](DrawList& list) {
        AddRectangle(list, {{-5, -5}, {5, 5}}, {0, 1, 0}, {.texture = atlas.get(), .uvInPixels = true}, {2.5f, 1.5f});
        // The atlas grows after the quad was added, in every frame. A uv in pixels must therefore
        // be divided by the size that the atlas has at the end, not by the size at the time of
        // AddQuads.
        atlas->Resize(atlas->Width() * 2, atlas->Height() * 2);
    };
    EXPECT_EQ(ColorAt({0, 0}), "000");
    // The first frame has made the atlas 8 wide, so this is index 10: column 2, row 1, where the
    // uv (2.5, 1.5) points. The next frame grows it to 16, and Resize has to keep the pixel in its
    // column and row.
    atlas->EditPixels()[atlas->Width() + 2] = 255;
    EXPECT_EQ(ColorAt({0, 0}), "0f0");
}

// Once a picture from a file is uploaded, the graphics side holds its only copy: a new painter reads the file again,
// and a picture that was changed keeps its changes.
TEST_F(Painting, APictureFromAFileIsReadAgainWhenItIsNeeded) {
    AddFlatCamera();
    const auto icon = LoadTexture("icon");
    AddSketch().draw = [&](DrawList& list) {
        AddRectangle(list, {{-5, -5}, {5, 5}}, {1, 1, 1}, {.texture = icon.get()}, {0.5f, 0.5f});
    };
    const Texture first = Picture();
    EXPECT_NE(ColorAt({0, 0}), "000");
    // The old painter and its uploads are gone before the new one is made, so the icon's pixels
    // are needed a second time.
    painter.emplace(EQuality::High);
    EXPECT_TRUE(std::ranges::equal(first.Pixels(), Picture().Pixels()));

    const auto changed = Texture::FromPng(Assets::FindFile("icon.png").value());
    // After an edit the file no longer matches, so taking the pixels must not lead to reading them
    // from the file again.
    changed->EditPixels()[0] = 7;
    EXPECT_EQ(changed->TakePixels()[0], 7);
    EXPECT_EQ(changed->Pixels()[0], 7);
    EXPECT_FALSE(icon->Pixels().empty()) << "read again after the painter took them";
}

// Pictures that are new in the same frame have their pixels made ready side by side; each shows its own.
TEST_F(Painting, ManyNewPicturesInOneFrameShowEachItsOwn) {
    AddFlatCamera();
    const Color colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
    std::vector<std::shared_ptr<Texture>> textures;
    for (size_t i = 0; i < std::size(colors); ++i) {
        const int side = 4 << i;  // as many mipmaps as the largest may have, and fewer
        textures.push_back(std::make_shared<Texture>(side, side));
        const std::span<uint8_t> pixels = textures.back()->EditPixels();
        for (size_t p = 0; p < pixels.size(); p += 4)
            for (int c = 0; c < 4; ++c) pixels[p + c] = static_cast<uint8_t>(255 * colors[i].ToVec4()[c]);
    }
    textures.push_back(std::make_shared<Texture>(8, 0));  // one that has no picture yet comes to no harm
    AddSketch().draw = [&](DrawList& list) {
        for (size_t i = 0; i < textures.size(); ++i) {
            // The bars are 1 unit wide and start 1.4 apart, so their middles lie at -4.5, -3.1 and
            // so on up to 3.9.
            const float left = -5 + 1.4f * static_cast<float>(i);
            AddRectangle(list, {{left, -1}, {left + 1, 1}}, kWhite, {.texture = textures[i].get()}, {0.5f, 0.5f});
        }
    };
    const auto shown = [&] {
        // All bars are read from one picture. With ColorAt each would cost a frame, and the
        // textures would no longer be new together.
        const Texture picture = Picture();
        std::vector<std::string> all;
        for (size_t i = 0; i < std::size(colors); ++i) {
            const glm::ivec2 pixel = Vec2(kSize) / 2.0f + Vec2(-4.5f + 1.4f * static_cast<float>(i), 0) * Vec2(10, -10);
            const auto rgb = picture.Pixels().subspan((pixel.y * kSize.x + pixel.x) * 4, 3);
            all.push_back(fmt::format("{:x}{:x}{:x}", rgb[0] / 16, rgb[1] / 16, rgb[2] / 16));
        }
        return all;
    };
    EXPECT_THAT(shown(), testing::ElementsAre("f00", "0f0", "00f", "ff0", "0ff", "f0f", "fff"));
    // Green gains blue and becomes 0ff, and below cyan loses green and becomes 00f. The other five
    // must stay as they were.
    for (size_t p = 0; p < textures[1]->EditPixels().size(); p += 4) textures[1]->EditPixels()[p + 2] = 255;
    for (size_t p = 0; p < textures[4]->EditPixels().size(); p += 4) textures[4]->EditPixels()[p + 1] = 0;
    EXPECT_THAT(shown(), testing::ElementsAre("f00", "0ff", "00f", "ff0", "00f", "f0f", "fff"))
        << "pictures changed since";
}

TEST_F(Painting, AShrunkPictureShowsTheMeanOfItsPixels) {
    AddFlatCamera();
    const auto checks = std::make_shared<Texture>(16, 16);
    const std::span<uint8_t> pixels = checks->EditPixels();
    for (int i = 0; i < 16 * 16; ++i) {
        const bool red = (i % 16 + i / 16) % 2 == 0;
        pixels[i * 4] = red ? 255 : 0;
        pixels[i * 4 + 2] = red ? 0 : 255;
        pixels[i * 4 + 3] = 255;
    }
    AddSketch().draw = [&](DrawList& list) {
        // The quad is 0.4 units or 4 pixels wide, so a pixel covers 4 by 4 checks, half red and
        // half blue. Their mean is 127.5, which reads as 7 or 8 depending on the rounding.
        const FlatVertex quad[] = {{{-0.2f, -0.2f, 0}, {0, 1}, Color{}},
                                   {{0.2f, -0.2f, 0}, {1, 1}, Color{}},
                                   {{0.2f, 0.2f, 0}, {1, 0}, Color{}},
                                   {{-0.2f, 0.2f, 0}, {0, 0}, Color{}}};
        list.AddQuads(quad, {.texture = checks.get()});
    };
    EXPECT_THAT(ColorAt({0, 0}), testing::AnyOf("707", "808", "708", "807")) << "neither red nor blue, but both";
}

// A page over the screen, laid for one camera only, as a canvas is.
struct Page : Component, IDrawable, IDrawGroup {
    bool EnterGroup(DrawList& list) override {
        // Cameras are told apart by address, so a page whose camera was not set is entered for
        // none.
        if (&list.Viewer() != camera) return false;
        list.BeginOrdered(0);
        list.MultiplyAlpha(alpha);
        if (clip) list.Clip(clip->min, clip->max, Mat4(1));
        return true;
    }
    void Draw(DrawList& list) override {
        AddRectangle(list, rect, color, style, Vec2(0.5f));
        // The left edge lies 0.25 pixels inside the pixel that ColorAt({0, 4}) reads, so a
        // smoothed edge covers three quarters of it and the colour is not pure green.
        if (marked) AddRectangle(list, {{0.025f, 3}, {3, 5}}, {0, 1, 0});  // a quarter of a pixel into one
    }

    const Camera* camera = nullptr;
    Rect rect{{-6, -10}, {6, 10}};  // the screen is 10.8 by 19.2
    Color color{0, 0, 1};
    float alpha = 1;
    FlatStyle style;
    std::optional<Rect> clip;
    bool marked = false;
};

// Cameras behind an opaque full-screen page are not even walked, and come back the moment it lets anything through.
// Until models have been drawn they are looked at, and drawn behind the page once they hold one.
TEST_F(Painting, WhatAnOpaquePageCoversIsNotDrawn) {
    SceneObject& front = support::Build(R"({"position": [0, 0, -20], "layer": "UI",
        "Camera": {"orthographic": true, "orthographicSize": 9.6, "depth": 1, "layers": ["UI"]}})");
    AddFlatCamera();
    int worldDrawn = 0;
    AddSketch().draw = [&](DrawList& list) {
        ++worldDrawn;
        AddRectangle(list, {{-1, -1}, {1, 1}}, {1, 0, 0});
    };
    Page& page = SceneObject::Create("", &front).Add<Page>();
    page.camera = &front.Get<Camera>();
    const auto opaque = std::make_shared<Texture>(2, 2);
    const auto holed = std::make_shared<Texture>(2, 2);
    std::ranges::fill(opaque->EditPixels(), 255);
    std::ranges::fill(holed->EditPixels(), 255);
    // This is the alpha of the first pixel, one step below opaque.
    holed->EditPixels()[3] = 254;
    // Checks the colour and returns whether the sketch in the world was drawn for it. The colour
    // alone could not tell, because an opaque page looks the same either way.
    const auto shows = [&](std::string_view color) {
        const int before = worldDrawn;
        EXPECT_EQ(ColorAt({0, 0}), color);
        return worldDrawn > before;
    };

    EXPECT_TRUE(shows("00f")) << "looked at while no model has been drawn";
    SceneObject& block = AddBlock({3, -6, 5}, "#0f0");
    EXPECT_TRUE(shows("00f")) << "a model is drawn behind the page, unseen";
    block.SetActive(false);
    EXPECT_FALSE(shows("00f")) << "plain";
    page.style.texture = opaque.get();
    EXPECT_FALSE(shows("00f")) << "an opaque picture";
    page.style.texture = holed.get();
    EXPECT_TRUE(shows("00f")) << "one pixel lets the world through";
    page.style.texture = nullptr;
    // A tenth of the red world shows through: 25 reads as 1, and 0.9 * 255 = 229 is hex e5 and
    // reads as e.
    page.alpha = 0.9f;
    EXPECT_TRUE(shows("10e")) << "fading in";
    page.alpha = 1;
    // The screen ends at -5.4, so 0.1 units or one column of pixels is left open.
    page.rect.min.x = -5.3f;
    EXPECT_TRUE(shows("00f")) << "a column of pixels is left";
    page.rect.min.x = -5.4f;
    EXPECT_FALSE(shows("00f")) << "exactly the screen";
    // The clip ends at -9 and the screen at -9.6, so six rows at the bottom show the world.
    page.clip = Rect{{-6, -9}, {6, 10}};
    EXPECT_TRUE(shows("00f")) << "masked";
    page.clip.reset();
    page.style.blend = EBlend::Additive;
    EXPECT_TRUE(shows("f0f")) << "added light";
    page.style.blend = EBlend::Alpha;
    page.Object().SetActive(false);
    EXPECT_TRUE(shows("f00")) << "gone";
    page.Object().SetActive(true);
    EXPECT_FALSE(shows("00f")) << "back";
    page.marked = true;
    EXPECT_NE(ColorAt({0, 4}), "0f0") << "edges are smoothed, as they are when the world shows";
}

TEST(HalvedPixels, AverageBlocksOfFourAndKeepASideOfOne) {
    using gl::HalvedPixels;
    // The sum of 510 over 4 is 127.5 and rounds up to 128. In the next case only 10, 20, 40 and 50
    // count, which gives 30.
    EXPECT_EQ(HalvedPixels(std::vector<uint8_t>{0, 255, 255, 0}, 2, 2, 1), std::vector<uint8_t>{128});
    EXPECT_EQ(HalvedPixels(std::vector<uint8_t>{10, 20, 30, 40, 50, 60}, 3, 2, 1), std::vector<uint8_t>{30})
        << "the odd column is dropped";
    // With a width of one, only the two rows are averaged: (0 + 1) / 2 rounds up to 1, (100 + 2) /
    // 2 = 51, (200 + 3) / 2 rounds up to 102, and (40 + 4) / 2 = 22.
    EXPECT_EQ(HalvedPixels(std::vector<uint8_t>{0, 100, 200, 40, 1, 2, 3, 4}, 1, 2, 4),
              (std::vector<uint8_t>{1, 51, 102, 22}))
        << "a side of one stays one; each channel by itself";
    EXPECT_EQ(HalvedPixels(std::vector<uint8_t>(4 * 6, 7), 4, 6, 1), std::vector<uint8_t>(2 * 3, 7));
}

TEST_F(Painting, KeptShadowsAreThoseOfAFreshStart) {
    const SceneObject& room = Instantiate(Template("samples/living_room"));
    SceneObject& bottle = *room.FindChild("Bottle");
    // A picture is drawn before each move, so the painter holds shadows of the old place that it
    // has to replace. The last move is drawn only in the picture that is compared.
    for (const Vec3 place : {Vec3(-2, 1.4f, 0), Vec3(-1.9f, 1.6f, 0), Vec3(0, 3, 0), Vec3(1, 2, 0)}) {
        Picture();
        bottle.SetPosition(place);
    }
    // A caster that disappears must take its shadow with it, just as one that moves.
    room.FindChild("side_table")->SetActive(false);
    const Texture kept = Picture();
    painter.emplace(EQuality::High);
    EXPECT_TRUE(std::ranges::equal(kept.Pixels(), Picture().Pixels()));

    // Blocks that all move at once, each in a patch of its own, as many as are kept apart and one more.
    std::vector<SceneObject*> blocks;
    for (int i = 0; i < 9; ++i)
        blocks.push_back(&support::Build(fmt::format(
            R"({{"position": [{}, 2.5, 0], "MeshRenderer": {{"mesh": {{"box": 0.25}}, "material": {{"_Color": "#fff"}}}}}})",
            -4 + 0.9f * static_cast<float>(i))));
    // In the first round the ninth block stands still while the others move, and in the second all
    // nine move.
    for (const size_t moving : {8u, 9u}) {
        for (int step = 0; step < 3; ++step) {
            Picture();
            for (size_t i = 0; i < moving; ++i) blocks[i]->SetPosition(blocks[i]->Position() + Vec3(0, 0.1f, 0));
        }
        const Texture patched = Picture();
        painter.emplace(EQuality::High);
        EXPECT_TRUE(std::ranges::equal(patched.Pixels(), Picture().Pixels())) << moving << " moving";
    }
}

TEST_F(Painting, WhatIsOutOfSightStillThrowsItsShadowExceptAtLowQuality) {
    support::Build(R"({"position": [0, 0, -10], "Camera": {}, "Daylight": {"sunDirection": [1, 0, 0.2]}})");
    support::Build(R"({"MeshRenderer": {"mesh": {"quad": [30, 30], "rotation": [0, 60, 0]}, "castsShadow": false}})");
    const std::string sunlit = ColorAt({0, 0});
    // The sun's direction (1, 0, 0.2), followed for 7 units along x, leads from (-7, 0, -1.4) to
    // the origin, so the shadow falls on the pixel that is read.
    AddBlock({-7, 0, -1.4f}, "#fff");
    // The colours are compared as text. This works for brightness because the digits 0 to 9 sort
    // before the letters a to f.
    EXPECT_LT(ColorAt({0, 0}), sunlit);
    painter.emplace(EQuality::Low);
    EXPECT_EQ(ColorAt({0, 0}), sunlit);
}

TEST_F(Painting, ALampBrightensWhatIsNearIt) {
    AddFlatCamera();
    support::Build(R"({"MeshRenderer": {"mesh": {"quad": 20, "color": "#888"}}})");
    const std::string unlit = ColorAt({0, 0});
    support::Build(R"({"position": [0, 0, -1], "Light": {"range": 3}})");
    EXPECT_GT(ColorAt({0, 0}), unlit);
    // This point is more than 4 units from the lamp, beyond its range of 3.
    EXPECT_EQ(ColorAt({0, 4}), unlit);
}

// A shader that does not compile logs an error, which fails the test.
TEST_F(Painting, EveryShaderCompilesWithEveryFeature) {
    support::Build(R"({"position": [0, 0, -10], "Camera": {}, "Light": {"range": 20}})");
    for (const std::string& shader : Assets::List("shaders", ".glsl")) {
        support::Build(fmt::format(
            R"({{"MeshRenderer": {{"mesh": {{"box": 1}}, "material": {{"shader": "{}", "_Gloss": 1, "texture": "icon"}}}}}})",
            shader.substr(shader.find('/') + 1)));
    }
    // Drawing is what puts the shaders to use, so nothing has to be read from the picture.
    Picture();
}

TEST_F(Painting, ABrokenShaderIsReportedOnceAndDrawnPlain) {
    const support::TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "shaders");
    // The name colour is not declared, so this cannot compile.
    folder.Write("shaders/broken.glsl", "vec4 Surface(vec4 color) { return colour; }");
    Assets::AddFolder(folder.Path());
    AddFlatCamera();
    support::Build(R"({"MeshRenderer": {"mesh": {"box": 2, "glow": 1}, "material": {"shader": "broken"}}})");
    Picture();
    // This is the second frame with the broken shader, so an error logged per frame would be
    // counted twice below.
    EXPECT_EQ(ColorAt({0, 0}), "fff");
    EXPECT_EQ(errors.Take().size(), 1u);
}

}  // namespace
}  // namespace engine
