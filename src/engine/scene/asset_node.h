#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

struct AssetDocument;
class SceneObject;

// A broken asset: "file: /path/inside: what is wrong".
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What references by path are relative to while a component's fields are read.
struct ReadContext {
    SceneObject* holder = nullptr;
    bool sawReference = false;
};

// A place in an asset file. Whatever is not as asked throws an AssetError that names the place.
class AssetNode {
public:
    AssetNode(const AssetDocument& document, const Json& value, ReadContext* context = nullptr)
        : _document(&document), _value(&value), _context(context) {}

    bool IsRoot() const;
    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    std::vector<AssetNode> Items() const;
    std::vector<std::pair<std::string_view, AssetNode>> Members() const;  // in the file's order
    std::optional<AssetNode> Find(std::string_view member) const;
    AssetNode operator[](std::string_view member) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Raw() const { return *_value; }
    std::string Dump() const;  // as compact JSON text: equal values give equal texts
    ReadContext* Context() const { return _context; }
    AssetNode WithContext(ReadContext* context) const { return {*_document, *_value, context}; }

private:
    const AssetDocument* _document;
    const Json* _value;
    ReadContext* _context;
};

}  // namespace engine
