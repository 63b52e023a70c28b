/*
 * Lets a template describe one tween as plain fields and builds it on demand. Creation and the
 * public controls go through Prepared, which binds the named property, makes the tween and keeps
 * it for reuse.
 */
#include "engine/animation/tween_animation.h"

#include "engine/animation/animated_property.h"
#include "engine/scene/registry.h"

namespace engine {

static const Registered<TweenAnimation> registered;

void TweenAnimation::Describe(Fields<TweenAnimation>& fields) {
    using T = TweenAnimation;
    fields.Add("target", &T::target).Add("property", &T::property).Add("from", &T::from).Add("to", &T::to);
    fields.Add("relative", &T::relative).Add("duration", &T::duration).Add("delay", &T::delay).Add("ease", &T::ease);
    fields.Add("loops", &T::loops).Add("loop", &T::loop).Add("autoPlay", &T::autoPlay).Add("realTime", &T::realTime);
    fields.Bindable("Restart", &T::Restart);
}

void TweenAnimation::OnCreate() {
    Prepared();
}

// Made on first use, which may come before the object has ever been active.
Tween TweenAnimation::Prepared() {
    // KeepWhenComplete leaves a finished tween active, so it is reused here. One that was killed,
    // by KillTweens for example, is built anew and takes its start value again.
    if (_tween.IsActive()) return _tween;
    const auto driven = AnimatedProperty::Bind(target ? *target : Object(), property);
    if (!driven) throw AssetError(fmt::format("The tween of {} finds no \"{}\"", Object().Path(), property));

    _tween = TweenProgress(this, duration, [this, driven] {
        const Vec4 start = from ? from->channels : driven->get();
        // With a start of 1 and `to` of 0.5, a relative tween ends at 1.5 and an absolute one at
        // 0.5.
        const Vec4 end = relative ? start + to.channels : to.channels;
        return [set = driven->set, start, end](float t) { set(Lerp(start, end, t)); };
    });
    _tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loop).UseRealTime(realTime).KeepWhenComplete();
    // A new tween is unpaused, so this must come before its first advance. Play calls Prepared
    // first and then lifts the pause.
    if (!autoPlay) _tween.Pause();
    return _tween;
}

}  // namespace engine
