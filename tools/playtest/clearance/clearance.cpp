#include "playtest/clearance/clearance.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/world/room_def.h"
#include "playtest/bot/ballistics.h"
#include "playtest/bot/pilot.h"
#include "playtest/bot/scout.h"
#include "playtest/bot/terrain.h"

namespace playtest {
namespace {

using namespace engine;
using game::RoomDef;

constexpr float kSlabHalfDepth = 0.195f;  // 0.2, but for what is set just behind it, as the rim of a plate
constexpr float kFloorCover = 0.03f;      // rugs and puddles lie in it, and the bottle is dead when it gets there
constexpr float kCell = 0.05f;            // metres, of the map of where the bottle flies
constexpr float kTakeoffStep = 0.2f;      // between the places on a platform that flights start from
constexpr int kTapStride = 2;             // ticks between the second taps tried
constexpr float kFarAway = 1e5f;          // where the terrain puts what is switched off
constexpr float kProud = 0.05f;           // a bevel, a cushion or a rim may stand that far out of its collider
constexpr Vec2 kBottleHalfSize{0.15f, 0.4f};
// What is smaller than that one way, and than a thin rod another, is the corner of a bevel or the bulge of a round
// side that the grid of points just caught.
constexpr float kSliver = 0.05f;
constexpr float kRod = 0.02f;
constexpr float kSpacing = 0.04f;  // between the points tried on a triangle
constexpr int kMostSteps = 400;    // along a triangle's edge

// What holds the bottle back, or notices it.
struct Blocker {
    const Collider* collider;
    WorldBounds bounds;
    const SceneObject* piece;
};

// The object below its room that a template put there: a piece of furniture, a prop, a set of decor.
const SceneObject* PieceOf(const SceneObject& object) {
    const SceneObject* piece = &object;
    while (piece->Parent() && !piece->Parent()->Find<RoomDef>()) piece = piece->Parent();
    return piece;
}

bool CrossesSlab(const WorldBounds& bounds) {
    return bounds.min.z < kSlabHalfDepth && bounds.max.z > -kSlabHalfDepth;
}

// Within `distance` of its collider.
bool IsInside(const Blocker& blocker, Vec3 point, float distance) {
    const WorldBounds& bounds = blocker.bounds;
    if (glm::any(glm::lessThan(point, bounds.min - distance)) ||
        glm::any(glm::greaterThan(point, bounds.max + distance)))
        return false;
    const auto* box = dynamic_cast<const BoxCollider*>(blocker.collider);
    if (!box) return true;  // its bounds will do for the few that are not boxes
    const SceneObject& object = box->Object();
    const Vec3 margin = distance / glm::max(glm::abs(object.WorldScale()), Vec3(0.001f));
    const Vec3 local = glm::abs(object.ToLocal(point) - box->Center());
    return glm::all(glm::lessThanEqual(local, glm::abs(box->Size()) * 0.5f + margin));
}

// Every box that the turning bottle fills on a flight from a platform that ends on one, by the bot's reckoning: a
// jump or a double jump, from anywhere on a platform, to the right, and in a tower also to the left.
class FlightSpace {
public:
    explicit FlightSpace(Session& session) {
        const Pilot pilot(session);
        const Terrain terrain(pilot);
        const Ballistics ballistics(terrain, RulesOf(pilot));
        std::vector<Rect> tops;
        for (const Feature& feature : terrain.Features()) {
            const Rect& box = feature.At(0);
            if (feature.role != ERole::Platform || box.min.x < -kFarAway) continue;  // or switched off
            tops.push_back(box);
            _extent = _extent.IsEmpty() ? box : Rect{glm::min(_extent.min, box.min), glm::max(_extent.max, box.max)};
        }
        _extent = {_extent.min - Vec2(8), _extent.max + Vec2(8)};
        _size = glm::ivec2(glm::ceil(_extent.Size() / kCell));
        _cells.assign(static_cast<size_t>(_size.x) * _size.y, false);
        const auto mark = [this](std::span<const Ballistics::Pose> poses) {
            for (const Ballistics::Pose& pose : poses) Mark(pose);
        };
        for (const Rect& top : tops) {
            for (float x = top.min.x; x <= top.max.x; x += kTakeoffStep) {
                const Takeoff takeoff{.position = {x, top.max.y + game::kBottleHeight / 2}};
                ballistics.Sweep(takeoff, 1, kTapStride, mark);
                if (pilot.IsClimbing()) ballistics.Sweep(takeoff, -1, kTapStride, mark);
            }
        }
    }

    bool Contains(Vec2 point) const {
        const glm::ivec2 cell = CellOf(point);
        return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y && _cells[Index(cell)];
    }

private:
    glm::ivec2 CellOf(Vec2 point) const { return glm::ivec2(glm::floor((point - _extent.min) / kCell)); }
    size_t Index(glm::ivec2 cell) const { return static_cast<size_t>(cell.y) * _size.x + cell.x; }

    // The cells whose middles lie within half a cell's diagonal of the turned bottle.
    void Mark(const Ballistics::Pose& pose) {
        const Vec2 half = kBottleHalfSize + kCell * 0.71f;
        const float radians = glm::radians(pose.angle), c = std::cos(radians), s = std::sin(radians);
        const Vec2 reach = glm::abs(Vec2(c * half.x, s * half.x)) + glm::abs(Vec2(s * half.y, c * half.y));
        const glm::ivec2 low = glm::max(CellOf(pose.position - reach), glm::ivec2(0));
        const glm::ivec2 high = glm::min(CellOf(pose.position + reach), _size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = _extent.min + (Vec2(x, y) + 0.5f) * kCell - pose.position;
                const Vec2 along(c * offset.x - s * offset.y, s * offset.x + c * offset.y);
                if (std::abs(along.x) <= half.x && std::abs(along.y) <= half.y) _cells[Index({x, y})] = true;
            }
        }
    }

