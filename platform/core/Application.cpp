/*
 * Keeps the application's settings, listeners and queued identifier answers in function-local
 * statics, which ResetApplicationState puts back together. Notifications store the new state, call
 * the live components and then the listeners, each call wrapped in Guarded. All wall-clock
 * readings start from UtcNowUnixMilliseconds, which picks the pinned or the system clock, and
 * ToCivil turns them into calendar fields. Time scale and the start-up clock are passed on to
 * Time.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/ExceptionGuard.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

namespace rr::platform {

namespace {

// Each Add method fills one of the three functions and leaves the others empty, so a notification
// tests its own before calling. The dead flag reaches a notification that is already walking a
// copy of the list.
struct Listener {
    std::uint64_t id = 0;
    std::function<void(bool)> pause;
    std::function<void(bool)> focus;
    std::function<void()> quit;
    bool dead = false;
};

// The reset assigns a fresh State, so an initializer here is both the start value and the value
// after a reset.
struct State {
    int targetFrameRate = -1;
    RuntimePlatform platform = RuntimePlatform::Linux;
    bool editor = false;
    bool editorPaused = false;
    std::string persistentDataPath;
    std::string advertisingId;
    bool advertisingIdSet = false;
    bool trackingEnabled = false;
    bool paused = false;
    bool focused = true;
    bool fixedClock = false;
    bool followFrames = false;
    std::int64_t clockMillis = 0;
    double clockBaseUnscaled = 0.0;
    int utcOffsetSeconds = 0;
    GarbageCollectorMode gcMode = GarbageCollectorMode::Enabled;
};

State& S() {
    static State s;
    return s;
}

std::vector<std::shared_ptr<Listener>>& Listeners() {
    static std::vector<std::shared_ptr<Listener>> l;
    return l;
}

// Not put back by the reset, so an id kept from before it cannot remove a listener added later.
std::uint64_t gNextListener = 1;

std::vector<std::function<void()>>& PendingAnswers() {
    static std::vector<std::function<void()>> p;
    return p;
}

void EnsureAnswerHook() {
    static const HookId id = Engine::AddFrameHook(FramePhase::Update, -1000, [] {
        // The list is taken out before any callback runs, so a request made inside a callback
        // joins the new list and waits for a later run instead of growing the one being walked.
        auto answers = std::move(PendingAnswers());
        PendingAnswers().clear();
        for (auto& a : answers)
            Guarded("advertising identifier", a);
    });
    (void)id;
}

std::uint64_t AddListener(std::shared_ptr<Listener> l) {
    l->id = gNextListener++;
    Listeners().push_back(l);
    return l->id;
}

// Every live component of the loaded scenes and the kept-across-loads scene.
template <class F>
void ForEachLiveComponent(F&& f) {
    // Gathered before any hook runs, because a hook may create, destroy or move objects and so
    // upset the walk over the scenes.
    std::vector<Ref<Component>> all;
    for (auto& s : World::Get().scenes()) {
        for (GameObject* root : s->roots.Get()) {
            root->transform().ForEachInHierarchy([&](Transform& t) {
                GameObject& go = t.gameObject();
                for (std::size_t i = 0; i < go.componentCount(); ++i) {
                    if (go.componentAt(i).isActiveAndEnabled()) all.emplace_back(&go.componentAt(i));
                }
            });
        }
    }
    for (auto& r : all) {
        // Checked again, since an earlier hook may have destroyed or disabled this component. One
        // enabled meanwhile is not added.
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) Guarded(*c, [&] { f(*c); });
    }
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    // Counts from 1 March of year 0 instead, which puts the leap day at the end of the counted
    // year. Day 0 becomes 719468: era 4, day 135080 of the era, year 369 of the era, day 306 of
    // that year, month index 10, which gives 1 January 1970.
    z += 719468;
    // Division truncates toward zero, so negative days are shifted first to round down: -1 gives
    // era -1, not 0.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the counted year, so they belong to the next calendar year.
    y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// The offset holds for the given moment, so daylight saving time is included. Falls back to 0 when
// the conversion fails.
int SystemOffsetSeconds(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace

class ApplicationHooks {
public:
    static void Pause(Component& c, bool v) { c.OnApplicationPause(v); }
    static void Focus(Component& c, bool v) { c.OnApplicationFocus(v); }
    static void Quit(Component& c) { c.OnApplicationQuit(); }
};

namespace detail {
// A fresh State also drops a pinned clock, so time comes from the system again. Answers still
// queued are discarded without calling their callbacks.
void ResetApplicationState() {
    S() = State{};
    Listeners().clear();
    PendingAnswers().clear();
}
} // namespace detail

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
float Application::timeScale() {
    return Time::timeScale();
}
void Application::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
}
RuntimePlatform Application::platform() {
    return S().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    S().platform = platform;
}
GarbageCollectorMode Application::garbageCollectorMode() {
    return S().gcMode;
}
void Application::SetGarbageCollectorMode(GarbageCollectorMode mode) {
    S().gcMode = mode;
}
bool Application::isEditor() {
    return S().editor;
}
void Application::SetEditor(bool editor) {
    S().editor = editor;
}
void Application::PauseEditor() {
    S().editorPaused = true;
}
bool Application::isEditorPaused() {
    return S().editorPaused;
}
const std::string& Application::persistentDataPath() {
    return S().persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    S().persistentDataPath = std::move(path);
}

bool Application::RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback) {
    if (!callback) return false;
    // On Linux a request is refused until SetAdvertisingIdentifier has been called. Other
    // platforms always answer, with an empty identifier and tracking off when none was set.
    if (S().platform == RuntimePlatform::Linux && !S().advertisingIdSet) return false;
    EnsureAnswerHook();
    // Copied at the time of the request, so a later SetAdvertisingIdentifier does not change an
    // answer already queued.
    const std::string id = S().advertisingId;
    const bool tracking = S().trackingEnabled;
    PendingAnswers().push_back([callback, id, tracking] { callback(id, tracking, std::string()); });
    return true;
}

void Application::SetAdvertisingIdentifier(std::string id, bool trackingEnabled) {
    S().advertisingId = std::move(id);
    S().trackingEnabled = trackingEnabled;
    S().advertisingIdSet = true;
}

void Application::NotifyPause(bool paused) {
    // Stored first, so a hook or listener that asks isPaused sees the new state.
    S().paused = paused;
    ForEachLiveComponent([&](Component& c) { ApplicationHooks::Pause(c, paused); });
    // A listener may add or remove listeners while it runs. The copy keeps the loop valid and
    // shares the Listener objects: one added now waits for the next notification, one removed now
    // is skipped through its dead flag.
    auto copy = Listeners();
    for (auto& l : copy) {
        if (!l->dead && l->pause) Guarded("pause listener", [&] { l->pause(paused); });
    }
}

void Application::NotifyFocus(bool focused) {
    S().focused = focused;
    ForEachLiveComponent([&](Component& c) { ApplicationHooks::Focus(c, focused); });
    auto copy = Listeners();
    for (auto& l : copy) {
        if (!l->dead && l->focus) Guarded("focus listener", [&] { l->focus(focused); });
    }
}

void Application::NotifyQuit() {
    ForEachLiveComponent([&](Component& c) { ApplicationHooks::Quit(c); });
    auto copy = Listeners();
    for (auto& l : copy) {
        if (!l->dead && l->quit) Guarded("quit listener", [&] { l->quit(); });
    }
}

bool Application::isPaused() {
    return S().paused;
}
bool Application::isFocused() {
    return S().focused;
}

std::uint64_t Application::AddPauseListener(std::function<void(bool)> fn) {
    auto l = std::make_shared<Listener>();
    l->pause = std::move(fn);
    return AddListener(l);
}

std::uint64_t Application::AddFocusListener(std::function<void(bool)> fn) {
    auto l = std::make_shared<Listener>();
    l->focus = std::move(fn);
    return AddListener(l);
}

std::uint64_t Application::AddQuitListener(std::function<void()> fn) {
    auto l = std::make_shared<Listener>();
    l->quit = std::move(fn);
    return AddListener(l);
}

void Application::RemoveListener(std::uint64_t id) {
    auto& ls = Listeners();
    for (auto& l : ls) {
        // Erasing alone would not stop a notification in progress, which holds its own copy of the
        // pointers. An unknown id changes nothing.
        if (l->id == id) l->dead = true;
    }
    std::erase_if(ls, [](const std::shared_ptr<Listener>& l) { return l->dead; });
}

std::int64_t Application::UtcNowUnixMilliseconds() {
    const State& s = S();
    if (s.fixedClock) {
        std::int64_t ms = s.clockMillis;
        // Adds the frame time since SetClock, cut to whole milliseconds: pinned at 10.0 s and read
        // at 12.5 s, the clock is 2500 ms further on. Steps from AdvanceClock come on top, as they
        // move clockMillis.
        if (s.followFrames)
            ms += static_cast<std::int64_t>((Time::unscaledTime() - s.clockBaseUnscaled) * 1000.0);
        return ms;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Application::UtcNowUnixSeconds() {
    const std::int64_t ms = UtcNowUnixMilliseconds();
    // Rounds down on both sides of 1970, where plain division would round negative times up: -1 ms
    // and -1000 ms give -1, -1001 ms gives -2.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

int Application::LocalUtcOffsetSeconds() {
    // A pinned clock brings its own offset, so local time does not depend on the machine's zone.
    return S().fixedClock ? S().utcOffsetSeconds : SystemOffsetSeconds(UtcNowUnixSeconds());
}

CivilTime Application::UtcNow() {
    return ToCivil(UtcNowUnixMilliseconds(), 0);
}

CivilTime Application::LocalNow() {
    return ToCivil(UtcNowUnixMilliseconds(), LocalUtcOffsetSeconds());
}

void Application::SetClock(std::int64_t unixMilliseconds, int utcOffsetSeconds, bool followFrames) {
    State& s = S();
    s.fixedClock = true;
    s.clockMillis = unixMilliseconds;
    s.utcOffsetSeconds = utcOffsetSeconds;
    s.followFrames = followFrames;
    // The starting point for followFrames; without it the clock would jump ahead by all the frame
    // time already passed.
    s.clockBaseUnscaled = Time::unscaledTime();
}

void Application::AdvanceClock(std::int64_t milliseconds) {
    S().clockMillis += milliseconds;
}

void Application::UseSystemClock() {
    S().fixedClock = false;
}

double Application::realtimeSinceStartup() {
    return Time::unscaledTime();
}

CivilTime Application::ToCivil(std::int64_t unixMilliseconds, int utcOffsetSeconds) {
    // The offset goes in before the split into days, so it can change the date: 0 ms at -3600 s is
    // 23:00 on 31 December 1969.
    const std::int64_t ms = unixMilliseconds + static_cast<std::int64_t>(utcOffsetSeconds) * 1000;
    std::int64_t days = ms / 86400000;
    std::int64_t rest = ms % 86400000;
    // The remainder of a negative time is negative. Borrowing a day brings it into 0 to 86399999,
    // which the hour, minute and second divisions rely on.
    if (rest < 0) {
        rest += 86400000;
        --days;
    }
    CivilTime c;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / 3600000);
    c.minute = static_cast<int>(rest / 60000 % 60);
    c.second = static_cast<int>(rest / 1000 % 60);
    c.millisecond = static_cast<int>(rest % 1000);
    c.utcOffsetSeconds = utcOffsetSeconds;
    return c;
}

} // namespace rr::platform
