#pragma once
// The resources-only asset manager: loads what is packed with the application, at once or as
// tasks that end in their start, with loads run on its owner (the kernel).
#include "foundation/json/DataElement.h"
#include "kernel/interfaces/IAssetManager.h"
#include "kernel/tasks/Event.h"
#include "kernel/tasks/IRoutineFactory.h"

namespace kernel {

class EngineAssetManager : public IAssetManager {
public:
    // A task that hands out one resource; it ends Done in every Start, cannot be cancelled.
    class ResourceLoader : public ITask<std::shared_ptr<eng::Asset>> {
    public:
        explicit ResourceLoader(std::shared_ptr<eng::Asset> resource);
        explicit ResourceLoader(std::string assetPath) : _asset(std::move(assetPath)) {}

        TaskState State() const override { return _taskState; }
        ITask<>& Start(ResultHandler handler, float timeout) override;
        ITask<>& Start(float timeout) override;
        int SubscribeDone(ResultHandler handler) override {
            return done_.Subscribe(std::move(handler));
        }
        void UnsubscribeDone(int id) override { done_.Unsubscribe(id); }
        void Cancel() override;
        void Cancel(ResultHandler handler) override;
        TaskEnding Handle() override { return TaskEnding::Done; }
        float StartTime() const override { return _startTime; }
        const std::string& Name() const override { return _name; }
        void SetName(std::string name) override { _name = std::move(name); }
        float Progress() const override { return 1; }
        const std::shared_ptr<eng::Asset>& Result() const override { return _resource; }
        int SubscribeResultSet(ResultSetHandler handler) override {
            return resultSet_.Subscribe(std::move(handler));
        }
        void UnsubscribeResultSet(int id) override { resultSet_.Unsubscribe(id); }

    private:
        std::string _name;
        std::string _asset;
        Event<TaskEnding> done_;
        TaskState _taskState = TaskState::Ready;
        float _startTime = 0;
        std::shared_ptr<eng::Asset> _resource;
        Event<const std::shared_ptr<eng::Asset>&> resultSet_;
    };

    // The lookup over the framework folders, most specific first; null when none holds the name.
    using FrameworkLookup = std::function<std::shared_ptr<eng::Asset>(const std::string& name)>;

    EngineAssetManager(IRoutineFactory* owner, FrameworkLookup frameworkLookup)
        : _owner(owner), frameworkLookup_(std::move(frameworkLookup)) {}

    std::shared_ptr<ITask<>> GetInitializer(IServiceResolver& resolver) override;
    using IResourceLibrary::GetResource;
    std::shared_ptr<eng::Asset> GetResource(const std::string& name, bool isCascading,
                                            eng::AssetTest test) override;
    std::shared_ptr<ITask<std::shared_ptr<eng::Asset>>> LoadResource(
        const std::string& name) override;
    void LoadResources(const std::vector<std::string>& names,
                       std::function<void(const ResourceMap&)> handler) override;
    // The shared routine factory that ends at once, whatever the names.
    RoutineMaker GetBundleCacher(const std::vector<std::string>&) override { return NullAction(); }
    RoutineMaker GetResourceCacher(const std::vector<std::string>&) override {
        return NullAction();
    }

    using Loader =
        std::function<std::shared_ptr<ITask<std::shared_ptr<eng::Asset>>>(const std::string&)>;
    // The collector both asset managers share: one task per name (duplicates included) from
    // `load`, each started once with no time-out; the handler gets the results of the tasks that
    // ended Done, by name, once every task has reported its end. Each task counts once, so one
    // that reports again cannot reach the handler before the others have ended.
    static void CollectResources(const std::vector<std::string>& names, const Loader& load,
                                 std::function<void(const ResourceMap&)> handler);

    using ValueHandler = std::function<void(const foundation::json::DataElementPtr&)>;
    // Packed resources hold no remote values: the routine ignores the URL and, at its first step,
    // hands the handler (when there is one) no document, then ends.
    static eng::Routine LoadValue(std::string url, ValueHandler handler);

private:
    static const RoutineMaker& NullAction();
    static eng::Routine StartLater(std::shared_ptr<ResourceLoader> loader);

    IRoutineFactory* _owner;
    FrameworkLookup frameworkLookup_;
};

}  // namespace kernel
