#pragma once

#include <list>

#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace stackwagon {

/// Resumes routines, oldest first. Stopping one lets the step that is running finish.
class RoutineRunner {
public:
    explicit RoutineRunner(const GameClock& clock) : _clock(clock) {}

    /// Runs the routine up to its first wait. The owner has to `Stop` before it goes.
    void Start(const Tracked& owner, Routine routine);
    void Stop(const Tracked& owner);
    void Update();

private:
    struct Entry {
        const Tracked* owner;
        Routine routine;
        const Wait* wait = nullptr;
        std::int64_t waitingSince = 0;  // frame
        double wakeTime = 0;            // on the wait's own clock
        bool stopped = false;
    };

    void Step(Entry& entry);
    bool IsDue(const Entry& entry) const;
    double Now(const Wait& wait) const { return wait.unscaled ? _clock.UnscaledTime() : _clock.Time(); }

    const GameClock& _clock;
    std::list<Entry> _entries;
};

}  // namespace stackwagon
