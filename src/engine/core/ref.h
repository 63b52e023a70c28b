#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace engine {

// Names one life of one slot. Generation 0 is never alive.
struct LifeId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const LifeId&) const = default;

    static inline const uint32_t* generations = nullptr;
};

// The base of everything that a Ref can point at. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeId Life() const { return _life; }

protected:
    // Empties every Ref to this object ahead of its destructor.
    void Expire();

private:
    LifeId _life;
};

// Thrown by following an empty Ref. The frame loop logs it and goes on with the next callback.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("an empty reference was followed") {}
};

[[noreturn]] void ThrowEmptyRef();

// A weak handle that reads as empty once its target is gone. T may be incomplete, or an interface of a Tracked class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _life(target ? static_cast<const Tracked*>(target)->Life() : LifeId{}) {}

    template <class U>
    requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive()) ThrowEmptyRef();
        return *_target;
    }

    explicit operator bool() const { return _life.IsAlive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    LifeId Life() const { return _life; }

private:
    T* _target = nullptr;
    LifeId _life;
};

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
