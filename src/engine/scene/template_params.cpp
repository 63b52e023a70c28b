#include "engine/scene/template_params.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Works out + - * / and brackets on numbers and parameters.
class Arithmetic {
public:
    Arithmetic(const AssetNode& node, const Json& params) : _node(node), _params(params), _rest(node.AsText()) {}

    // A whole result is an integer, so that it may fill a count.
    Json Evaluate() {
        const double value = Sum();
        if (!_rest.empty() || !std::isfinite(value)) _node.Fail("this cannot be worked out");
        return value == std::floor(value) && std::abs(value) < 1e9 ? Json(static_cast<int>(value)) : Json(value);
    }

private:
    bool Skip(char symbol) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        const bool found = _rest.starts_with(symbol);
        if (found) _rest.remove_prefix(1);
        return found;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Skip('+'))
                value += Product();
            else if (Skip('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Skip('*'))
                value *= Factor();
            else if (Skip('/'))
                value /= Factor();
            else
                return value;
        }
    }

    double Factor() {
        if (Skip('$')) return Factor();
        if (Skip('-')) return -Factor();
        if (!Skip('('))
            return !_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest[0])) ? Param() : Number();
        const double value = Sum();
        if (!Skip(')')) _node.Fail("a bracket is not closed");
        return value;
    }

    double Param() {
        const std::string name(_rest.substr(0, _rest.find_first_of(" +-*/()")));
        _rest.remove_prefix(name.size());
        if (!_params.contains(name)) _node.Fail(fmt::format("there is no parameter \"{}\"", name));
        if (!_params[name].is_number()) _node.Fail(fmt::format("\"{}\" is not a number", name));
        return _params[name].get<double>();
    }

    double Number() {
        double value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc()) _node.Fail("expected a number or a parameter");
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    const AssetNode& _node;
    const Json& _params;
    std::string_view _rest;
};

Json Substitute(const AssetNode& node, const Json& params) {
    if (node.IsText() && node.AsText().starts_with('$')) {
        const auto whole = params.find(node.AsText().substr(1));
        return whole != params.end() ? *whole : Arithmetic(node, params).Evaluate();
    }
    if (node.IsList()) {
        Json list = Json::array();
        for (const AssetNode& item : node.Items()) list.push_back(Substitute(item, params));
        return list;
    }
    if (node.IsRecord()) {
        Json record = Json::object();
        record.get_ref<Json::object_t&>().reserve(node.Raw().size());  // growing it would copy every member
        for (const auto& [name, member] : node.Members()) record[std::string(name)] = Substitute(member, params);
        return record;
    }
    return node.Raw();
}

}  // namespace

Json ApplyParams(const AssetNode& root, const std::optional<AssetNode>& with) {
    Json params = Json::object();
    if (const std::optional<AssetNode> declared = root.Find("params")) {
        for (const auto& [name, fallback] : declared->Members()) {
            const std::optional<AssetNode> given = with ? with->Find(name) : std::nullopt;
            Json value = given ? given->Raw() : Substitute(fallback, params);
            params[std::string(name)] = std::move(value);
        }
    }
    if (with) {
        for (const auto& [name, value] : with->Members())
            if (!params.contains(name)) value.Fail("the template has no such parameter");
    }
    return Substitute(root, params);
}

}  // namespace engine
