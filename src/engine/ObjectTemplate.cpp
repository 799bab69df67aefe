/*
 * Turns a template file into a shared asset: the text is read, parsed, turned into a description
 * and, if this text has not passed before, built once on trial. Errors from reading the
 * description or from the trial are logged and make the load return null. The keys of passed
 * trials are shared by all loads under one mutex.
 */
#include "engine/ObjectTemplate.h"

#include <functional>
#include <mutex>
#include <unordered_set>

#include "engine/Console.h"
#include "engine/ContentFiles.h"
#include "engine/DescriptionReader.h"
#include "engine/ObjectBuilder.h"

namespace eng {

namespace {

// The templates whose trial build passed in this run, by file and text: a scene loaded again
// loads its templates again, and the same text builds the same way.
class PassedChecks {
public:
    static bool Contains(const std::string& key) {
        const std::lock_guard lock(Mutex());
        return Keys().contains(key);
    }
    static void Add(std::string key) {
        // Lookup and insertion lock separately, so two loads of one text may both run the trial;
        // the second insertion then changes nothing.
        const std::lock_guard lock(Mutex());
        Keys().insert(std::move(key));
    }

private:
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::unordered_set<std::string>& Keys() {
        // Allocated once and never freed, so the set is not destroyed at program exit.
        static auto& keys = *new std::unordered_set<std::string>();
        return keys;
    }
};

// Joins the path and a hash of the text, so that edited text under the same path normally gets a
// new key and a new trial.
std::string CheckKey(const AssetSource& source, const std::string& text) {
    return source.file.string() + '\n' + std::to_string(std::hash<std::string>{}(text));
}

}  // namespace

std::shared_ptr<Asset> ObjectTemplate::Load(const AssetSource& source) {
    const auto text = ContentFiles::ReadText(source.file);
    if (!text) {
        Console::LogError(source.displayName + ": cannot be read");
        return nullptr;
    }
    std::string error;
    auto document = ContentFiles::ParseDocument(*text, source.displayName, &error);
    if (!document) {
        Console::LogError(error);
        return nullptr;
    }
    auto made = std::make_shared<ObjectTemplate>();
    DescriptionReader reader(made->description_, source.displayName, source.bundle);
    // The last step of the asset path names the root: "props/Lamp" gives "Lamp".
    const size_t slash = source.path.rfind('/');
    const std::string name =
        slash == std::string::npos ? source.path : source.path.substr(slash + 1);
    std::vector<std::string> errors;
    if (reader.ReadTemplate(std::move(document), name)) {
        std::string key = CheckKey(source, *text);
        if (!PassedChecks::Contains(key)) {
            errors = ObjectBuilder::Check(made->description_);
            // Only a pass is remembered; a failing template is tried again, and its errors logged
            // again, on the next load.
            if (errors.empty()) PassedChecks::Add(std::move(key));
        }
    } else {
        errors = reader.Errors();
    }
    for (const auto& e : errors) Console::LogError(e);
    return errors.empty() ? made : nullptr;
}

}  // namespace eng
