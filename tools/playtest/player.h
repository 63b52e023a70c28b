#pragma once

#include <functional>
#include <string>

#include "playtest/session.h"

namespace playtest {

// Plays the whole game through the playtest commands.
class Player {
public:
    virtual ~Player() = default;

    // The answer, refused or not.
    virtual Json Try(const std::string& line) = 0;
    // The answer; a refusal is thrown.
    Json Do(const std::string& line);

    Json State() { return Do("state"); }
    Json Record() { return Do("record")["record"]; }
    void Wait(double seconds);
    // Runs frames until the condition holds; throws when it never does.
    void WaitUntil(const std::function<bool()>& condition, double limitSeconds = 20);
    // Waits until the control can be clicked, and clicks it.
    void Click(const std::string& control);
    // Whether a visible text or control has that object name or text.
    bool Sees(const std::string& nameOrText);
    // What the first visible text of that name says; empty when there is none.
    std::string TextOf(const std::string& name);
    // Runs the start-up to its end, accepting the terms and the consent form when they are shown.
    void ReachMenu();
};

}  // namespace playtest
