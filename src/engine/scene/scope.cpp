#include "engine/scene/scope.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

Scope::Scope(Scope* parent) : _parent(parent) {
    BindInstance(*this);
}

Scope::~Scope() {
    while (!_made.empty()) _made.pop_back();
}

Scope::Binding& Scope::NewBinding() {
    return *_bindings.emplace_back(std::make_unique<Binding>());
}

void Scope::AddExposure(Exposure exposure) {
    if (std::ranges::count(_exposures, exposure.key, &Exposure::key) != 0)
        throw std::logic_error(fmt::format("{} is bound twice", exposure.key->name()));
    _exposures.push_back(exposure);
}

void* Scope::Resolve(const detail::TypeKey& key) {
    const auto found = std::ranges::find(_exposures, &key, &Exposure::key);
    if (found == _exposures.end()) return _parent ? _parent->Resolve(key) : nullptr;
    const Exposure exposure = *found;  // making it may bind more
    return exposure.convert(InstanceOf(exposure));
}

void* Scope::InstanceOf(const Exposure& exposure) {
    Binding& binding = *exposure.binding;
    if (binding.instance) return binding.instance;
    if (std::exchange(binding.making, true))
        throw std::logic_error(fmt::format("{} depends on itself", exposure.key->name()));
    try {
        std::shared_ptr<void> made = binding.make(*this);
        return binding.instance = _made.emplace_back(std::move(made)).get();
    } catch (...) {
        binding.making = false;
        throw;
    }
}

void Scope::CreateAtOnceBindings() {
    for (size_t i = 0; i < _exposures.size(); ++i)
        if (const Exposure exposure = _exposures[i]; exposure.binding->atOnce) InstanceOf(exposure);
}

void Scope::Tick() {
    for (size_t i = 0; i < _tickables.size(); ++i) Guarded([&] { _tickables[i]->Tick(); });
}

void Scope::ThrowUnbound(std::string_view type) {
    throw std::logic_error(fmt::format("nothing is bound as {}", type));
}

}  // namespace engine
