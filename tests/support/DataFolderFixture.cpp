#include "tests/support/DataFolderFixture.h"

#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"

namespace rr::test {

void DataFolderFixture::SetUp() {
    EngineFixture::SetUp();
    platform::DataFolder::SetPath(folder.path());
    platform::PreferencesStore::ResetDefault();
}

void DataFolderFixture::TearDown() {
    EngineFixture::TearDown();
    // The next test's store must not write into this folder.
    platform::PreferencesStore::ResetDefault();
}

} // namespace rr::test
