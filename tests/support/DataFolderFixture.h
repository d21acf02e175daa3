#pragma once

#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace rr::test {

// A fresh engine whose data folder (and so the preferences store) is a temporary folder of the
// test's own, removed after the test. The folder outlives engine resets inside the test, so a test
// can stop and start the game again on the same saved data.
class DataFolderFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    TempFolder folder{"rr-data"};
};

} // namespace rr::test
