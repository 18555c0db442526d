/*
 * today() drops the time of day from now(). SystemClock reads the local calendar time plus
 * milliseconds and encodes them as a date-time value. It keeps a Mersenne twister that is seeded
 * from the steady clock when the clock is built.
 */
#include "Clock.h"

#include "DateTime.h"

#include <chrono>
#include <ctime>

namespace platform {

double Clock::today() const {
    // The day part of now() is combined with a time of 0.0, which gives midnight.
    return platform::datetime::compose(platform::datetime::dayOf(now()), 0.0);
}

SystemClock::SystemClock() {
    randomize();
}

double SystemClock::now() const {
    using namespace std::chrono;
    auto tp = system_clock::now();
    std::time_t t = system_clock::to_time_t(tp);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1 below.
    localtime_r(&t, &local);
    // The milliseconds come from the same time point as the seconds. For example, 12:34:56.789
    // gives 789.
    auto ms = duration_cast<milliseconds>(tp.time_since_epoch()).count() % 1000;
    return platform::datetime::encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           platform::datetime::encodeTime(local.tm_hour, local.tm_min, local.tm_sec,
                                          static_cast<int>(ms));
}

void SystemClock::randomize() {
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The high bits are folded into the low 32, so both halves of the tick count affect the seed.
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

int SystemClock::random(int n) {
    if (n <= 0)
        return 0;
    // For example, n = 6 draws from 0 to 5, and n = 1 always gives 0.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

} // namespace platform