    Rect _extent{Vec2(1), Vec2(0)};
    glm::ivec2 _size{0};
    std::vector<bool> _cells;
};

// Loose things (a can's lid, books, sausages) give way to the bottle when it knocks them, as they are meant to.
bool IsScenery(const SceneObject& object) {
    const ELayer layer = object.Layer();
    return layer != ELayer::UI && layer != ELayer::Overlay && layer != ELayer::Debris;
}

bool IsNoticeable(Vec3 size) {
    std::array<float, 3> sides{size.x, size.y, size.z};
    std::ranges::sort(sides);
    return sides[2] >= kSliver && sides[1] >= kRod;
}

class Scan {
public:
    explicit Scan(Session& session) : _flights(session) {
        const auto settings = Assets::Load<PhysicsSettings>("settings/physics");
        const SceneObject& bottle = game::BottleControl::Instance->Object();
        std::set<const SceneObject*> noticing, solid;
        for (SceneObject* root : Engine::CurrentScene().Roots()) {
            for (const Ref<Collider>& collider : root->FindAllInChildren<Collider>()) {
                const SceneObject& object = collider->Object();
                if (!collider->IsRunning() || object.IsDoomed() || object.IsWithin(bottle)) continue;
                if (!settings->Interact(object.Layer(), bottle.Layer())) continue;
                const WorldBounds bounds = collider->Bounds();
                if (!CrossesSlab(bounds)) continue;
                (collider->IsTrigger() ? noticing : solid).insert(PieceOf(object));
                (collider->IsTrigger() ? _triggers : _solids).push_back({collider.Get(), bounds, PieceOf(object)});
            }
        }
        for (const SceneObject* piece : noticing)
            if (!solid.contains(piece)) _passable.insert(piece);
    }

    std::vector<Intrusion> Run() {
        const SceneObject& bottle = game::BottleControl::Instance->Object();
        std::vector<Intrusion> found;
        for (SceneObject* root : Engine::CurrentScene().Roots()) {
            for (const Ref<MeshRenderer>& renderer : root->FindAllInChildren<MeshRenderer>()) {
                const SceneObject& object = renderer->Object();
                if (!renderer->IsRunning() || object.IsDoomed() || object.IsWithin(bottle)) continue;
                if (!IsScenery(object) || !renderer->GetMesh()) continue;
                const Bounds part = Intruding(*renderer);
                if (!part.IsEmpty() && IsNoticeable(part.Size())) found.push_back(Describe(object, part));
            }
        }
        return found;
    }

private:
    bool CanHoldTheBottle(Vec3 point) const {
        return std::abs(point.z) < kSlabHalfDepth && point.y > kFloorCover && _flights.Contains(Vec2(point));
    }

    // A piece that only notices the bottle (a ring that teleports it, glass that breaks, a beam that burns, a fan's
    // air) is there to be gone through, and so is what a piece draws in a trigger of its own (a toaster's slots).
    bool IsCovered(Vec3 point, const SceneObject* piece) const {
        const auto inside = [&](const Blocker& blocker) { return IsInside(blocker, point, kProud); };
        const auto ownInside = [&](const Blocker& blocker) { return blocker.piece == piece && inside(blocker); };
        return _passable.contains(piece) || std::ranges::any_of(_solids, inside) ||
               std::ranges::any_of(_triggers, ownInside);
    }

    // The bounds of the points of its triangles that stand where the bottle can be, uncovered.
    Bounds Intruding(const MeshRenderer& renderer) const {
        const Mesh& mesh = *renderer.GetMesh();
        const Mat4& toWorld = renderer.Object().WorldMatrix();
        const SceneObject* piece = PieceOf(renderer.Object());
        const std::span<const MeshVertex> vertices = mesh.Vertices();
        const std::span<const uint32_t> indices = mesh.Indices();
        Bounds part;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a(toWorld * Vec4(vertices[indices[i]].position, 1));
            const Vec3 b(toWorld * Vec4(vertices[indices[i + 1]].position, 1));
            const Vec3 c(toWorld * Vec4(vertices[indices[i + 2]].position, 1));
            const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
            if (low.z >= kSlabHalfDepth || high.z <= -kSlabHalfDepth || high.y <= kFloorCover) continue;
            const float longest = std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
            const int steps = std::clamp(static_cast<int>(std::ceil(longest / kSpacing)), 1, kMostSteps);
            for (int u = 0; u <= steps; ++u) {
                for (int v = 0; u + v <= steps; ++v) {
                    const Vec3 point = a + (b - a) * (float(u) / steps) + (c - a) * (float(v) / steps);
                    if (CanHoldTheBottle(point) && !IsCovered(point, piece)) part.Add(point);
                }
            }
        }
        return part;
    }

    static Intrusion Describe(const SceneObject& object, Bounds part) {
        const RoomDef* room = object.FindInParents<RoomDef>();
        if (!room) return {"", object.Path(), part};
        const SceneObject& root = room->Object();
        const std::string path = object.Path().substr(std::min(object.Path().size(), root.Path().size() + 1));
        return {room->Id(), path, {part.min - root.Position(), part.max - root.Position()}};
    }

    FlightSpace _flights;
    std::vector<Blocker> _solids;
    std::vector<Blocker> _triggers;
    std::set<const SceneObject*> _passable;
};

}  // namespace

std::vector<Intrusion> FindIntrusions(Session& session) {
    return Scan(session).Run();
}

}  // namespace playtest
