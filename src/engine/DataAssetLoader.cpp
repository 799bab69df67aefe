#include "engine/DataAssetLoader.h"

#include <string>

#include "engine/AssetLookup.h"
#include "engine/Console.h"
#include "engine/ContentFiles.h"
#include "engine/ContentReadContext.h"
#include "engine/DataAsset.h"
#include "meta/Registry.h"

namespace eng {

namespace {

// Keeps every error, prefixed with the file, for one log entry per problem.
class DataReadContext : public ContentReadContext {
public:
    DataReadContext(std::string file, AssetLookup* assets) : ContentReadContext(true, assets), file_(std::move(file)) {}

protected:
    void OnError(meta::ReadError error) override {
        Console::LogError(file_ + ": " + (error.path.empty() ? "" : error.path + ": ") + error.message);
    }

private:
    std::string file_;
};

}  // namespace

std::shared_ptr<Asset> DataAssetLoader::Load(const AssetSource& source) {
    const auto text = ContentFiles::ReadText(source.file);
    if (!text) {
        Console::LogError(source.displayName + ": cannot be read");
        return nullptr;
    }
    meta::Json json;
    std::string error;
    if (!ContentFiles::ParseJson(*text, source.displayName, json, &error)) {
        Console::LogError(error);
        return nullptr;
    }
    const auto type = json.is_object() ? json.find("type") : json.end();
    if (type == json.end() || !type->is_string()) {
        Console::LogError(source.displayName + ": expected {\"type\": \"<data asset type>\", \"fields\": {...}}");
        return nullptr;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    const meta::TypeInfo* info = meta::Registry::Global().FindByName(typeName);
    std::unique_ptr<Asset> made = info ? info->Create<Asset>() : nullptr;
    if (!made || !dynamic_cast<DataAsset*>(made.get())) {
        Console::LogError(source.displayName + ": '" + typeName + "' is not a registered data asset type");
        return nullptr;
    }
    auto bundle = source.bundle.lock();
    DataReadContext context(source.displayName, bundle.get());
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != "type" && it.key() != "fields") {
            meta::ReadContext::Segment segment(context, it.key());
            context.Error("unknown key");
        }
    }
    if (const auto fields = json.find("fields"); fields != json.end()) {
        meta::ReadContext::Segment segment(context, "fields");
        info->ReadFields(dynamic_cast<void*>(made.get()), *fields, context);
    }
    if (context.Failed()) return nullptr;
    return std::shared_ptr<Asset>(std::move(made));
}

}  // namespace eng
