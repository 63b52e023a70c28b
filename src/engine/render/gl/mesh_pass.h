#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/gl/program.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/uploads.h"

namespace engine::gl {

// Draws lit meshes. Each gets the variant of its material's shader that has only what it needs.
class MeshPass {
public:
    explicit MeshPass(Uploads& uploads) : _uploads(uploads) {}

    // `shadows` may be null. Both must last until the camera is done.
    void BeginCamera(const DrawList& list, const ShadowMap* shadows);
    void Draw(const DrawList::Item& item);

private:
    struct Features {
        bool shadows, textured, glossy, additive, lamps;

        std::string Defines() const;
        auto operator<=>(const Features&) const = default;
    };
    struct Variant {
        std::unique_ptr<Program> program;
        uint64_t camera = 0;  // the one whose values it holds
    };

    const Program& Use(const std::string& shader, Features features);
    void SetCameraValues(const Program& program) const;
    std::vector<const Light*> LampsNear(const Bounds& bounds) const;

    Uploads& _uploads;
    std::map<std::pair<std::string, Features>, Variant> _variants;
    const DrawList* _list = nullptr;
    const ShadowMap* _shadows = nullptr;
    uint64_t _camera = 0;
};

// How much of the item shows, as it fades in or out: 0 to 1.
float Presence(const DrawList::Item& item);
// Whether it is made to be seen through, however present it is.
bool IsSeeThrough(const DrawList::Item& item);

}  // namespace engine::gl
