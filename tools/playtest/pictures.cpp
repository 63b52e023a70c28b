/*
 * Draws the running scene or a single template off screen and reads the result back as a texture.
 * A painter kept in an engine system is shared by Shoot and Preview, so a picture has to be read
 * before the next one is drawn. Preview builds the template on a temporary Stand, measures it,
 * sets up a stage with floor, camera and daylight around it, and draws both together. ContactSheet
 * works on finished textures alone.
 */
#include "playtest/pictures.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/lights.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/scene/engine.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kMargin = 1.12f;
constexpr int kSheetGap = 6;  // pixels

// Members are built in order and destroyed in reverse, so the context exists for as long as the
// painter does.
struct Studio : System {
    OffscreenContext context;
    Painter painter{EQuality::High};
};

// An inactive object: what is built under it is drawn, but gets no callbacks.
class Stand {
public:
    Stand() : _root(SceneObject::Create("Preview")) { _root.SetActive(false); }
    ~Stand() { _root.Destroy(); }

    SceneObject& Put(const Template& source) { return Instantiate(source, &_root); }

    Texture Picture(const Camera& camera, glm::ivec2 size) const {
        DrawList list(camera);
        for (SceneObject* object : _root.Children()) list.Collect(*object);
        SharedPainter().Begin(size);
        SharedPainter().Draw(list);
        return SharedPainter().ReadPicture();
    }

private:
    SceneObject& _root;
};

Bounds VisibleBounds(const SceneObject& object) {
    Bounds bounds;
    // Asks about the object itself, not its parents, because the Stand above it is inactive and
    // would hide everything. An inactive object leaves out its children too.
    if (!object.IsActiveSelf()) return bounds;
    for (const auto& component : object.Components())
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get()))
            bounds.Add(renderer->WorldBounds());
    for (const SceneObject* child : object.Children()) bounds.Add(VisibleBounds(*child));
    return bounds;
}

// Long or tall models get a picture of their own shape: 12 by 6 gives 1800x900, but 12 by 10 is
// not wide enough for its height and gives 800x800.
glm::ivec2 SizeFor(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    if (size.x > 8 && size.x > 1.3f * size.y) return {1800, 900};
    return size.y > 8 && size.y > 1.5f * size.x ? glm::ivec2(800, 1600) : glm::ivec2(800, 800);
}

// Backs the camera away from the middle of the box until it sees every corner, and gives that distance.
float Frame(Camera& camera, const Bounds& bounds) {
    // What the view spans to either side at distance 1, made smaller to leave a margin. It depends
    // on the aspect, which must be set before.
    const Vec2 slope = camera.HalfView(1) / kMargin;
    float distance = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = glm::conjugate(camera.Object().Rotation()) * (bounds.Corner(i) - bounds.Center());
        // In camera space z points forward, so a nearer corner has a negative z and needs more
        // distance. With a slope of 0.5, a corner at x = 1, z = -1 needs 1 / 0.5 + 1 = 3.
        distance = std::max(distance, std::max(std::abs(corner.x) / slope.x, std::abs(corner.y) / slope.y) - corner.z);
    }
    camera.Object().SetPosition(bounds.Center() - camera.Forward() * distance);
    camera.SetClipPlanes(distance * 0.05f, distance * 40);
    return distance;
}

}  // namespace

Painter& SharedPainter() {
    return Engine::System<Studio>().painter;
}

Texture Shoot() {
    SharedPainter().DrawScene({Screen::Width(), Screen::Height()});
    return SharedPainter().ReadPicture();
}

Texture Preview(const Template& source, EView view, std::optional<glm::ivec2> size) {
    Stand stand;
    const SceneObject& model = stand.Put(source);
    // A template with its own camera is shown through that, unless a size is asked for, as a sheet
    // does.
    if (const Camera* own = model.FindInChildren<Camera>(); own && !size)
        return stand.Picture(*own, {Screen::Width(), Screen::Height()});

    Bounds bounds = VisibleBounds(model);
    // A template with nothing to measure gets a unit cube, so that the camera distance is not
    // zero.
    if (bounds.IsEmpty()) bounds = {Vec3(-0.5f), Vec3(0.5f)};
    if (!size) size = SizeFor(bounds);
    const SceneObject& stage = stand.Put(Template("preview/stage"));
    // Slightly below the model, so that the floor and a flat underside don't lie in the same plane
    // and flicker.
    stage.FindChild("Floor")->SetPosition({bounds.Center().x, std::min(bounds.min.y, 0.0f) - 0.003f, 0});
    // The stage's cameras are found by the enumerator's name, so the two must be renamed together.
    Camera& camera = stage.FindChild(EnumName(view))->Get<Camera>();
    camera.SetAspect(static_cast<float>(size->x) / static_cast<float>(size->y));
    Daylight& daylight = stage.Get<Daylight>();
    daylight.shadowFocus = Frame(camera, bounds);
    daylight.shadowRadius = std::max(glm::length(bounds.Size()) * 0.9f, 4.0f);
    return stand.Picture(camera, *size);
}

Texture ContactSheet(std::span<const Texture> pictures, int columns) {
    glm::ivec2 cell(0);
    for (const Texture& picture : pictures) cell = glm::max(cell, glm::ivec2(picture.Width(), picture.Height()));
    // The gap is part of the cell, and one more closes the right and bottom edges: two columns of
    // pictures 100 wide make 2 * 106 + 6 = 218.
    cell += kSheetGap;
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    Texture sheet(columns * cell.x + kSheetGap, rows * cell.y + kSheetGap);
    std::ranges::fill(sheet.EditPixels(), 255);
    for (int i = 0; const Texture& picture : pictures) {
        sheet.Paste(picture, kSheetGap + i % columns * cell.x, kSheetGap + i / columns * cell.y);
        ++i;
    }
    return sheet;
}

}  // namespace playtest
