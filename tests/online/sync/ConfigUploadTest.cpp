// The config upload: server table names, the upload mode, and the bodies that reach the server.
#include <gtest/gtest.h>

#include "kernel/tasks/RoutineFactory.h"
#include "meta/Json.h"
#include "online/connection/Base64Data.h"
#include "online/sync/SyncFixture.h"
#include "online/sync/UploadConfig.h"

namespace onlinetest {
namespace {

// A record that is uploaded wrapped. Fields sets both the key names and their order in the JSON,
// and the expected bodies below depend on that order.
struct BlobRecord : data::IConfigData {
    std::string id = "b1";
    int weight = 3;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("weight", weight);
    }
    std::string GetTableName() const override { return "item_group_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return id; }
    bool IsBlob() const override { return true; }
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<BlobRecord>(*this);
    }
};

// Differs from its base in two ways: it is sent as plain JSON, and it names its server table
// itself. The local table name it inherits would otherwise fold into "ItemGroup".
struct NamedRecord : BlobRecord {
    bool IsBlob() const override { return false; }
    std::string GetServerTableName() const { return "Groups"; }
};

// The config suffix goes, the first letter is raised, and an underscore disappears together with
// raising the lower-case letter after it. Before a capital or a digit the underscore stays, hence
// "Item_Group_2x". A name with nothing left gives no value.
TEST(ConfigUploadNames, LocalTableNamesFoldIntoServerNames) {
    struct Case {
        const char* what;
        const char* local;
        std::optional<std::string> server;
    };
    const Case cases[] = {
        {"two words", "item_group_config", "ItemGroup"},
        {"general parameters", "general_parameter_config", "GeneralParameter"},
        {"one word", "rank_config", "Rank"},
        {"capital suffix", "rank_Config", "Rank"},
        {"upper case and digit stay", "item_Group_2x_config", "Item_Group_2x"},
        {"empty", "_config", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(online::ModelSyncService::AdjustTableToServerTableName(std::string(c.local)),
                  c.server)
            << c.what;
    EXPECT_EQ(online::ModelSyncService::AdjustTableToServerTableName(NamedRecord{}), "Groups");
}

class ConfigUploadTest : public SyncFixture {};

TEST_F(ConfigUploadTest, OutsideUploadModeOnlyTheErrorIsLogged) {
    Connect(R"("syncType": "Off")");
    auto& host = kernel::RoutineFactory::Instance();
    host.StartRoutine([this] { return sync.UploadConfig(BlobRecord{}); });
    // A second's worth of frames in which a wrongly sent upload would reach the server.
    Frames(30);
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_EQ(console.Count("Uploading is only allowed from upload scene & in engine editor"), 1);
}

TEST_F(ConfigUploadTest, RecordsGoOneByOneAsOneElementArrays) {
    // Set before connecting, because the connect itself is skipped in this mode and resolves at
    // once.
    online::ModelSyncService::SetUploadMode(true);
    Connect(R"("syncType": "Continuous")");
    EXPECT_TRUE(resolved) << "upload mode never connects";
    EXPECT_EQ(console.Count("Running in upload mode - skipping connection with the server..."), 1);
    online::UploadConfig tool(sync, kernel::RoutineFactory::Instance());
    NamedRecord named;
    named.id = "n2";
    (void)tool.UploadConfigModel(std::vector<BlobRecord>{BlobRecord{}});
    (void)tool.UploadConfigModel(std::vector<NamedRecord>{named});
    // Logged once for each answer, so a count of 2 means that both uploads have come back.
    ASSERT_TRUE(RunUntil([&] { return console.Count("HandleUploadConfigRepsonse") == 2; }));
    const auto log = server.Requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].path, "/admin/gamedata/ItemGroup");
    // Encoded here from the readable JSON, so the expectation shows what the wrapped record
    // contains. The id is repeated in plain text beside the data.
    const std::string wrapped = online::Base64Encode(R"({"id":"b1","weight":3})");
    EXPECT_EQ(log[0].body, R"([{"data":")" + wrapped + R"(","id":"b1"}])");
    EXPECT_EQ(log[1].path, "/admin/gamedata/Groups");
    EXPECT_EQ(log[1].body, R"([{"id":"n2","weight":3}])");
}

}  // namespace
}  // namespace onlinetest
