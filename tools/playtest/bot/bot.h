#pragma once

#include <limits>
#include <span>
#include <vector>

#include "playtest/bot/route.h"
#include "playtest/bot/slack.h"
#include "playtest/session.h"

namespace playtest {

// Plays the prepared level to its end, or to a platform beyond that distance, and answers as `autoplay` does. Where
// it finds no way on, it stops and says so under "stuck". Windows of `widestSlack` frames or more are not told apart.
Json Autoplay(Session& session, float distance = std::numeric_limits<float>::infinity(),
              int widestSlack = Slack::kWidest);

// Gives the taps as the commands `frames` and `tap` would, and runs on to that frame.
void Replay(Session& session, std::span<const Tap> taps, int frames);

Json ToJson(std::span<const Tap> taps);
std::vector<Tap> TapsFromJson(const Json& list);

}  // namespace playtest
