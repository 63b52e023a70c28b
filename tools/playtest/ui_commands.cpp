/*
 * Lets a session list, tap and drag what is on screen. Controls are looked up by name in a fresh
 * VisibleUi each time, and a target that a finger could not use ends in a Refusal before any input
 * is fed. Click and drag run the frames for their input themselves.
 */
#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "playtest/session.h"
#include "playtest/visible_ui.h"

namespace playtest {
namespace {

using engine::Input;
using engine::Vec2;

// Counts the press and the release: 1 frame for the press, 10 for moves and 1 for the release.
constexpr int kDragFrames = 12;

// Where a player who means `name` would touch the control: its middle, or else the words themselves.
std::vector<Vec2> PointsToTry(const VisibleControl& control, std::string_view name) {
    if (control.object->Name() == name) return {control.middle};
    // The words come second, for when something else lies over the control's middle but not over
    // its label.
    for (const VisibleText& label : control.labels)
        if (label.text == name || label.object->Name() == name) return {control.middle, label.middle};
    return {};
}

Vec2 FindClickPoint(std::string_view name) {
    // Stays as it is when no control matches. Otherwise each failed point overwrites it, so the
    // refusal gives the reason of the last one tried.
    std::string_view problem = "is not visible";
    const VisibleUi ui = VisibleUi::Read();
    for (const VisibleControl& control : ui.controls) {
        for (const Vec2 point : PointsToTry(control, name)) {
            if (control.enabled && control.IsReachedAt(point)) {
                // Refuses at once instead of trying further points or controls of the same name.
                if (!control.HasSettledAt(point))
                    throw Refusal(fmt::format("the control \"{}\" has only just come on screen", name));
                return point;
            }
            problem = control.enabled ? "is covered" : "is disabled";
        }
    }
    throw Refusal(fmt::format("the control \"{}\" {}", name, problem));
}

Vec2 PointOnScreen(Arguments& arguments) {
    const Vec2 point = arguments.Point();
    if (!engine::Rect{Vec2(0), engine::Screen::Size()}.Contains(point)) throw Refusal("that point is off the screen");
    return point;
}

const Command ui("ui", "", [](Session&, Arguments& arguments) -> Json {
    arguments.End();
    const VisibleUi visible = VisibleUi::Read();
    Json texts = Json::array(), controls = Json::array();
    for (const VisibleText& text : visible.texts) texts.push_back({{"name", text.object->Name()}, {"text", text.text}});
    // Covered and disabled controls are listed too, so click may still refuse a name found here.
    for (const VisibleControl& control : visible.controls)
        controls.push_back({{"name", control.object->Name()},
                            {"text", control.labels.empty() ? "" : control.labels.front().text},
                            {"enabled", control.enabled},
                            {"x", std::lround(control.middle.x)},
                            {"y", std::lround(control.middle.y)}});
    return {{"texts", texts}, {"controls", controls}};
});

const Command click("click", "NAME", [](Session& session, Arguments& arguments) -> Json {
    session.Tap(FindClickPoint(arguments.Rest()));
    session.RunFrames(1);
    return {};
});

const Command drag("drag", "X1 Y1 X2 Y2", [](Session& session, Arguments& arguments) -> Json {
    // Both points are read and checked before the press, so a bad second one leaves no finger
    // down.
    const Vec2 from = PointOnScreen(arguments);
    const Vec2 to = PointOnScreen(arguments);
    arguments.End();
    session.RefuseWhileFingerDown();
    Input::FeedPointerDown(from);
    session.RunFrames(1);
    for (int frame = 1; frame < kDragFrames - 1; ++frame) {
        // Frame 1 lies 1/11 of the way along and frame 10 lies 10/11; the release below covers the
        // last step.
        Input::FeedPointerMove(engine::Lerp(from, to, static_cast<float>(frame) / (kDragFrames - 1)));
        session.RunFrames(1);
    }
    Input::FeedPointerUp(to);
    session.RunFrames(1);
    return {};
});

}  // namespace
}  // namespace playtest
