/*
 * Makes the local services reachable by their interfaces and keeps them going. Install creates one
 * object that holds them and binds its members in the scope. From then on the ServiceAnswers phase
 * of a frame leads to Update, which moves transfers, ads, notifications and delayed answers on.
 * The preferences in the shared context are stored by FinishWork at a pause, and once more by the
 * destructor.
 */
#include "platform/desktop/local_services.h"

#include "engine/core/application.h"
#include "engine/scene/engine.h"

namespace platform {

using namespace engine;

namespace {

// The services' turn in a frame.
class ServiceTurn : public System {
public:
    Event<> Began;

private:
    void Run(EPhase phase) override {
        if (phase == EPhase::ServiceAnswers) Began.RaiseGuarded();
    }
};

}  // namespace

LocalServices& LocalServices::Install(Scope& scope, const std::filesystem::path& dataFolder,
                                      const DeviceOptions& options) {
    // The capture copies the folder and the options, so the factory does not depend on the
    // caller's objects.
    scope.BindFactory<LocalServices>([=](Scope&) { return std::make_shared<LocalServices>(dataFolder, options); });
    auto& services = scope.Get<LocalServices>();
    services.BindInterfaces(scope);
    return services;
}

LocalServices::LocalServices(const std::filesystem::path& dataFolder, const DeviceOptions& options)
    : context(dataFolder), device(context, options), notifications(context, options.openedFromNotification) {
    Engine::System<ServiceTurn>().Began.Subscribe(this, &LocalServices::Update);
    Application::OnFocus().Subscribe(this, &LocalServices::SaveAfterNextPause);
}

// Only saves: transfers under way are finished by FinishWork, not here.
LocalServices::~LocalServices() {
    context.preferences.Save();
}

void LocalServices::BindInterfaces(Scope& scope) {
    scope.BindInstance<IPreferences>(context.preferences);
    scope.BindInstance<ISetAside>(context.setAside);
    scope.BindInstance<ConsentEndpoints>(context.settings.consent);
    scope.BindInstance<IDevice>(device);
    scope.BindInstance<IAppIdProvider>(device);
    // Users get the publisher as their HTTP client. It is built on http, which is not bound
    // itself.
    scope.BindInstance<IHttpClient>(publisher);
    scope.BindInstance<IGameServices>(gameServices);
    scope.BindInstance<IAdsSdk>(ads);
    scope.BindInstance<IAnalyticsSdk>(analytics);
    scope.BindInstance<IRemoteConfig>(remoteConfig);
    scope.BindInstance<IAttributionSdk>(attribution);
    scope.BindInstance<ISocialSdk>(social);
    scope.BindInstance<IConsentSdk>(consent);
    scope.BindInstance<INotificationCenter>(notifications);
    scope.BindInstance<IRateDialog>(rateDialog);
}

void LocalServices::FinishWork() {
    context.FinishTransfers();
    context.preferences.Save();
}

void LocalServices::Update() {
    http.Update();
    ads.Update();
    notifications.DeliverDue();
    context.GiveDueAnswers();
}

// Focus is reported before the pause. Joining only now puts the save behind every handler that writes at the pause.
void LocalServices::SaveAfterNextPause() {
    // Without this, each change of focus would add another handler, and one pause would run
    // FinishWork several times.
    Application::OnPause().Unsubscribe(this);
    Application::OnPause().Subscribe(this, [this](bool paused) {
        if (paused) FinishWork();
    });
}

}  // namespace platform
