#pragma once
#include <cstdint>

/// The program's one uniform random generator; every random draw of the program comes from it.
///
/// Creating a molecule reseeds it from the time of day. The time is mixed into the state
/// rather than restarting the sequence, so molecules created within the same second still
/// draw different values. A test fixes the sequence with `seed`, after which reseeds from the
/// clock are ignored until `useClock`.
class SharedRandom {
public:
    /// One value in [0, 1).
    static float next();
    /// Mixes the seconds since midnight into the state (ignored while a test seed is fixed).
    static void reseedFromTime();
    /// Restarts the sequence from `value` and ignores the clock from now on.
    static void seed(uint64_t value);
    /// Lets `reseedFromTime` use the clock again.
    static void useClock();
    /// Number of values drawn since the last `seed`, for tests of the order of draws.
    static uint64_t draws();
};
