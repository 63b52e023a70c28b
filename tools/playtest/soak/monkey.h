#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "playtest/session.h"
#include "playtest/visible_ui.h"

namespace playtest {

// Does at random whatever a player and a bad connection can do. Its dice are its own, so it disturbs no draw of the
// game.
class Monkey {
public:
    explicit Monkey(Session& session);

    void Play(int frames);
    // Mends the services, and only clicks and taps until the main menu lies open. False when it never does.
    bool FindTheMenu();
    // Stops as soon as that overlay is on show, and leaves it to whoever called.
    void LeaveTo(std::string overlay) { _leave = std::move(overlay); }
    bool IsLeaving() const;

    // The screens, popups, overlays, ads, modes played and modes won ("Endless", "NormalWon"), and the consent
    // service's forms: "ConsentForm" at the start, "PrivacyOptions" (the settings' button) and "PrivacyOptionsForm".
    const std::set<std::string>& Seen() const { return _seen; }

    engine::Event<const Json&> OnLook;  // with the answer of `state`, after each thing that it does

private:
    void Act();
    void Fidget();
    void ClickSomething();
    bool JumpWithCare();
    void Swipe();
    int Pause();
    void Wait(int frames);
    void Look();
    void LookForConsent();
    bool IsMenuOpen() const;
    bool IsPlaying() const;
    engine::Vec2 AnyPoint();
    void Do(std::string_view command, const auto& words);

    Session& _session;
    engine::Random _dice;
    Json _state;
    int64_t _lastFrame = 0;
    bool _careful = false;               // in this run
    std::map<std::string, int> _clicks;  // by the control's path
    std::set<std::string> _seen;
    std::string _leave;
};

}  // namespace playtest
