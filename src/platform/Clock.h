#pragma once
// The current date and time and the random generator, as one service so that tests can
// fix both.

#include <cstdint>
#include <random>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time as a stored date-time value.
    virtual double now() const = 0;
    // Today at 00:00.
    double today() const;
    // Seeds the random generator from the clock.
    virtual void randomize() = 0;
    // A uniformly drawn integer 0 … n-1; 0 when n <= 0.
    virtual int random(int n) = 0;
};

// The system's local time and a Mersenne twister.
class SystemClock : public Clock {
public:
    SystemClock();
    double now() const override;
    void randomize() override;
    int random(int n) override;
    void seed(std::uint32_t value) { engine_.seed(value); }

private:
    std::mt19937 engine_;
};

} // namespace platform
