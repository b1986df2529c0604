#pragma once
// Every wait of the engine (a pause between plays, "until the user clicks") goes through this
// service, so autoplay and the tests never block: the headless service returns at once.
#include <chrono>
#include <functional>
#include <thread>

namespace engine {

class WaitService {
public:
    virtual ~WaitService() = default;
    // Waits about `duration`.
    virtual void Pause(std::chrono::milliseconds duration) = 0;
    // Waits until `done` holds; a service that cannot wait returns at once.
    virtual void WaitUntil(const std::function<bool()>& done) = 0;
};

// Headless: never waits.
class NoWaitService final : public WaitService {
public:
    void Pause(std::chrono::milliseconds) override {}
    void WaitUntil(const std::function<bool()>&) override {}
};

// Sleeps the calling thread; for a front end without an event loop of its own. `WaitUntil`
// polls `done` between short sleeps.
class SleepingWaitService final : public WaitService {
public:
    void Pause(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
    void WaitUntil(const std::function<bool()>& done) override {
        while (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
};

}  // namespace engine
