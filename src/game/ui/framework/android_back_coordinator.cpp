/*
 * Routes each escape press to the topmost active handler. Handlers, blocks and cooldown live in
 * one engine system, not in the component, so the static methods share them. An open block or a
 * running cooldown swallows the press before a handler is asked.
 */
#include "game/ui/framework/android_back_coordinator.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

const Registered<AndroidBackCoordinator> registered;

constexpr double kCooldownSeconds = 0.2;  // real time

struct BackKey : System {
    IAndroidBackHandler* TopHandler() const {
        IAndroidBackHandler* top = nullptr;
        for (const Ref<IAndroidBackHandler>& handler : handlers) {
            if (!handler->IsAndroidBackHandlerActive()) continue;
            // The >= lets the later of two equals win: with priorities 100, 150, 150 the third is
            // chosen.
            if (!top || handler->AndroidBackPriority() >= top->AndroidBackPriority()) top = handler.Get();
        }
        return top;
    }

    std::vector<Ref<IAndroidBackHandler>> handlers;
    double nextAllowedTime = 0;
    int blockCount = 0;
};

BackKey& Key() {
    return Engine::System<BackKey>();
}

}  // namespace

void AndroidBackCoordinator::RegisterAndroidBackHandler(Ref<IAndroidBackHandler> handler) {
    // Null is ignored, and registering again keeps the handler's old place among equals.
    if (handler && std::ranges::count(Key().handlers, handler) == 0) Key().handlers.push_back(handler);
}

void AndroidBackCoordinator::UnregisterAndroidBackHandler(Ref<IAndroidBackHandler> handler) {
    std::erase(Key().handlers, handler);
}

bool AndroidBackCoordinator::TryHandleAndroidBack() {
    BackKey& key = Key();
    // Destroyed handlers go first, because TopHandler dereferences every entry.
    std::erase_if(key.handlers, [](const auto& handler) { return !handler; });
    if (key.blockCount > 0 || Time::RealNow() < key.nextAllowedTime) return true;

    bool used = false;
    if (IAndroidBackHandler* top = key.TopHandler()) Guarded([&] { used = top->HandleAndroidBack(); });
    // A declined press starts no cooldown.
    if (used) key.nextAllowedTime = Time::RealNow() + kCooldownSeconds;
    return used;
}

void AndroidBackCoordinator::PushAndroidBackBlock() {
    ++Key().blockCount;
}

void AndroidBackCoordinator::PopAndroidBackBlock() {
    // Stops at zero, so a surplus pop cannot cancel a later block.
    Key().blockCount = std::max(0, Key().blockCount - 1);
}

void AndroidBackCoordinator::OnFrame() {
    if (Input::WasKeyPressed("escape")) TryHandleAndroidBack();
}

}  // namespace game
