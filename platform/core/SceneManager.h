#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

enum class LoadSceneMode { Single = 0, Additive = 1 };
enum class UnloadSceneOptions { None = 0, UnloadAllEmbeddedSceneObjects = 1 };

// The handle of a scene load or unload that completes later (at the end of the frame).
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // Called once when the operation completes; at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> fn);
    // The scene the operation loaded or unloaded (invalid after an unload).
    Scene scene() const { return scene_; }

private:
    friend class SceneManager;
    friend class World;
    void Complete();
    bool done_ = false;
    Scene scene_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

// Scenes by name and build index. A scene's content comes from its registered builder: a function
// that creates its objects, or authored JSON (see TemplateLoader). Objects created while a scene
// builds wake together when it has been built (Awake and OnEnable), before the load returns or the
// asynchronous load completes; Start runs before their first Update.
class SceneManager {
public:
    using Builder = std::function<void(Scene)>;
    using LoadedListener = std::function<void(Scene, LoadSceneMode)>;
    using UnloadedListener = std::function<void(Scene)>;
    using ActiveChangedListener = std::function<void(Scene, Scene)>;

    // Registrations survive Engine::Reset. The build index is the registration order (from 0).
    static int RegisterScene(std::string name, Builder builder);
    static int RegisterSceneJson(std::string name, std::string json);
    static bool IsRegistered(std::string_view name);
    static int sceneCountInBuildSettings();
    // Empty when the index is not registered.
    static std::string NameOfBuildIndex(int buildIndex);

    // Loads now. An unknown name or index is logged and gives an invalid scene. Single unloads every
    // loaded scene except the one of objects kept across loads, then makes the new scene active.
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the end of this frame; null for an unknown scene.
    static AsyncOperationPtr LoadSceneAsync(std::string_view name,
                                            LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationPtr LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads at the end of this frame (the objects are destroyed then), then the unloaded
    // notification and the operation's completion. Null when the scene is not loaded or is the last
    // loaded scene.
    static AsyncOperationPtr UnloadSceneAsync(std::string_view name,
                                              UnloadSceneOptions options = UnloadSceneOptions::None);
    static AsyncOperationPtr UnloadSceneAsync(int buildIndex,
                                              UnloadSceneOptions options = UnloadSceneOptions::None);
    static AsyncOperationPtr UnloadSceneAsync(Scene scene,
                                              UnloadSceneOptions options = UnloadSceneOptions::None);

    // Loaded scenes in load order (the scene of objects kept across loads is not among them).
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetActiveScene();
    // New objects are created in the active scene. False for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    // The scene that holds objects kept across loads.
    static Scene DontDestroyOnLoadScene();
    // A new empty scene, loaded additively.
    static Scene CreateScene(std::string name);
    // Moves a root object (and its hierarchy) into a loaded scene; false otherwise.
    static bool MoveGameObjectToScene(const Ref<GameObject>& root, Scene scene);

    // Notifications; a listener may remove itself (or others) while being notified.
    static std::uint64_t AddSceneLoaded(LoadedListener fn);
    static std::uint64_t AddSceneUnloaded(UnloadedListener fn);
    static std::uint64_t AddActiveSceneChanged(ActiveChangedListener fn);
    static void RemoveListener(std::uint64_t id);
};

} // namespace rr::platform
