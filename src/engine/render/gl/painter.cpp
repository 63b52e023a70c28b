#include "engine/render/painter.h"

#include <deque>
#include <optional>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/target.h"
#include "engine/render/lights.h"
#include "engine/render/material.h"

namespace engine {
namespace {

using Item = DrawList::Item;
using Items = std::vector<const Item*>;

// A fading thing loses its shadow half-way.
constexpr float kLeastPresenceForShadow = 0.5f;

bool IsSolid(const Item* item) {
    return item->mesh && !gl::IsSeeThrough(*item) && gl::Presence(*item) >= 1;
}

template <class Predicate>
Items Select(const DrawList& list, Predicate predicate) {
    Items items;
    for (const Item& item : list.Items())
        if ((!item.mesh || gl::Presence(item) > 0) && predicate(item)) items.push_back(&item);
    return items;
}

// Glass throws a shadow like anything else. A cut-out picture would throw that of its whole sheet, so it throws none.
Items ShadowCasters(const DrawList& list) {
    return Select(list, [](const Item& item) {
        return item.castsShadow && !item.material->GetSetup().additive && !item.material->GetSetup().transparent &&
               gl::Presence(item) >= kLeastPresenceForShadow;
    });
}

// Solid things near to far, which spares the hidden pixels; then the others far to near, which blends them rightly.
void SortByDepth(std::span<const Item*> items) {
    const auto firstBlended = std::stable_partition(items.begin(), items.end(), IsSolid);
    std::ranges::stable_sort(items.begin(), firstBlended, {}, [](const Item* item) {
        const Vec3 size = item->bounds.Size();
        return item->depth + std::max({size.x, size.y, size.z}) / 2;  // floors and walls come after what stands on them
    });
    std::ranges::stable_sort(firstBlended, items.end(), {}, [](const Item* item) {
        return std::tuple(item->style.overScene, item->style.order, -item->depth,
                          item->mesh && gl::IsSeeThrough(*item));
    });
}

bool HasModels(const DrawList& list) {
    return std::ranges::any_of(list.Items(), [](const Item& item) { return item.mesh != nullptr; });
}

// Models, and whatever is in the world, are drawn with depths; the rest, such as a loading screen, is flat.
bool NeedsDepths(const DrawList& list) {
    return std::ranges::any_of(list.Items(), [](const Item& item) { return item.mesh || item.context.group < 0; });
}

void Wipe(GLbitfield buffers) {
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

}  // namespace

struct Painter::Graphics {
    explicit Graphics(EQuality quality) : quality(quality) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_DITHER);
    }

    const gl::ShadowMap* UpdateShadows(const DrawList& list);
    void DrawWorld(const DrawList& list);
    void DrawOrderedGroups(const DrawList& list);
    void DrawModels(std::span<const Item*> models, const DrawList& list);
    void DrawMesh(const Item& item);
    void DrawFlat(const Item& item, const DrawList& list);
    void Clip(const Item& item) const;

    EQuality quality;
    std::optional<gl::Target> target;
    std::optional<gl::ShadowMap> shadows;
    gl::Uploads uploads;
    gl::MeshPass meshes{uploads};
    gl::TriangleBuffer flatTriangles;
    gl::Program plainFlat{"flat"};
    gl::Program texturedFlat{"flat", "#define TEXTURED"};
    bool depthsAreClear = false;
    bool hadDepths = false;  // the last picture
};

const gl::ShadowMap* Painter::Graphics::UpdateShadows(const DrawList& list) {
    if (quality == EQuality::Low || list.Viewer().IsOrthographic() || list.CurrentLighting().shadowRadius <= 0 ||
        !HasModels(list))
        return nullptr;
    if (!shadows) shadows.emplace();
    shadows->Update(list, ShadowCasters(list), uploads);
    return &*shadows;
}

void Painter::Graphics::DrawWorld(const DrawList& list) {
    Items items = Select(list, [](const Item& item) { return item.inSight && item.context.group < 0; });
    if (items.empty()) return;
    glDisable(GL_SCISSOR_TEST);
    if (!std::exchange(depthsAreClear, false)) Wipe(GL_DEPTH_BUFFER_BIT);
    SortByDepth(items);
    for (const Item* item : items) item->mesh ? DrawMesh(*item) : DrawFlat(*item, list);
}

void Painter::Graphics::DrawOrderedGroups(const DrawList& list) {
    Items items = Select(list, [](const Item& item) { return item.context.group >= 0; });
    std::ranges::stable_sort(items, {},
                             [](const Item* item) { return std::pair(item->context.groupOrder, item->context.group); });
    for (auto next = items.begin(); next != items.end();) {
        const int group = (*next)->context.group;
        const auto modelsEnd = std::find_if(
            next, items.end(), [&](const Item* item) { return !item->mesh || item->context.group != group; });
        if (modelsEnd == next)
            DrawFlat(**next++, list);
        else
            DrawModels({std::exchange(next, modelsEnd), modelsEnd}, list);
    }
}

