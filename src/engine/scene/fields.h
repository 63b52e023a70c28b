#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/scene/asset_node.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

// How asset files fill C++ objects. A component, a settings asset or a plain record lists its fields once:
//
//     void Shelf::Describe(Fields<Shelf>& fields) {
//         fields.Base<Prop>().Add("startDelay", &Shelf::startDelay).Add("renderer", &Shelf::renderer);
//     }
//
// A field may be a bool, a number, a string, an enumeration (by name), Vec2/3/4, Color, a Ref to an object or a
// component, a Template, an Asset<T>, an Event<> (its bindings), a described record, or a vector, array, map or
// optional of those. Any other type joins by declaring `void Read(const AssetNode&, T&)` in its namespace. A
// record or settings asset with a public `void Validate(const AssetNode&)` has it called once it is read.
namespace engine {

// The fields and bindable actions of one type, with the type erased.
struct FieldTable {
    struct Field {
        std::string_view name;
        std::function<void*(void* object)> locate;
        void (*read)(const AssetNode& node, void* member, std::any* cache);
    };
    struct BindableAction {
        std::string_view name;
        std::function<void(void* object)> call;
    };

    const Field& Get(std::string_view name, const AssetNode& where) const;
    void ReadRecord(const AssetNode& node, void* object) const;
    void Inherit(const FieldTable& base, void* (*toBase)(void*));

    std::vector<Field> fields;
    std::vector<BindableAction> actions;
};

template <class T>
class Fields;

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
const FieldTable& TableOf();

void Read(const AssetNode& node, bool& value);
void Read(const AssetNode& node, int& value);
void Read(const AssetNode& node, int64_t& value);
void Read(const AssetNode& node, float& value);
void Read(const AssetNode& node, double& value);
void Read(const AssetNode& node, std::string& value);
void Read(const AssetNode& node, Vec2& value);  // [x, y], or one number for all
void Read(const AssetNode& node, Vec3& value);  // [x, y, z], or one number for all
void Read(const AssetNode& node, Vec4& value);
void Read(const AssetNode& node, Color& value);  // "#rrggbb" or "#rrggbbaa"
void Read(const AssetNode& node, Template& value);
void Read(const AssetNode& node, Event<>& value);

namespace detail {

int ReadEnumerator(const AssetNode& node, std::span<const Enumerator> all);
int EnumeratorNamed(std::string_view name, const AssetNode& where, std::span<const Enumerator> all);
// Null for a null, and when there is no object yet to start from.
SceneObject* ReadReference(const AssetNode& node);

}  // namespace detail

template <class E>
requires std::is_enum_v<E>
void Read(const AssetNode& node, E& value) {
    value = static_cast<E>(detail::ReadEnumerator(node, Enumerators<E>()));
}

template <Described T>
void Read(const AssetNode& node, T& value) {
    TableOf<T>().ReadRecord(node, &value);
    if constexpr (requires { value.Validate(node); }) value.Validate(node);
}

template <class T>
void Read(const AssetNode& node, Ref<T>& value) {
    SceneObject* const object = detail::ReadReference(node);
    if constexpr (std::same_as<T, SceneObject>) {
        value = object;
    } else {
        value = object ? object->Find<T>() : nullptr;
        if (object && !value) node.Fail(fmt::format("\"{}\" has no {}", object->Name(), TypeName<T>()));
    }
}

// A resource name, or the settings written in place.
template <class T>
void Read(const AssetNode& node, Asset<T>& value) {
    using Settings = std::remove_const_t<T>;
    if (node.IsNull()) {
        value = nullptr;
    } else if (node.IsText()) {
        if (!Assets::Exists(node.AsText())) node.Fail(fmt::format("there is no asset \"{}\"", node.AsText()));
        value = Assets::Load<Settings>(node.AsText());
    } else {
        const auto settings = std::make_shared<Settings>();
        Read(node, *settings);
        value = settings;
    }
}

template <class T>
void Read(const AssetNode& node, std::optional<T>& value) {
    if (node.IsNull()) return value.reset();
    Read(node, value ? *value : value.emplace());
}

template <class T>
void Read(const AssetNode& node, std::vector<T>& value) {
    value.clear();
    for (const AssetNode& item : node.Items()) Read(item, value.emplace_back());
}

template <class T, size_t Size>
void Read(const AssetNode& node, std::array<T, Size>& value) {
    const std::vector<AssetNode> items = node.Items();
    if (items.size() != Size) node.Fail(fmt::format("expected a list of {}", Size));
    for (size_t i = 0; i < Size; ++i) Read(items[i], value[i]);
}

// Keyed by text or by an enumeration.
template <class Key, class T, class Order>
void Read(const AssetNode& node, std::map<Key, T, Order>& value) {
    for (const auto& [name, member] : node.Members()) {
        if constexpr (std::is_enum_v<Key>)
            Read(member, value[static_cast<Key>(detail::EnumeratorNamed(name, member, Enumerators<Key>()))]);
        else
            Read(member, value[Key(name)]);
    }
}

namespace detail {

// What holds no reference is the same for every instance of a template, so it is parsed once and then copied.
template <class Member>
void ReadMember(const AssetNode& node, void* address, std::any* cache) {
    Member& member = *static_cast<Member*>(address);
    if constexpr (std::copyable<Member>) {
        if (const Member* known = std::any_cast<Member>(cache)) {
            member = *known;
            return;
        }
    }
    Read(node, member);
    if constexpr (std::copyable<Member>) {
        if (cache && !node.Context()->sawReference) *cache = member;
    }
}

template <class Derived, class Base>
void* ToBase(void* object) {
    return static_cast<Base*>(static_cast<Derived*>(object));
}

}  // namespace detail

template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : _table(table) {}

    template <class Member, class Holder>
    Fields& Add(std::string_view name, Member Holder::*member) {
        const auto locate = [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); };
        _table.fields.push_back({name, locate, &detail::ReadMember<Member>});
        return *this;
    }

    // Lets an event in a template be bound to this method: "onClick": "Path:Type.Name".
    template <class Holder>
    Fields& Bindable(std::string_view name, void (Holder::*method)()) {
        _table.actions.push_back({name, [method](void* object) { (static_cast<T*>(object)->*method)(); }});
        return *this;
    }

    // The fields and actions of a base class. A class without a Describe of its own has them anyway.
    template <class BaseClass>
    Fields& Base() {
        _table.Inherit(TableOf<BaseClass>(), &detail::ToBase<T, BaseClass>);
        return *this;
    }

private:
    FieldTable& _table;
};

namespace detail {

template <class T, class Describer>
void Describe(Fields<T>& fields, void (*describe)(Fields<Describer>&)) {
    if constexpr (std::same_as<T, Describer>)
        describe(fields);
    else
        fields.template Base<Describer>();
}

}  // namespace detail

template <class T>
const FieldTable& TableOf() {
    static const FieldTable table = [] {
        FieldTable result;
        Fields<T> fields(result);
        if constexpr (Described<T>) detail::Describe(fields, &T::Describe);
        return result;
    }();
    return table;
}

template <class T>
Asset<T> Assets::Load(std::string_view name) {
    const auto read = [](const AssetNode& node) -> std::shared_ptr<void> {
        const auto settings = std::make_shared<T>();
        Read(node, *settings);
        return settings;
    };
    return std::static_pointer_cast<T>(LoadSettings(name, TypeName<T>(), read));
}

}  // namespace engine
