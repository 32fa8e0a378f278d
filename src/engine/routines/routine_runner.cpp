/*
 * Keeps started routines in a list and steps each one when its wait is over.
 */
#include "engine/routines/routine_runner.h"

namespace stackwagon {

// Listed before its first step, so that a Stop made from inside the routine finds it.
void RoutineRunner::Start(const Tracked& owner, Routine routine) {
    _entries.push_back({&owner, std::move(routine)});
    Step(_entries.back());
}

// Only marks them, as Update may be walking the list.
void RoutineRunner::Stop(const Tracked& owner) {
    for (Entry& entry : _entries) {
        if (entry.owner == &owner) entry.stopped = true;
    }
}

void RoutineRunner::Update() {
    for (Entry& entry : _entries) {
        if (!entry.stopped && IsDue(entry)) Step(entry);
    }
    _entries.remove_if([](const Entry& entry) { return entry.stopped; });
}

void RoutineRunner::Step(Entry& entry) {
    entry.wait = entry.routine.Resume();
    if (!entry.wait) {
        entry.stopped = true;
        return;
    }
    entry.waitingSince = _clock.FrameCount();
    entry.wakeTime = Now(*entry.wait) + entry.wait->seconds - GameClock::Tolerance;
}

// The frame check holds back a routine started during this very Update. The condition is asked
// last, once the time is up.
bool RoutineRunner::IsDue(const Entry& entry) const {
    const Wait& wait = *entry.wait;
    return _clock.FrameCount() > entry.waitingSince && Now(wait) >= entry.wakeTime &&
           (!wait.condition || wait.condition());
}

}  // namespace stackwagon
