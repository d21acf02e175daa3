/*
 * Handles one JSON file that holds many templates and assets keyed by resource path. Register
 * splits the file and hands each body to Resources as JSON text under its path, while Check takes
 * text already read, loads each body at once and reports what fails. Both treat an absent section
 * as empty.
 */
#include "content/ContentBundle.h"

#include "content/GameContent.h"
#include "platform/core/AuthoringReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rr::content {

using nlohmann::ordered_json;

void ContentBundle::Register(const char* file) {
    const auto json = GameContent::ReadJson(file);
    // Also catches the null that ReadJson returns for an unreadable or invalid file; value() below
    // would throw on anything but an object.
    if (!json.is_object()) {
        platform::Log::Error(fmt::format("Content: {} is not a bundle of templates and assets", file));
        return;
    }
    // Kept in a named variable because value() returns a copy and items() only refers to it;
    // looping over the temporary directly would leave the iteration dangling.
    const auto templates = json.value("templates", ordered_json::object());
    for (const auto& [path, body] : templates.items())
        platform::Resources::RegisterTemplateJson(path, body.dump());
    const auto assets = json.value("assets", ordered_json::object());
    for (const auto& [path, body] : assets.items())
        platform::Resources::RegisterAssetJson(path, body.dump());
}

void ContentBundle::Check(std::string_view text, std::string_view source) {
    const auto json = ordered_json::parse(text.begin(), text.end(), nullptr, false);
    // A discarded parse result is not an object either, so this one test covers broken JSON too.
    if (!json.is_object()) {
        platform::AuthoringReport::Problem(fmt::format("{}: not a bundle of templates and assets", source));
        return;
    }
    for (const auto& [key, value] : json.items())
        if (key != "templates" && key != "assets")
            platform::AuthoringReport::Problem(fmt::format("{}: unknown member \"{}\" ignored", source, key));
    const auto templates = json.value("templates", ordered_json::object());
    for (const auto& [path, body] : templates.items()) {
        // Names the entry inside the bundle: source "a.json" and path "Cars/Red" give "a.json:
        // Cars/Red".
        const std::string where = fmt::format("{}: {}", source, path);
        if (auto root = platform::TemplateLoader::LoadTemplate(body.dump(), where))
            platform::DestroyImmediate(root);
        else
            platform::AuthoringReport::Problem(fmt::format("{}: no template could be made", where));
    }
    const auto assets = json.value("assets", ordered_json::object());
    for (const auto& [path, body] : assets.items()) {
        const std::string where = fmt::format("{}: {}", source, path);
        if (!platform::TemplateLoader::LoadAsset(body.dump(), where))
            platform::AuthoringReport::Problem(fmt::format("{}: no asset could be made", where));
    }
}

} // namespace rr::content
