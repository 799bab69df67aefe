#pragma once
// Asks the model synchronisation to upload the rows waiting for upload now (the online services
// provide it). The upload runs later; it reports its own problems.
namespace kernel {

class IDataSync {
public:
    virtual ~IDataSync() = default;
    virtual void SyncData() = 0;
};

}  // namespace kernel
