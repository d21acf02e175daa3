/*
 * Keeps a table from path to template or asset, building registered sources on demand.
 * Registration stores only a builder; the first load goes through Built, which runs it and caches
 * the result in the entry. Ready-made items enter already marked as built, and a reset removes
 * them while returning sources to their unbuilt state.
 */
#include "platform/core/Resources.h"

#include "platform/core/ExceptionGuard.h"
#include "platform/core/TemplateLoader.h"

#include <map>

namespace rr::platform {

namespace {
struct Entry {
    Resources::TemplateBuilder templateBuilder;
    Resources::AssetBuilder assetBuilder;
    bool fromSource = false;
    // Built or added items; dropped on reset.
    Ref<GameObject> templateObject;
    std::shared_ptr<Asset> asset;
    // Means that building was attempted, not that it succeeded; a failed item stays empty until a
    // reset or a new registration.
    bool built = false;
};

std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}
} // namespace

namespace detail {
// Erasing returns the next iterator, so only kept entries advance `it` themselves.
void ResetResourcesState() {
    auto& t = Table();
    for (auto it = t.begin(); it != t.end();) {
        if (!it->second.fromSource) {
            it = t.erase(it);
            continue;
        }
        it->second.templateObject.Reset();
        it->second.asset.reset();
        it->second.built = false;
        ++it;
    }
}
} // namespace detail

// Registering a path again replaces the whole entry, including anything already built.
void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
    Entry e;
    e.templateBuilder = std::move(builder);
    e.fromSource = true;
    Table()[std::move(path)] = std::move(e);
}

void Resources::RegisterTemplateJson(std::string path, std::string json) {
    // Shared ownership lets copies of the builder use one text instead of duplicating the JSON.
    auto text = std::make_shared<const std::string>(std::move(json));
    // Copied before `path` is moved away; the loader receives it as the source name.
    std::string source = path;
    RegisterTemplate(std::move(path), [text, source] { return TemplateLoader::LoadTemplate(*text, source); });
}

void Resources::RegisterAsset(std::string path, AssetBuilder builder) {
    Entry e;
    e.assetBuilder = std::move(builder);
    e.fromSource = true;
    Table()[std::move(path)] = std::move(e);
}

void Resources::RegisterAssetJson(std::string path, std::string json) {
    auto text = std::make_shared<const std::string>(std::move(json));
    std::string source = path;
    RegisterAsset(std::move(path), [text, source] { return TemplateLoader::LoadAsset(*text, source); });
}

void Resources::Add(std::string path, const Ref<GameObject>& templateObject) {
    Entry e;
    e.templateObject = templateObject;
    e.built = true;
    Table()[std::move(path)] = std::move(e);
}

void Resources::Add(std::string path, std::shared_ptr<Asset> asset) {
    Entry e;
    // Must precede the moves of `asset` and `path` below.
    if (asset) asset->resourcePath_ = path;
    e.asset = std::move(asset);
    e.built = true;
    Table()[std::move(path)] = std::move(e);
}

bool Resources::Has(std::string_view path) {
    return Table().contains(path);
}

namespace {
// Finds the entry and builds it if needed. Null means an unknown path, while a known one may still
// hold an empty item.
Entry* Built(std::string_view path) {
    auto& t = Table();
    auto it = t.find(path);
    if (it == t.end()) return nullptr;
    Entry& e = it->second;
    if (!e.built) {
        // Set before the builder runs, so a builder that loads its own path gets the still empty
        // item instead of recursing forever.
        e.built = true;
        const std::string context = "Resources '" + it->first + "'";
        if (e.templateBuilder) Guarded(context, [&] { e.templateObject = e.templateBuilder(); });
        if (e.assetBuilder) Guarded(context, [&] { e.asset = e.assetBuilder(); });
    }
    return &e;
}
} // namespace

Ref<GameObject> Resources::LoadTemplate(std::string_view path) {
    Entry* e = Built(path);
    return e ? e->templateObject : Ref<GameObject>();
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path) {
    Entry* e = Built(path);
    if (!e || !e->asset) return nullptr;
    // Filled only when empty, so an asset reachable by several paths keeps the first one it was
    // given.
    if (e->asset->resourcePath_.empty()) e->asset->resourcePath_ = std::string(path);
    return e->asset;
}

std::vector<std::string> Resources::PathsUnder(std::string_view folder) {
    std::vector<std::string> out;
    std::string prefix(folder);
    // The slash stops "a/b" from matching "a/bc". An empty folder keeps an empty prefix and
    // matches every non-empty path.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (auto& [path, e] : Table()) {
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
    }
    return out;
}

} // namespace rr::platform
