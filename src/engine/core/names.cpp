#include "engine/core/names.h"

namespace engine::detail {
namespace {

std::string_view Unqualified(std::string_view name) {
    return name.substr(name.find_last_of(": ", name.find('<')) + 1);
}

}  // namespace

// The signature ends with "Values = {ns::E::A, (ns::E)1, ns::E::C}]": a value without a name is written as a cast.
std::vector<Enumerator> ParseEnumerators(std::string_view signature) {
    std::string_view list = signature.substr(signature.find(" = ") + 4);
    list.remove_suffix(2);
    std::vector<Enumerator> all;
    for (int value = kFirstEnumerator; !list.empty(); ++value) {
        const std::string_view item = list.substr(0, list.find(", "));
        const std::string_view name = item.substr(item.rfind(':') + 1);
        if (name.size() < item.size() && name.find(')') == std::string_view::npos) all.push_back({value, name});
        list.remove_prefix(std::min(item.size() + 2, list.size()));
    }
    return all;
}

// The signature ends with "T = ns::Name]".
std::string_view ParseTypeName(std::string_view signature) {
    signature.remove_suffix(1);
    return Unqualified(signature.substr(signature.find(" = ") + 3));
}

}  // namespace engine::detail
