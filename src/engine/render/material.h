#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"

namespace engine {

class Texture;

// A shader and its named values (docs/rendering.md). Every material has "_Color", "_Transparency" (1 solid,
// 0 invisible), "_Glow", "_Gloss", "_Offset" and "_Tiling"; a shader may add any others.
class Material : public Tracked {
public:
    // What a file says besides the values; fixed once it is read.
    struct Setup {
        std::string shader = "plain";
        std::shared_ptr<const Texture> texture;
        bool transparent = false;  // the texture or the shader lets the background through
        bool additive = false;
    };

    Material() = default;
    // An instance: it follows `source` in every value that it has not been given itself.
    explicit Material(Asset<const Material> source) : _source(std::move(source)) {}

    // An unknown name reads as zero.
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }
    Color GetColor(std::string_view name = "_Color") const;
    void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVec4()); }
    void SetColor(Color color) { SetColor("_Color", color); }
    Vec2 TextureOffset() const { return Vec2(GetVector("_Offset")); }
    void SetTextureOffset(Vec2 offset) { SetVector("_Offset", Vec4(offset, 0, 0)); }

    const Setup& GetSetup() const { return _source ? _source->GetSetup() : _setup; }

private:
    friend void Read(const AssetNode& node, Material& material);

    struct Value {
        std::string name;
        Vec4 value;
    };

    Asset<const Material> _source;
    Setup _setup;
    std::vector<Value> _values;
};

void Read(const AssetNode& node, Material& material);

}  // namespace engine