// Meshes that follow one another under a canvas hide one another by depth, and cover all that came before them.
void Painter::Graphics::DrawModels(std::span<const Item*> models, const DrawList& list) {
    Bounds area;
    for (const Item* item : models) area.Add(item->bounds.Projected(list.ViewProjection()));
    const Vec3 pixel(2.0f / Vec2(target->Size()), 0);
    gl::ScissorTo({area.min - pixel, area.max + pixel}, target->Size());
    Wipe(GL_DEPTH_BUFFER_BIT);
    depthsAreClear = false;
    SortByDepth(models);
    for (const Item* item : models) DrawMesh(*item);
}

void Painter::Graphics::DrawMesh(const Item& item) {
    Clip(item);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    const bool seeThrough = gl::IsSeeThrough(item);
    const bool fading = gl::Presence(item) < 1;
    glDepthMask(!seeThrough);
    if (fading && !seeThrough) {
        // Its depths first, or its hidden parts would show through it.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        meshes.Draw(item);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    gl::SetEnabled(GL_BLEND, seeThrough || fading);
    meshes.Draw(item);
}

void Painter::Graphics::DrawFlat(const Item& item, const DrawList& list) {
    Clip(item);
    gl::SetEnabled(GL_DEPTH_TEST, item.context.group < 0 && !item.style.overScene);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    const Texture* const texture = item.style.texture;
    const gl::Program& program = texture ? texturedFlat : plainFlat;
    program.Use();
    program.Set("uViewProjection", list.ViewProjection());
    program.Set("uCover", item.style.blend == EBlend::Additive ? 0.0f : 1.0f);
    if (texture) {
        uploads.Bind(*texture, false);
        program.Set("uUvScale", item.style.uvInPixels ? 1.0f / Vec2(texture->Width(), texture->Height()) : Vec2(1));
    }
    flatTriangles.Draw(item.firstIndex, item.indexCount);
}

void Painter::Graphics::Clip(const Item& item) const {
    if (item.context.clip)
        gl::ScissorTo(*item.context.clip, target->Size());
    else
        glDisable(GL_SCISSOR_TEST);
}

Painter::Painter(EQuality quality) : _graphics(std::make_unique<Graphics>(quality)) {}

Painter::~Painter() = default;

// Behind a full-screen page the world costs nothing. A picture that had depths keeps them while a page hides the
// world, so that the page's edges stay as they are when it comes and goes; a page that is there from the first
// picture, the loading screen, is drawn flat until the world holds models.
void Painter::DrawScene(glm::ivec2 size, bool fillsWindow) {
    const std::vector<Camera*> cameras = Camera::All();
    std::deque<DrawList> lists = CollectUnhidden(cameras);
    bool hides = lists.size() < cameras.size();
    if (hides && !_graphics->hadDepths) {
        // Until models have been drawn, those that a page hides, such as the first level behind the loading screen,
        // are drawn behind it: the driver readies its programs for them then, and not as the page begins to go.
        std::deque<DrawList> all = CollectAll(cameras);
        if (std::ranges::any_of(all, HasModels)) {
            lists = std::move(all);
            hides = false;
        }
    }
    Start(size, std::ranges::any_of(lists, NeedsDepths) || (hides && _graphics->hadDepths), fillsWindow);
    std::vector<const Texture*> textures;
    for (const DrawList& list : lists)
        for (const DrawList::Item& item : list.Items())
            if (const Texture* texture = item.mesh ? item.material->GetSetup().texture.get() : item.style.texture)
                textures.push_back(texture);
    _graphics->uploads.Prepare(textures);
    for (const DrawList& list : lists) Draw(list);
}

void Painter::Begin(glm::ivec2 size) {
    Start(size, true);
}

void Painter::Start(glm::ivec2 size, bool withDepths, bool intoWindow) {
    Graphics& graphics = *_graphics;
    graphics.uploads.Sweep();
    if (!graphics.target || graphics.target->Size() != size)
        graphics.target.emplace(size, graphics.quality == EQuality::High);
    graphics.target->Start(withDepths, intoWindow);
    graphics.hadDepths = withDepths;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    Wipe(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    graphics.depthsAreClear = true;
}

void Painter::Draw(const DrawList& list) {
    Graphics& graphics = *_graphics;
    graphics.meshes.BeginCamera(list, graphics.UpdateShadows(list));
    graphics.flatTriangles.Fill(list.Vertices(), list.Indices());
    graphics.target.value().Bind();
    if (const auto& background = list.Viewer().Background()) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(background->r, background->g, background->b, 1);
        Wipe(GL_COLOR_BUFFER_BIT);
    }
    graphics.DrawWorld(list);
    graphics.DrawOrderedGroups(list);
}

void Painter::Present(glm::ivec2 corner, glm::ivec2 window) {
    _graphics->target.value().CopyToWindow(corner, window);
}

Texture Painter::ReadPicture() {
    return _graphics->target.value().Read();
}

}  // namespace engine
