#include <iostream>
#include <set>

#include "engine/scene/assets.h"
#include "engine/scene/fields.h"
#include "game/data/designer_data.h"
#include "game/play/world/room_def.h"
#include "playtest/clearance/clearance.h"
#include "playtest/levels.h"
#include "playtest/player.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double kSettleSeconds = 0.5;  // for what hides or moves aside once the level is shown

Json ToJson(const Intrusion& intrusion) {
    const auto point = [](Vec3 p) { return Json::array({p.x, p.y, p.z}); };
    return {{"room", intrusion.room},
            {"object", intrusion.object},
            {"from", point(intrusion.where.min)},
            {"to", point(intrusion.where.max)}};
}

std::set<std::string> TowerTemplates() {
    std::set<std::string> names;
    for (const std::string& name : Assets::List("settings/tower"))
        names.insert(Assets::Load<game::TowerJumpData>(name)->roomTemplate.Name());
    return names;
}

// Every room and level template, each as a level of its own, the towers as towers, and the endless run.
std::vector<std::string> Everything() {
    std::vector<std::string> loads;
    for (const int id : TowerLevels()) loads.push_back(fmt::format("tower {}", id));
    const std::set<std::string> towers = TowerTemplates();
    for (const char* folder : {"rooms", "levels"})
        for (const std::string& name : Assets::List(folder))
            if (!towers.contains(name) && Template(name).Peek<game::RoomDef>()) loads.push_back("room " + name);
    loads.push_back("endless");
    return loads;
}

// The game at its menu in a session of the job's own.
class Inspector : public Player {
public:
    explicit Inspector(const app::LaunchOptions& options) : _session(options) {}
    Json Try(const std::string& line) override { return _session.Execute(line); }

private:
    Session _session;
};

const Command clearance("clearance", "", [](Session& session, Arguments& arguments) -> Json {
    arguments.End();
    Json found = Json::array();
    for (const Intrusion& intrusion : FindIntrusions(session)) found.push_back(ToJson(intrusion));
    return {{"found", found}};
});

// clearance [LOAD]: a line for each level built, with what intrudes on the bottle's way that no line before it named;
// exit 1 when anything does. A LOAD is what follows `load`, as "tower 3" or "room rooms/park/pond"; by default all.
const Job clearanceJob("clearance", [](const app::LaunchOptions& options, Arguments& arguments) {
    Inspector inspector(options);
    inspector.ReachMenu();
    const std::string load = arguments.IsEmpty() ? "" : arguments.Rest();
    const std::vector<std::string> loads = load.empty() ? Everything() : std::vector{load};

    std::set<std::string> named;
    for (const std::string& each : loads) {
        inspector.Do("load " + each);
        inspector.Wait(kSettleSeconds);
        const Json answer = inspector.Do("clearance");
        Json fresh = Json::array();
        for (const Json& intrusion : answer["found"])
            if (named.insert(intrusion["room"].get<std::string>() + "/" + intrusion["object"].get<std::string>())
                    .second)
                fresh.push_back(intrusion);
        std::cout << Json{{"load", each}, {"found", fresh}} << std::endl;
    }
    return named.empty() ? 0 : 1;
});

}  // namespace
}  // namespace playtest
