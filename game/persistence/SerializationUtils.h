#pragma once

#include "game/profile/RecordJson.h"
#include "platform/io/JsonUtil.h"
#include "platform/io/PreferencesStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace rr::game {

// Between the profile records, their JSON text and the preferences store.
class SerializationUtils {
public:
    template <class T>
    static std::string Serialize(const T& target) {
        RecordWriter writer;
        target.Write(writer);
        return std::move(writer.text());
    }

    template <class T>
    static void SerializeToPrefs(const T& target, std::string_view key, platform::PreferencesStore& store) {
        store.SetString(key, Serialize(target));
    }

    // A new record read from `text`, or null (with `error` filled) when the text is not a JSON object.
    // `repaired` (when given) tells whether any member had to be skipped, defaulted or clamped.
    template <class T>
    static std::shared_ptr<T> Deserialize(std::string_view text, std::string_view record, std::string* error,
                                          bool* repaired = nullptr) {
        if (repaired) *repaired = false;
        std::string parseError;
        auto json = platform::JsonUtil::Parse(text, &parseError);
        if (!json) {
            if (error) *error = "not valid JSON (" + parseError + ")";
            return nullptr;
        }
        if (!json->is_object()) {
            if (error) *error = std::string("holds ") + json->type_name() + ", not an object";
            return nullptr;
        }
        auto result = std::make_shared<T>();
        const RecordReader reader{std::string(record)};
        result->Read(*json, reader);
        if (repaired) *repaired = reader.repaired();
        return result;
    }

    // No value under `key`: `result` = `defaultValue`, false. A value that reads as the record:
    // `result` = a new record, true (`repaired` set when a member had to be mended). A value that does
    // not: `result` = `defaultValue`, false, and `error` (when given) says why; an empty `error` after
    // false means the key was absent.
    template <class T>
    static bool LoadSerializedDataFromPrefs(const platform::PreferencesStore& store, std::string_view key,
                                            std::shared_ptr<T>& result, std::shared_ptr<T> defaultValue,
                                            std::string* error = nullptr, bool* repaired = nullptr) {
        if (error) error->clear();
        if (repaired) *repaired = false;
        if (!store.HasKey(key)) {
            result = std::move(defaultValue);
            return false;
        }
        std::string reason;
        auto loaded = Deserialize<T>(store.GetString(key), key, &reason, repaired);
        if (!loaded) {
            if (error) *error = std::move(reason);
            result = std::move(defaultValue);
            return false;
        }
        result = std::move(loaded);
        return true;
    }
};

} // namespace rr::game
