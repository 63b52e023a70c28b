/*
 * Reads JSON values with type checks and turns a mismatch into an AssetError that says where it
 * is. A node only points into its document, which must outlive the node and the texts and names
 * taken from it. Child nodes inherit the read context. IsRoot and PathTo compare addresses, so a
 * node must be built on the value inside the document, not on a copy of it.
 */
#include "engine/scene/asset_node.h"

#include <fmt/core.h>

#include "engine/scene/asset_document.h"

namespace engine {
namespace {

// Only an error needs the path, so it is searched for then instead of being carried along.
std::optional<std::string> PathTo(const Json& target, const Json& from) {
    // An equal value elsewhere in the file is not mistaken for the target, as only the address
    // counts. The path is put together on the way back: for the 3 in {"children": [{"name": 3}]}
    // it becomes "/children/0/name".
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items())
        if (const auto rest = PathTo(target, item.value())) return "/" + item.key() + *rest;
    return std::nullopt;
}

}  // namespace

bool AssetNode::IsRoot() const {
    return _value == &_document->root;
}

bool AssetNode::IsNull() const {
    return _value->is_null();
}

bool AssetNode::IsNumber() const {
    return _value->is_number();
}

bool AssetNode::IsText() const {
    return _value->is_string();
}

bool AssetNode::IsList() const {
    return _value->is_array();
}

bool AssetNode::IsRecord() const {
    return _value->is_object();
}

bool AssetNode::AsBool() const {
    if (!_value->is_boolean()) Fail("expected true or false");
    return _value->get<bool>();
}

int64_t AssetNode::AsInteger() const {
    // A number written as 2.0 is refused, since the parser stores it as floating point; AsNumber
    // takes both forms.
    if (!_value->is_number_integer()) Fail("expected a whole number");
    return _value->get<int64_t>();
}

double AssetNode::AsNumber() const {
    if (!IsNumber()) Fail("expected a number");
    return _value->get<double>();
}

const std::string& AssetNode::AsText() const {
    if (!IsText()) Fail("expected a text");
    return _value->get_ref<const std::string&>();
}

std::vector<AssetNode> AssetNode::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<AssetNode> items;
    items.reserve(_value->size());
    for (const Json& item : *_value) items.emplace_back(*_document, item, _context);
    return items;
}

std::vector<std::pair<std::string_view, AssetNode>> AssetNode::Members() const {
    if (!IsRecord()) Fail("expected an object");
    std::vector<std::pair<std::string_view, AssetNode>> members;
    members.reserve(_value->size());
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>())
        members.emplace_back(name, AssetNode(*_document, value, _context));
    return members;
}

// A member that is present but null is found, as a node for which IsNull holds. Only an absent one
// gives nullopt.
std::optional<AssetNode> AssetNode::Find(std::string_view member) const {
    if (!IsRecord()) Fail("expected an object");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>())
        if (name == member) return AssetNode(*_document, value, _context);
    return std::nullopt;
}

AssetNode AssetNode::operator[](std::string_view member) const {
    if (const auto found = Find(member)) return *found;
    // The error names the place of the record, since the absent member has none.
    Fail(fmt::format("\"{}\" is missing", member));
}

void AssetNode::Fail(std::string_view problem) const {
    const std::string path = PathTo(*_value, _document->root).value_or("");
    throw AssetError(fmt::format("{}: {}: {}", _document->file, path.empty() ? "/" : path, problem));
}

std::string AssetNode::Dump() const {
    return _value->dump();
}

}  // namespace engine
