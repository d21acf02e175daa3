#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rr::platform {

enum class RuntimePlatform { Android = 0, IPhone = 1, Linux = 2 };
enum class GarbageCollectorMode { Disabled = 0, Enabled = 1 };

// Calendar time in one zone.
struct CivilTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int utcOffsetSeconds = 0;
};

// The application facade: settings the game reads and the app (or a test) sets. Engine::Reset puts
// every value back to its default.
class Application {
public:
    // Frame-rate cap; -1 means none (the default).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static float timeScale();
    static void SetTimeScale(float scale);

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    static void SetEditor(bool editor);
    // The editor's pause button: recorded (there is no editor to stop), cleared by the engine reset.
    static void PauseEditor();
    static bool isEditorPaused();
    static bool isMobilePlatform() { return platform() != RuntimePlatform::Linux; }
    // Always true: the engine has no edit mode; kept for code that asks.
    static bool isPlaying() { return true; }
    // Recorded only (C++ has no collector); authored content may set it.
    static GarbageCollectorMode garbageCollectorMode();
    static void SetGarbageCollectorMode(GarbageCollectorMode mode);

    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // The advertising identifier answers asynchronously (on the next frame): identifier, whether
    // tracking is allowed, error text. Returns false when the platform has none (Linux).
    using AdvertisingIdentifierCallback = std::function<void(const std::string&, bool, const std::string&)>;
    static bool RequestAdvertisingIdentifierAsync(AdvertisingIdentifierCallback callback);
    static void SetAdvertisingIdentifier(std::string id, bool trackingEnabled);

    // Pause and focus: the app (or a test) reports them; every live component's OnApplicationPause /
    // OnApplicationFocus runs, then the listeners.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();
    static bool isPaused();
    static bool isFocused();
    static std::uint64_t AddPauseListener(std::function<void(bool)> fn);
    static std::uint64_t AddFocusListener(std::function<void(bool)> fn);
    static std::uint64_t AddQuitListener(std::function<void()> fn);
    static void RemoveListener(std::uint64_t id);

    // Wall clock: UTC as 64-bit Unix time, and local time. A test pins it with SetClock.
    static std::int64_t UtcNowUnixSeconds();
    static std::int64_t UtcNowUnixMilliseconds();
    static CivilTime UtcNow();
    static CivilTime LocalNow();
    static int LocalUtcOffsetSeconds();
    // A fixed clock: Unix milliseconds and the local zone's offset. Advances only with AdvanceClock
    // (or, when `followFrames`, with the unscaled frame time).
    static void SetClock(std::int64_t unixMilliseconds, int utcOffsetSeconds, bool followFrames = false);
    static void AdvanceClock(std::int64_t milliseconds);
    static void UseSystemClock();
    // Seconds since start-up on the engine's unscaled clock.
    static double realtimeSinceStartup();

    static CivilTime ToCivil(std::int64_t unixMilliseconds, int utcOffsetSeconds);
};

} // namespace rr::platform
