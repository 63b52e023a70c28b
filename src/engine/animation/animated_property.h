#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/scene/scene_object.h"

namespace engine {

// One value of one object that an animator can drive, as up to four channels. Harmless once the object is gone.
struct AnimatedProperty {
    using Binder = std::function<std::optional<AnimatedProperty>(SceneObject&)>;

    // Several kinds of component may share a name; an object gets the first that it has.
    static void Register(std::string_view name, Binder binder);
    // A name may end in .x, .y, .z or .a to mean that channel alone.
    static bool IsKnown(std::string_view name);
    static std::optional<AnimatedProperty> Bind(SceneObject& object, std::string_view name);

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
};

namespace detail {

template <class T>
Vec4 ToChannels(T value) {
    if constexpr (std::same_as<T, Color>)
        return value.ToVec4();
    else if constexpr (std::same_as<T, Vec3>)
        return {value, 0};
    else if constexpr (std::same_as<T, Vec2>)
        return {value, 0, 0};
    else
        return Vec4(static_cast<float>(value));
}

template <class T>
T FromChannels(Vec4 channels) {
    if constexpr (std::same_as<T, Color>)
        return {channels.r, channels.g, channels.b, channels.a};
    else if constexpr (std::same_as<T, bool>)
        return channels.x >= 1;  // so that a switch waits for its key
    else if constexpr (std::same_as<T, float>)
        return channels.x;
    else
        return T(channels);
}

}  // namespace detail

// Lets animation assets name a bool, float, Vec2, Vec3 or Color of a component. One line in the file that defines it:
//
//     static const Animatable<CanvasGroup> alpha("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
template <class Holder>
class Animatable {
public:
    template <class Get, class Set>
    Animatable(std::string_view name, Get get, Set set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Get, Holder&>>;
        AnimatedProperty::Register(name, [=](SceneObject& object) -> std::optional<AnimatedProperty> {
            const Ref<Holder> holder = Find(object);
            if (!holder) return std::nullopt;
            return AnimatedProperty{
                [=] { return holder ? detail::ToChannels<Value>(std::invoke(get, *holder)) : Vec4(0); },
                [=](Vec4 channels) {
                    if (holder) std::invoke(set, *holder, detail::FromChannels<Value>(channels));
                }};
        });
    }

private:
    static Holder* Find(SceneObject& object) {
        if constexpr (std::same_as<Holder, SceneObject>)
            return &object;
        else
            return object.Find<Holder>();
    }
};

}  // namespace engine
