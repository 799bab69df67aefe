#pragma once
// The two generic asset holders: QuibAssetHolder<T> holds one engine asset of type T, and
// QuibAssetJsonHolder<T> holds the holder T read from a JSON text resource, which is how one
// configuration file names another. Both load straight from the engine's packed resources, by
// their path without the file's extension.
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "kit/role/QuibAssetHolderBase.h"
#include "kit/role/QuibHolderJson.h"

namespace role {

// The engine path of an asset path: without the extension of its last segment.
std::string AssetPathWithoutExtension(const std::string& assetPath);
// Logs "<class>-><operation>: asset load failed [<path>]."
void LogAssetLoadFailed(const QuibHolderBase& holder, const char* operation,
                        const std::string& assetPath);

template <class T>
class QuibAssetHolder : public QuibAssetHolderBase {
public:
    std::string assetPath;

    template <class V>
    void Fields(V& v) {
        QuibAssetHolderBase::Fields(v);
        v("assetPath", assetPath);
    }

    // Null while not loaded, or when the asset is missing.
    const std::shared_ptr<T>& AssetEntity() const { return assetEntity_; }

    std::string PrintContent(const std::string& indentations) const override {
        return QuibAssetHolderBase::PrintContent(indentations) + ", assetPath=" + assetPath;
    }

protected:
    void LoadProcess() override {
        assetEntity_ = eng::Resources::Load<T>(AssetPathWithoutExtension(assetPath));
        if (!assetEntity_) LogAssetLoadFailed(*this, "LoadProcess", assetPath);
    }
    eng::Routine LoadAsyncProcess() override {
        auto request = eng::Resources::LoadAsync<T>(AssetPathWithoutExtension(assetPath));
        co_yield eng::AsyncOperationPtr(request);
        if (auto asset = request->template ResultAs<T>()) assetEntity_ = std::move(asset);
        if (!assetEntity_) LogAssetLoadFailed(*this, "LoadAsyncProcess", assetPath);
    }
    // The engine releases the asset once nothing uses it any more.
    void UnloadProcess() override { assetEntity_.reset(); }

private:
    std::shared_ptr<T> assetEntity_;
};

template <class T>
class QuibAssetJsonHolder : public QuibAssetHolderBase {
public:
    std::string assetPath;

    template <class V>
    void Fields(V& v) {
        QuibAssetHolderBase::Fields(v);
        v("assetPath", assetPath);
    }

    // The holder read from the file, not linked here (the configuration root links it); null
    // while not loaded, or when the file is missing or does not map.
    T* AssetEntity() const { return assetEntity_.get(); }

    std::string PrintContent(const std::string& indentations) const override {
        return QuibAssetHolderBase::PrintContent(indentations) + ", assetPath=" + assetPath;
    }

protected:
    void LoadProcess() override {
        Map(eng::Resources::Load<eng::TextAsset>(AssetPathWithoutExtension(assetPath)));
        if (!assetEntity_) LogAssetLoadFailed(*this, "LoadProcess", assetPath);
    }
    eng::Routine LoadAsyncProcess() override {
        auto request =
            eng::Resources::LoadAsync<eng::TextAsset>(AssetPathWithoutExtension(assetPath));
        co_yield eng::AsyncOperationPtr(request);
        Map(request->template ResultAs<eng::TextAsset>());
        if (!assetEntity_) LogAssetLoadFailed(*this, "LoadAsyncProcess", assetPath);
    }
    // Drops the whole sub-tree read from the file.
    void UnloadProcess() override { assetEntity_.reset(); }

private:
    void Map(const std::shared_ptr<eng::TextAsset>& text) {
        if (text) assetEntity_ = MapHolder<T>(text->Text());
    }

    std::unique_ptr<T> assetEntity_;
};

}  // namespace role
