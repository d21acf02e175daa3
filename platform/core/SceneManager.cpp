/*
 * Keeps the registered scene builders and the listeners, and carries out loads and unloads on
 * World. Immediate loads go straight to LoadNow; asynchronous loads and unloads check their
 * arguments at once, then queue a closure in World's endOfFrameSceneWork that does the work and
 * completes the operation. Changes of the active scene made here go through SetActive, which
 * notifies, except for the silent switch LoadNow makes while a builder runs. The scene marked
 * keepAcrossLoads is skipped by Single loads, unloads, counts and lookups.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/ExceptionGuard.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateLoader.h"
#include "platform/core/World.h"

#include <fmt/format.h>

namespace rr::platform {

namespace {

struct Registered {
    std::string name;
    SceneManager::Builder builder;
};

// AddListener's callers fill in one of the three callbacks, so each notification tests its own for
// empty. The dead flag reaches a Notify round that already holds a copy of the list.
struct Listener {
    std::uint64_t id = 0;
    SceneManager::LoadedListener loaded;
    SceneManager::UnloadedListener unloaded;
    SceneManager::ActiveChangedListener activeChanged;
    bool dead = false;
};

struct State {
    std::vector<Registered> registered;
    std::vector<std::shared_ptr<Listener>> listeners;
    std::uint64_t nextId = 1;
};

// Built on first use, so scenes can be registered from static initializers in other source files.
State& S() {
    static State s;
    return s;
}

int IndexOf(std::string_view name) {
    auto& r = S().registered;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

template <class F>
void Notify(F&& f) {
    // Iterates over a copy because a callback may add or remove listeners, which would invalidate
    // iterators of the live list. A listener added during a round is first called in the next one.
    auto copy = S().listeners;
    for (auto& l : copy) {
        if (!l->dead) Guarded("scene notification", [&] { f(*l); });
    }
}

void SetActive(World& w, std::int32_t handle) {
    // Setting the scene that is already active sends no notification.
    if (w.activeScene == handle) return;
    const Scene previous = SceneManager::GetActiveScene();
    w.activeScene = handle;
    const Scene now = SceneManager::GetActiveScene();
    Notify([&](Listener& l) {
        if (l.activeChanged) l.activeChanged(previous, now);
    });
}

// Listeners run after the removal, so they get a handle whose scene is gone; name() and
// buildIndex() can still answer from formerScenes.
void UnloadNow(World& w, std::int32_t handle) {
    const Scene scene(handle);
    w.RemoveScene(handle);
    Notify([&](Listener& l) {
        if (l.unloaded) l.unloaded(scene);
    });
}

Scene LoadNow(int index, LoadSceneMode mode) {
    World& w = World::Get();
    // A copy, since the builder may register scenes itself and so reallocate the vector it is
    // stored in.
    const Registered reg = S().registered[static_cast<std::size_t>(index)];
    if (mode == LoadSceneMode::Single) {
        // Handles are gathered first, because unloading changes the list being walked.
        std::vector<std::int32_t> old;
        for (auto& s : w.scenes()) {
            if (!s->keepAcrossLoads) old.push_back(s->handle);
        }
        for (std::int32_t h : old)
            UnloadNow(w, h);
    }
    World::SceneData& data = w.NewScene(reg.name, index, false);
    const std::int32_t handle = data.handle;
    const std::int32_t previousActive = w.activeScene;
    // Active while the builder runs, so objects it creates without naming a scene land in the new
    // one. Written directly, as listeners should not hear of this temporary switch.
    w.activeScene = handle;
    w.SuspendWaking();
    Guarded(fmt::format("loading scene '{}'", reg.name), [&] { reg.builder(Scene(handle)); });
    const bool becomeActive = mode == LoadSceneMode::Single || !w.FindScene(previousActive);
    // Put back so that SetActive sees a real change and reports the right previous scene; with the
    // new handle still in place it would return early. An Additive load goes on only when the
    // previous active scene no longer exists.
    w.activeScene = previousActive;
    if (becomeActive) {
        SetActive(w, handle);
    }
    // Waking resumes after the active scene is settled, so Awake and OnEnable already see the
    // final one. The loaded notification follows them.
    w.ResumeWaking();
    const Scene scene(handle);
    Notify([&](Listener& l) {
        if (l.loaded) l.loaded(scene, mode);
    });
    return scene;
}

// Ids start at 1 and are not reused, even after a reset clears the listeners, so 0 can stand for
// no listener.
std::uint64_t AddListener(std::shared_ptr<Listener> l) {
    l->id = S().nextId++;
    S().listeners.push_back(l);
    return l->id;
}

} // namespace

namespace detail {
void ResetSceneManagerState() {
    S().listeners.clear();
}
} // namespace detail

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (done_) {
        Guarded("async operation", [&] { fn(*this); });
        return;
    }
    completed_.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    // Set before the callbacks run, so one that calls OnCompleted again is served at once. The
    // list is moved out first, which keeps it unchanged during the loop and each callback to a
    // single call.
    done_ = true;
    auto fns = std::move(completed_);
    completed_.clear();
    for (auto& fn : fns)
        Guarded("async operation", [&] { fn(*this); });
}

int SceneManager::RegisterScene(std::string name, Builder builder) {
    const int existing = IndexOf(name);
    // Registering a known name replaces its builder and keeps its build index.
    if (existing >= 0) {
        S().registered[static_cast<std::size_t>(existing)].builder = std::move(builder);
        return existing;
    }
    S().registered.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(S().registered.size()) - 1;
}

int SceneManager::RegisterSceneJson(std::string name, std::string json) {
    // LoadNow copies the builder on every load; the shared pointer makes those copies share one
    // text. The JSON is parsed at each load, so its mistakes are reported then and not here.
    auto text = std::make_shared<const std::string>(std::move(json));
    return RegisterScene(name, [text, name](Scene scene) { TemplateLoader::BuildScene(*text, scene, name); });
}

bool SceneManager::IsRegistered(std::string_view name) {
    return IndexOf(name) >= 0;
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(S().registered.size());
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    auto& r = S().registered;
    return buildIndex >= 0 && buildIndex < static_cast<int>(r.size())
               ? r[static_cast<std::size_t>(buildIndex)].name
               : std::string();
}

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error(fmt::format("LoadScene: scene '{}' is not registered", name));
        return {};
    }
    return LoadNow(index, mode);
}

Scene SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error(fmt::format("LoadScene: no scene has build index {}", buildIndex));
        return {};
    }
    return LoadNow(buildIndex, mode);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error(fmt::format("LoadSceneAsync: scene '{}' is not registered", name));
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error(fmt::format("LoadSceneAsync: no scene has build index {}", buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The closure shares ownership, so the operation lives on if the caller drops it.
    // Registrations are not removed, so the index stays valid, and a builder replaced before the
    // end of the frame is the one used. The scene is set before Complete so callbacks can read it.
    World::Get().endOfFrameSceneWork.push_back([op, buildIndex, mode] {
        op->scene_ = LoadNow(buildIndex, mode);
        op->Complete();
    });
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(std::string_view name, UnloadSceneOptions options) {
    return UnloadSceneAsync(GetSceneByName(name), options);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(int buildIndex, UnloadSceneOptions options) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex), options);
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene scene, UnloadSceneOptions) {
    World& w = World::Get();
    World::SceneData* data = w.FindScene(scene.handle());
    if (!data || data->keepAcrossLoads || data->unloadPending) {
        Log::Error(fmt::format("UnloadSceneAsync: scene '{}' is not loaded", scene.name()));
        return nullptr;
    }
    // Scenes already waiting to unload do not count. With A and B loaded, unloading A finds 2 and
    // is accepted; unloading B in the same frame finds 1 and is refused.
    int remaining = 0;
    for (auto& s : w.scenes()) {
        if (!s->keepAcrossLoads && !s->unloadPending) ++remaining;
    }
    if (remaining <= 1) {
        Log::Error(fmt::format("UnloadSceneAsync: '{}' is the last loaded scene and stays", data->name));
        return nullptr;
    }
    // Marked now, not at the end of the frame, so that a second request is refused and the count
    // above stays right.
    data->unloadPending = true;
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = scene;
    const std::int32_t handle = scene.handle();
    w.endOfFrameSceneWork.push_back([op, handle] {
        UnloadNow(World::Get(), handle);
        op->Complete();
    });
    return op;
}

int SceneManager::sceneCount() {
    int n = 0;
    for (auto& s : World::Get().scenes()) {
        if (!s->keepAcrossLoads) ++n;
    }
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    int n = 0;
    for (auto& s : World::Get().scenes()) {
        if (s->keepAcrossLoads) continue;
        // Counts only scenes that are not skipped, so positions run from 0 without gaps. A
        // negative or too large index matches nothing.
        if (n++ == index) return Scene(s->handle);
    }
    return {};
}

// When several loaded scenes share the name, the earliest in the list wins.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : World::Get().scenes()) {
        if (!s->keepAcrossLoads && s->name == name) return Scene(s->handle);
    }
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : World::Get().scenes()) {
        // Scenes from CreateScene carry index -1; the test for >= 0 keeps a query for -1 from
        // matching one of them.
        if (!s->keepAcrossLoads && s->buildIndex == buildIndex && buildIndex >= 0) return Scene(s->handle);
    }
    return {};
}

Scene SceneManager::GetActiveScene() {
    return Scene(World::Get().activeScene);
}

bool SceneManager::SetActiveScene(Scene scene) {
    World& w = World::Get();
    World::SceneData* data = w.FindScene(scene.handle());
    if (!data || data->keepAcrossLoads) return false;
    SetActive(w, data->handle);
    return true;
}

Scene SceneManager::DontDestroyOnLoadScene() {
    return Scene(World::Get().ddolScene);
}

Scene SceneManager::CreateScene(std::string name) {
    return Scene(World::Get().NewScene(std::move(name), -1, false).handle);
}

bool SceneManager::MoveGameObjectToScene(const Ref<GameObject>& root, Scene scene) {
    World& w = World::Get();
    GameObject* go = root.get();
    World::SceneData* data = w.FindScene(scene.handle());
    // Only roots can move, since a child belongs to its parent's scene. Unlike SetActiveScene,
    // this does not test keepAcrossLoads, so the scene of kept objects is a valid target.
    if (!go || !data || go->isTemplate() || go->transform().parentPtr()) {
        Log::Error("MoveGameObjectToScene: needs a live root object and a loaded scene");
        return false;
    }
    w.MoveToScene(*go, data->handle);
    return true;
}

std::uint64_t SceneManager::AddSceneLoaded(LoadedListener fn) {
    auto l = std::make_shared<Listener>();
    l->loaded = std::move(fn);
    return AddListener(l);
}

std::uint64_t SceneManager::AddSceneUnloaded(UnloadedListener fn) {
    auto l = std::make_shared<Listener>();
    l->unloaded = std::move(fn);
    return AddListener(l);
}

std::uint64_t SceneManager::AddActiveSceneChanged(ActiveChangedListener fn) {
    auto l = std::make_shared<Listener>();
    l->activeChanged = std::move(fn);
    return AddListener(l);
}

void SceneManager::RemoveListener(std::uint64_t id) {
    auto& ls = S().listeners;
    for (auto& l : ls) {
        // Flagged before it is erased: a Notify round under way holds its own pointer and skips it
        // by the flag.
        if (l->id == id) l->dead = true;
    }
    std::erase_if(ls, [](const std::shared_ptr<Listener>& l) { return l->dead; });
}

} // namespace rr::platform
