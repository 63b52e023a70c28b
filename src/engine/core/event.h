#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

// A multicast event; a stream of values is one too. Handlers run in the order they joined and end with their owner.
// It may be raised, joined, left and even destroyed from inside a handler; who joins during a raise hears the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Tracked* owner, Handler handler) { Add(owner->Life(), true, std::move(handler)); }

    template <class T, class Base, class Result, class... Parameters>
    void Subscribe(T* owner, Result (Base::*method)(Parameters...)) {
        if constexpr (sizeof...(Parameters) == 0)
            Subscribe(owner, [owner, method](Args...) { (owner->*method)(); });
        else
            Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // A handler without an owner: it stays until Clear, so it must not capture what may die first.
    void SubscribeUnowned(Handler handler) { Add({}, false, std::move(handler)); }

    // Removes every handler of that owner.
    void Unsubscribe(const Tracked* owner) {
        Retain([life = owner->Life()](const Entry& entry) { return !entry.owned || entry.owner != life; });
    }

    void Clear() {
        Retain([](const Entry&) { return false; });
    }

    // A handler's exception reaches the caller, and the later handlers are skipped.
    void Raise(Args... args) const {
        ForEach([&](const Handler& handler) { handler(args...); });
    }

    // A handler's exception is logged, and the later handlers still run.
    void RaiseGuarded(Args... args) const {
        ForEach([&](const Handler& handler) { Guarded([&] { handler(args...); }); });
    }

    bool HasHandlers() const { return _entries && std::ranges::any_of(*_entries, &Entry::IsLive); }

private:
    struct Entry {
        LifeId owner;
        bool owned;
        Handler handler;
        bool removed = false;

        bool IsLive() const { return !removed && (!owned || owner.IsAlive()); }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void Add(LifeId owner, bool owned, Handler handler) {
        Retain([](const Entry&) { return true; });
        if (!_entries) _entries = std::make_shared<Entries>();
        if (handler) _entries->push_back(std::make_shared<Entry>(Entry{owner, owned, std::move(handler)}));
    }

    // A raise in progress keeps the list that it began with, so a shared list is copied before it changes.
    template <class Keep>
    void Retain(Keep keep) {
        if (!_entries) return;
        if (_entries.use_count() > 1) _entries = std::make_shared<Entries>(*_entries);
        std::erase_if(*_entries, [&](const auto& entry) { return entry->removed = !entry->IsLive() || !keep(*entry); });
    }

    template <class Call>
    void ForEach(Call call) const {
        const std::shared_ptr<const Entries> entries = _entries;
        if (!entries) return;
        for (const auto& entry : *entries)
            if (entry->IsLive()) call(entry->handler);
    }

    std::shared_ptr<Entries> _entries;
};

}  // namespace engine
