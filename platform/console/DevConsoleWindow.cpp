/*
 * Remembers the window that woke last in one shared Ref, which Awake overwrites and Current
 * returns, while shown follows the object's active state.
 */
#include "platform/console/DevConsoleWindow.h"

#include "platform/core/GameObject.h"

namespace rr::platform {
namespace {

Ref<DevConsoleWindow>& TheCurrent() {
    static Ref<DevConsoleWindow> current;
    return current;
}

} // namespace

Ref<DevConsoleWindow> DevConsoleWindow::Current() { return TheCurrent(); }

bool DevConsoleWindow::shown() const { return gameObject().activeInHierarchy(); }

void DevConsoleWindow::Awake() { TheCurrent() = Ref<DevConsoleWindow>(this); }

} // namespace rr::platform
