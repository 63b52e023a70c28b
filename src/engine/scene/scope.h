#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/names.h"

namespace engine {

// A service of a scope that is called every frame, with the per-frame callbacks. Bind it AtOnce.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class Scope;

namespace detail {

// Its address identifies a type, even an incomplete one.
struct TypeKey {
    std::string_view (*name)();
};
template <class T>
inline constexpr TypeKey kTypeKey{&TypeName<T>};

// Becomes whichever dependency a parameter asks for: T& must be bound, T* is null when it is not.
template <class Excluded>
struct Dependency {
    template <class T>
    requires std::is_class_v<T> &&(!std::is_same_v<std::remove_const_t<T>, Excluded>)operator T&() const;
    template <class T>
    operator T*() const;

    Scope& scope;
};

}  // namespace detail

// Single instances by type. A scope sees its parent's too, and destroys its own in reverse order of creation.
class Scope {
    struct Binding;

public:
    // Further words on the binding just made.
    template <class T>
    class Bound {
    public:
        Bound(Scope& scope, Binding& binding) : _scope(scope), _binding(binding) {}

        // Made while the scope is built, not when it is first needed.
        Bound& AtOnce() {
            _binding.atOnce = true;
            return *this;
        }
        template <class Interface>
        Bound& AlsoAs() {
            _scope.Expose<Interface, T>(_binding);
            return *this;
        }

    private:
        Scope& _scope;
        Binding& _binding;
    };

    explicit Scope(Scope* parent = nullptr);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // T is built through its constructor, whose parameters are references or pointers to what is bound (or Scope&).
    template <class Key, class T = Key>
    Bound<T> Bind() {
        return BindFactory<Key, T>([](Scope& scope) { return scope.Make<T>(); });
    }

    template <class Key, class T = Key, class Factory>
    Bound<T> BindFactory(Factory factory) {
        Binding& binding = NewBinding();
        binding.make = [factory](Scope& scope) mutable {
            const std::shared_ptr<T> made = factory(scope);
            if constexpr (std::is_base_of_v<ITickable, T>) scope._tickables.push_back(made.get());
            return std::shared_ptr<void>(made);
        };
        Expose<Key, T>(binding);
        return {*this, binding};
    }

    // Something that exists already and outlives the scope's users: a scene component, a settings asset.
    template <class Key>
    Bound<Key> BindInstance(Key& instance) {
        Binding& binding = NewBinding();
        binding.instance = &instance;
        Expose<Key, Key>(binding);
        return {*this, binding};
    }

    template <class T>
    T* Find() {
        return static_cast<T*>(Resolve(detail::kTypeKey<std::remove_const_t<T>>));
    }
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        ThrowUnbound(TypeName<T>());
    }

    // A new T that the scope does not keep. Of several constructors, the one with the fewest parameters is used.
    template <class T, class... Dependencies>
    std::shared_ptr<T> Make() {
        static_assert(sizeof...(Dependencies) <= 16, "no constructor takes only references and pointers");
        if constexpr (std::is_constructible_v<T, Dependencies...>)
            return std::shared_ptr<T>(new T{Dependencies{*this}...});
        else
            return Make<T, Dependencies..., detail::Dependency<T>>();
    }

    // Calls the target's public Construct, when it has one.
    template <class T>
    void Inject(T& target) {
        if constexpr (requires { &T::Construct; }) Call(target, &T::Construct);
    }

    void CreateAtOnceBindings();
    void Tick();

private:
    struct Binding {
        std::function<std::shared_ptr<void>(Scope&)> make;
        void* instance = nullptr;
        bool atOnce = false;
        bool making = false;
    };
    struct Exposure {
        const detail::TypeKey* key;
        Binding* binding;
        void* (*convert)(void*);
    };

    template <class Key, class T>
    void Expose(Binding& binding) {
        const auto convert = [](void* instance) -> void* { return static_cast<Key*>(static_cast<T*>(instance)); };
        AddExposure({&detail::kTypeKey<Key>, &binding, convert});
    }

    template <class T, class Holder, class... Parameters>
    void Call(T& target, void (Holder::*method)(Parameters...)) {
        (target.*method)(Argument<Parameters>()...);
    }

    template <class Parameter>
    Parameter Argument() {
        if constexpr (std::is_pointer_v<Parameter>)
            return Find<std::remove_pointer_t<Parameter>>();
        else
            return Get<std::remove_reference_t<Parameter>>();
    }

    Binding& NewBinding();
    void AddExposure(Exposure exposure);
    void* Resolve(const detail::TypeKey& key);
    void* InstanceOf(const Exposure& exposure);
    [[noreturn]] static void ThrowUnbound(std::string_view type);

    Scope* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::vector<Exposure> _exposures;
    std::vector<std::shared_ptr<void>> _made;
    std::vector<ITickable*> _tickables;
};

template <class Excluded>
template <class T>
requires std::is_class_v<T> &&
    (!std::is_same_v<std::remove_const_t<T>, Excluded>)detail::Dependency<Excluded>::operator T&() const {
    return scope.Get<T>();
}

template <class Excluded>
template <class T>
detail::Dependency<Excluded>::operator T*() const {
    return scope.Find<T>();
}

}  // namespace engine
