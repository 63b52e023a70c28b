#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bounds.h"

namespace engine {

class Camera;
class Light;
class Material;
class Mesh;
class SceneObject;
class Texture;
struct Lighting;

// A corner of an unlit triangle. The colour multiplies the texture.
struct FlatVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
};

enum class EBlend { Alpha, Additive };

// How a batch of unlit triangles is drawn. Both sides show.
struct FlatStyle {
    const Texture* texture = nullptr;  // owned by a shared_ptr that outlives the frame; none is plain white
    EBlend blend = EBlend::Alpha;
    bool uvInPixels = false;  // uv counts texels, so that it stays right when an atlas grows later in the frame
    int order = 0;            // in the world, higher orders are drawn later whatever their distance
    bool overScene = false;   // in the world, drawn after all the rest and hidden by nothing, as a title over its level

    bool operator==(const FlatStyle&) const = default;
};

// Everything one camera shows in one frame. It is filled by walking the active objects in hierarchy order.
//
// In the world, solid meshes come first and the rest follows far to near, hidden by what is solid. Under an object
// that called BeginOrdered (a canvas) things cover one another in the order they were added, over all of the world.
class DrawList {
public:
    // What the objects above the current one have set. The walk restores it on leaving an object.
    struct Context {
        int group = -1;  // index of the ordered group; -1 is the world
        int groupOrder = 0;
        float alpha = 1;
        std::optional<Bounds> clip;  // in the camera's clip space
    };

    // One draw call.
    struct Item {
        Context context;
        float depth = 0;  // along the camera's view, in world units

        // A mesh: one of its sections with its material.
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        int section = 0;
        Mat4 world{1};
        Bounds bounds;  // in the world
        bool castsShadow = false;
        bool inSight = true;  // what is out of sight may still throw its shadow into it

        // Without a mesh: a range of Indices().
        FlatStyle style;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    explicit DrawList(const Camera& camera);

    // Walks `object` and everything below it.
    void Collect(SceneObject& object);

    // The camera being drawn: billboards face it, a canvas checks that it is its own.
    const Camera& Viewer() const { return _camera; }

    // For IDrawable. `world` takes the vertices to world space. Everything is copied.
    void AddTriangles(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices, const FlatStyle& style,
                      const Mat4& world = Mat4(1));
    // Four vertices a quad, in order round its edge.
    void AddQuads(std::span<const FlatVertex> vertices, const FlatStyle& style, const Mat4& world = Mat4(1));
    // The mesh and the material must outlive the frame.
    void AddMesh(const Mesh& mesh, int section, const Material& material, const Mat4& world, bool castsShadow);
    void AddLight(const Light& light) { _lights.push_back(&light); }
    void SetLighting(const Lighting& lighting) { _lighting = &lighting; }

    // For IDrawGroup; each holds for the current object and everything below it.
    // Starts an ordered group. Groups are drawn by rising `sortingOrder`, equal ones in hierarchy order. Inside one,
    // layers no longer matter: whoever starts it has decided that this camera shows it.
    void BeginOrdered(int sortingOrder);
    bool IsOrdered() const { return _context.group >= 0; }
    // Narrows drawing to the screen rectangle round the rectangle `min`..`max` of the local xy plane of `world`.
    void Clip(Vec2 min, Vec2 max, const Mat4& world);
    // Fades triangles, particles and models alike.
    void MultiplyAlpha(float alpha) { _context.alpha *= alpha; }

    // For the graphics side.
    // Nothing that cameras before this one draw would show: a canvas lays something opaque over every pixel.
    bool HidesWhatIsBehind() const { return _screenCovered; }
    std::span<const Item> Items() const { return _items; }
    std::span<const FlatVertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Light* const> Lights() const { return _lights; }
    const Lighting& CurrentLighting() const { return *_lighting; }
    const Mat4& ViewProjection() const { return _viewProjection; }

private:
    bool EnterGroups(SceneObject& object);
    // Copies the vertices and gives the item that takes their indices, or none when they are out of sight.
    Item* OpenBatch(std::span<const FlatVertex> vertices, const FlatStyle& style, const Mat4& world);
    float DepthOf(const Bounds& bounds) const;
    bool CoversScreen(std::span<const FlatVertex> quad, const FlatStyle& style) const;

    const Camera& _camera;
    Mat4 _view;
    Mat4 _viewProjection;
    const Lighting* _lighting;
    Context _context;
    int _groupCount = 0;
    bool _screenCovered = false;
    std::vector<Item> _items;
    std::vector<FlatVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<const Light*> _lights;
};

// The lists of those cameras, given in drawing order, that no later one hides, filled from the current scene. They are
// filled from the front back, so that a hidden camera's objects are not even walked.
std::deque<DrawList> CollectUnhidden(std::span<Camera* const> cameras);
// The lists of all of them, hidden or not.
std::deque<DrawList> CollectAll(std::span<Camera* const> cameras);

}  // namespace engine
