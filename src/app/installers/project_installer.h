#pragma once

#include "engine/scene/scope.h"

namespace app {

// Fills the application's scope, which lasts as long as the process. The platform's services are bound before it.
class ProjectInstaller {
public:
    static void InstallBindings(engine::Scope& scope);
};

}  // namespace app
