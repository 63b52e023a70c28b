/*
 * Opens a library at run time and looks up its symbols by name, turning each failure into an
 * exception.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace engine {

// _name is declared before _handle, so it is set when dlopen reads it.
SharedLibrary::SharedLibrary(std::string name)
    : _name(std::move(name)), _handle(dlopen(_name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (!_handle) throw std::runtime_error(fmt::format("cannot open {}: {}", _name, dlerror()));
}

void* SharedLibrary::Find(const char* symbol) const {
    void* const found = dlsym(_handle, symbol);
    if (!found) throw std::runtime_error(fmt::format("{} has no {}", _name, symbol));
    return found;
}

}  // namespace engine
