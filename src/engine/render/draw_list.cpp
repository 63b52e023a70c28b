/*
 * Flattens the scene into a list of draw items for one camera. Collect walks the hierarchy: group
 * components first change _context, then the object's drawables add triangles, quads or meshes,
 * which are culled and stored with a copy of that context. Flat vertices are moved to world space
 * and share one vertex and one index array, in which an item owns a contiguous range. The
 * functions at the end fill the lists from the last drawn camera backwards, so that a covered
 * screen can end the work early.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/lights.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

const Lighting kPlainDay;

// A failing dynamic_cast is slow and most components draw nothing, so the answer is remembered by class.
template <class Interface>
Interface* As(Component& component) {
    static std::unordered_map<const std::type_info*, bool> implements;
    const auto [known, isNew] = implements.try_emplace(&typeid(component));
    if (isNew) known->second = dynamic_cast<Interface*>(&component) != nullptr;
    // A class known to implement the interface is still cast, because the interface's address
    // within the object has to be found.
    return known->second ? dynamic_cast<Interface*>(&component) : nullptr;
}

bool IsInSight(const Bounds& bounds, const Mat4& viewProjection, const std::optional<Bounds>& clip) {
    const Bounds seen = bounds.Projected(viewProjection);
    return clip ? seen.Overlaps(*clip) : !seen.IsEmpty();
}

}  // namespace

// _viewProjection uses _view, so _view must stay declared before it in the class.
DrawList::DrawList(const Camera& camera)
    : _camera(camera),
      _view(camera.ViewMatrix()),
      _viewProjection(camera.ProjectionMatrix() * _view),
      _lighting(&kPlainDay) {}

void DrawList::Collect(SceneObject& object) {
    if (!object.IsActiveSelf()) return;
    // Saved before EnterGroups, which may already have changed the context when it returns false.
    const Context outer = _context;
    if (EnterGroups(object)) {
        // The layer holds back this object alone; its children are still walked, as they may be on
        // layers that the camera sees.
        if (IsOrdered() || _camera.Sees(object.Layer())) {
            for (const auto& component : object.Components())
                if (IDrawable* drawable = component->IsEnabled() ? As<IDrawable>(*component) : nullptr)
                    drawable->Draw(*this);
        }
        for (SceneObject* child : object.Children()) Collect(*child);
    }
    _context = outer;
}

bool DrawList::EnterGroups(SceneObject& object) {
    for (const auto& component : object.Components()) {
        // All groups on the object are entered before anything on it draws, so the order of its
        // components does not decide whether a fade or clip applies.
        IDrawGroup* const group = As<IDrawGroup>(*component);
        if (group && (component->IsEnabled() ? !group->EnterGroup(*this) : group->HidesWhileDisabled())) return false;
    }
    return _context.alpha > 0 && !(_context.clip && _context.clip->IsEmpty());
}

void DrawList::AddTriangles(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices,
                            const FlatStyle& style, const Mat4& world) {
    // Taken before OpenBatch appends, since the given indices count from this call's own vertices:
    // with 100 stored already, index 2 becomes 102.
    const auto first = static_cast<uint32_t>(_vertices.size());
    Item* const batch = OpenBatch(vertices, style, world);
    if (!batch) return;
    for (const uint32_t index : indices) _indices.push_back(first + index);
    // The batch may be an older one that goes on growing, so its count runs from its own start:
    // first index 30 and 42 indices stored make 12.
    batch->indexCount = static_cast<uint32_t>(_indices.size()) - batch->firstIndex;
}

void DrawList::AddQuads(std::span<const FlatVertex> vertices, const FlatStyle& style, const Mat4& world) {
    const auto first = static_cast<uint32_t>(_vertices.size());
    Item* const batch = OpenBatch(vertices, style, world);
    if (!batch) return;
    // Vertices left over after the last full four get no indices.
    for (uint32_t i = first; i + 3 < _vertices.size(); i += 4) {
        _indices.insert(_indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
        _screenCovered = _screenCovered || CoversScreen(std::span(_vertices).subspan(i, 4), style);
    }
    batch->indexCount = static_cast<uint32_t>(_indices.size()) - batch->firstIndex;
}

DrawList::Item* DrawList::OpenBatch(std::span<const FlatVertex> vertices, const FlatStyle& style, const Mat4& world) {
    const size_t first = _vertices.size();
    Bounds bounds;
    float strongest = 0;
    for (FlatVertex vertex : vertices) {
        vertex.position = Vec3(world * Vec4(vertex.position, 1));
        vertex.color.a *= _context.alpha;
        strongest = std::max(strongest, vertex.color.a);
        bounds.Add(vertex.position);
        _vertices.push_back(vertex);
    }
    // Vertices that are fully faded or out of sight are taken back; no index refers to them yet,
    // so cutting the array is enough.
    if (strongest <= 0 || !IsInSight(bounds, _viewProjection, _context.clip)) {
        _vertices.resize(first);
        return nullptr;
    }
    // Only the last item of an ordered group may grow, or the covering order would change. In the
    // world each call keeps its own item with its own depth.
    if (IsOrdered() && !_items.empty()) {
        Item& last = _items.back();
        // Alpha need not match, as it is already multiplied into the vertex colours.
        const bool samePlace = last.context.group == _context.group && last.context.clip == _context.clip;
        if (!last.mesh && samePlace && last.style == style) return &last;
    }
    return &_items.emplace_back(Item{.context = _context,
                                     .depth = DepthOf(bounds),
                                     .style = style,
                                     .firstIndex = static_cast<uint32_t>(_indices.size())});
}

void DrawList::AddMesh(const Mesh& mesh, int section, const Material& material, const Mat4& world, bool castsShadow) {
    const Bounds bounds = mesh.Extent().Transformed(world);
    const bool inSight = IsInSight(bounds, _viewProjection, _context.clip);
    castsShadow = castsShadow && !IsOrdered();
    // A scale of 0 on one axis makes the determinant 0: the mesh is flat and its matrix has no
    // inverse.
    if ((!inSight && !castsShadow) || glm::determinant(glm::mat3(world)) == 0) return;
    _items.push_back({_context, DepthOf(bounds), &mesh, &material, section, world, bounds, castsShadow, inSight});
}

void DrawList::BeginOrdered(int sortingOrder) {
    // A nested call gets a new number, and the walk brings the outer one back afterwards.
    _context.group = _groupCount++;
    _context.groupOrder = sortingOrder;
}

void DrawList::Clip(Vec2 min, Vec2 max, const Mat4& world) {
    Bounds seen = Bounds{{min, 0}, {max, 0}}.Projected(_viewProjection * world);
    // The projected rectangle is thin in depth; opening it to the whole range makes the clip act
    // on x and y alone.
    seen.min.z = -1;
    seen.max.z = 1;
    _context.clip = _context.clip ? _context.clip->Intersection(seen) : seen;
}

// Only under a canvas, where nothing is hidden by depth. A quad is convex, so it covers the screen when it holds the
// screen's corners: a hair inside them, which is still outside every pixel's samples.
bool DrawList::CoversScreen(std::span<const FlatVertex> quad, const FlatStyle& style) const {
    constexpr float kCorner = 1 - 1e-5f;
    if (!IsOrdered() || style.blend != EBlend::Alpha) return false;
    if (_context.clip && !(glm::all(glm::lessThanEqual(Vec2(_context.clip->min), Vec2(-kCorner))) &&
                           glm::all(glm::greaterThanEqual(Vec2(_context.clip->max), Vec2(kCorner)))))
        return false;
    std::array<Vec2, 4> corners;
    for (size_t i = 0; i < 4; ++i) {
        if (quad[i].color.a < 1) return false;
        const Vec4 seen = _viewProjection * Vec4(quad[i].position, 1);
        // A corner behind the eye or beyond the near or far plane means that part of the quad is
        // cut away.
        if (seen.w <= 0 || std::abs(seen.z) > seen.w) return false;
        corners[i] = Vec2(seen) / seen.w;
    }
    // The cross product of edge i with the way to the point: its sign tells on which side of the
    // edge the point lies.
    const auto turn = [&](size_t i, Vec2 point) {
        const Vec2 edge = corners[(i + 1) % 4] - corners[i], toPoint = point - corners[i];
        return edge.x * toPoint.y - edge.y * toPoint.x;
    };
    // The quad may run either way round, so signs are compared with this one. For corners (-1,
    // -1), (1, -1), (1, 1), (-1, 1) it is 2 * 2 - 0 * 2 = 4.
    const float way = turn(0, corners[2]);
    for (size_t i = 0; i < 4; ++i) {
        if (turn(i, corners[(i + 2) % 4]) * way <= 0) return false;  // not convex, or flat
        for (const Vec2 screen : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            if (turn(i, screen * kCorner) * way < 0) return false;
    }
    // A texture that is not opaque could let earlier cameras show through.
    return !style.texture || style.texture->IsOpaque();
}

namespace {

std::deque<DrawList> Collect(std::span<Camera* const> cameras, bool hidden) {
    std::deque<DrawList> lists;
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        // Added at the front, so the lists end up in drawing order although the cameras are
        // visited in reverse.
        DrawList& list = lists.emplace_front(**camera);
        for (SceneObject* root : Engine::CurrentScene().Roots()) list.Collect(*root);
        // The covering camera keeps its own list: if the second of three covers the screen, the
        // lists of the second and third remain.
        if (!hidden && list.HidesWhatIsBehind()) break;
    }
    return lists;
}

}  // namespace

std::deque<DrawList> CollectUnhidden(std::span<Camera* const> cameras) {
    return Collect(cameras, false);
}

std::deque<DrawList> CollectAll(std::span<Camera* const> cameras) {
    return Collect(cameras, true);
}

float DrawList::DepthOf(const Bounds& bounds) const {
    // Depth is taken at the centre of the box, and grows away from the camera because view z
    // points forward.
    return (_view * Vec4(bounds.Center(), 1)).z;
}

}  // namespace engine
