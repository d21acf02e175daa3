/*
 * Gives the tests an observer that stores values in arrival order and counts errors and
 * completions, so they can be compared after the stream has run.
 */
#pragma once

#include "platform/rx/IObserver.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::platform::rx::test {

// Records what a stream delivered.
template <class T>
class Recorder final : public IObserver<T> {
public:
    static std::shared_ptr<Recorder> Make() { return std::make_shared<Recorder>(); }

    void OnNext(const T& value) override { values.push_back(value); }
    void OnError(std::exception_ptr error) override {
        ++errors;
        try {
            // An exception_ptr can only be read by rethrowing it; anything not derived from
            // std::exception is recorded as "?".
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            lastError = e.what();
        } catch (...) {
            lastError = "?";
        }
    }
    void OnCompleted() override { ++completions; }

    std::vector<T> values;
    int completions = 0;
    int errors = 0;
    std::string lastError;
};

} // namespace rr::platform::rx::test
