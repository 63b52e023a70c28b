#pragma once

namespace engine {
class Scope;
}

namespace app {

// Binds the ads, analytics and attribution controllers, and the views of the local services, in the application
// scope. They are made at once, before the first scene, and outlive every reload of it.
void InstallServices(engine::Scope& scope);

}  // namespace app
