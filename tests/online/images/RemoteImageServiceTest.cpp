// The picture cache against the stand-in server: downloads kept as PNG files named by the
// address's SHA-256, cache reads, what is not kept, and the friends' photos warmed on a friends
// update.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/App.h"
#include "online/images/RemoteImageService.h"
#include "online/images/Sha256.h"
#include "online/images/ZarnConstants.h"
#include "online/social/HandleRelationshipsUpdateCommand.h"
#include "online/social/SocialFixture.h"

namespace onlinetest {
namespace {

using testsupport::StandInGameServer;

// Reads in binary so that picture bytes come back unchanged. A file that can't be opened gives an
// empty string, which then fails the comparison with the expected picture.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class RemoteImageServiceTest : public SocialFixture {
protected:
    RemoteImageServiceTest() {
        images.routineRunner = std::make_shared<FactoryRunner>();
        images.requestTimeout_ = 5;
    }
    // Starts a load and runs the loop until the handle is done, whether it succeeded or failed;
    // the caller checks Error(). It uses EXPECT because gtest's ASSERT macros return without a
    // value and so can't be used in a function that returns one.
    std::shared_ptr<online::RemoteImageRequest> Load(const std::string& url) {
        auto request = images.getCachedWWW(url);
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); })) << url;
        return request;
    }
    // Paths are given without a leading slash because the base address already ends in one. The
    // same path takes the slash in Script and in the recorded requests.
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
    // Counts every request so far in the test whose path starts with "/pictures/", adding each
    // comparison as 0 or 1. Addresses under "/bad/" or "/moved.png" are not included.
    int PictureGets() const {
        int n = 0;
        for (const auto& request : server.Requests()) n += request.path.starts_with("/pictures/");
        return n;
    }

    online::RemoteImageService images;
};

TEST(Sha256Test, KnownDigests) {
    struct Case {
        const char* what;
        std::string input;
        const char* digest;
    };
    // The inputs cover the padding cases. SHA-256 works in blocks of 64 bytes and appends a marker
    // byte and an 8-byte length: 56 bytes of text need 56 + 1 + 8 = 65 and spill into a second
    // block, while a million bytes fill exactly 15625 blocks, leaving the padding a block of its
    // own.
    for (const Case& c :
         {Case{"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
          Case{"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
          Case{"two blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
               "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
          Case{"a million a", std::string(1000000, 'a'),
               "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}}) {
        EXPECT_EQ(online::Sha256Hex(c.input), c.digest) << c.what;
    }
}

TEST_F(RemoteImageServiceTest, TheFirstCallDownloadsAndKeepsThePictureTheSecondReadsTheFile) {
    const std::string url = Url("pictures/friend.png");
    const auto path = online::RemoteImageService::CachePath(url);
    // Pins the file's place and name, since a change to either would leave pictures already cached
    // unfound.
    EXPECT_EQ(path,
              eng::App::PersistentDataPath() / "remote_images" / (online::Sha256Hex(url) + ".png"));

    const auto first = Load(url);
    EXPECT_EQ(first->Error(), "");
    EXPECT_FALSE(first->FromCache());
    EXPECT_EQ(first->Bytes(), StandInGameServer::Picture());
    // The file must hold the very bytes that were served, not a re-encoded picture.
    EXPECT_EQ(ReadFile(path), StandInGameServer::Picture());
    EXPECT_TRUE(console.Contains("RemoteImageService - SAVING DONE  *** to "));

    const auto second = Load(url);
    EXPECT_EQ(second->Error(), "");
    EXPECT_TRUE(second->FromCache());
    // A cache read goes through the same kind of request, with a file address in place of the web
    // one.
    EXPECT_TRUE(second->RequestAddress().starts_with("file://")) << second->RequestAddress();
    EXPECT_EQ(second->Bytes(), StandInGameServer::Picture());
    ASSERT_NE(second->Texture(), nullptr);
    EXPECT_EQ(PictureGets(), 1) << "one GET, the second call read the file";
    EXPECT_TRUE(console.Contains("RemoteImageService - TRYING FROM CACHE ***  file file://"));
    EXPECT_TRUE(console.Contains("RemoteImageService - SUCCESS CACHE LOAD OF file://"));
    EXPECT_FALSE(console.Contains(url)) << "picture addresses stay out of the log";
}

TEST_F(RemoteImageServiceTest, LongAddressesSharingTheirStartKeepTheirOwnFiles) {
    // The two addresses agree in their first 84 characters and differ only near the end, so a file
    // name made from a shortened address would make them collide.
    const std::string common = "pictures/" + std::string(75, 'p');
    server.Script("GET", "/" + common + "-one.png",
                  {200, StandInGameServer::Picture(100), {}, "", "image/png"});
    server.Script("GET", "/" + common + "-two.png",
                  {200, StandInGameServer::Picture(200), {}, "", "image/png"});
    EXPECT_EQ(Load(Url(common + "-one.png"))->DownloadedBytes(), 100u);
    EXPECT_EQ(Load(Url(common + "-two.png"))->DownloadedBytes(), 200u);
    // The second round has to give each address its own size again, 100 and 200 bytes. With a
    // shared file, both would report the size of whichever picture was kept there.
    EXPECT_EQ(Load(Url(common + "-one.png"))->DownloadedBytes(), 100u);
    EXPECT_EQ(Load(Url(common + "-two.png"))->DownloadedBytes(), 200u);
    int files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(eng::App::PersistentDataPath() / "remote_images")) {
        ++files;
    }
    EXPECT_EQ(files, 2);
    // Four loads but two downloads: the second round came from the files.
    EXPECT_EQ(PictureGets(), 2);
}

TEST_F(RemoteImageServiceTest, WhatIsNotAPictureToKeepFailsTheHandleAndWritesNothing) {
    server.Script("GET", "/bad/text.png", {200, "<html>not a picture</html>", {}, "", "text/html"});
    // 3u << 20 is 3145728 bytes, above the limit of 2 MiB, which is 2097152. The content is
    // otherwise a valid picture, so size is the only reason to refuse it.
    server.Script("GET", "/bad/big.png",
                  {200, StandInGameServer::Picture(3u << 20), {}, "", "image/png"});
    // The first address is an ordinary web one, so a check of the requested address alone would
    // let this through; the redirect's target has to be checked too.
    server.Script("GET", "/bad/to-file.png",
                  {302, "", {{"Location", "file:///etc/passwd"}}, "", "text/plain"});
    struct Case {
        const char* what;
        std::string url;
        const char* error;
    };
    for (const Case& c :
         {Case{"not a PNG", Url("bad/text.png"), "not a PNG picture"},
          Case{"over 2 MiB", Url("bad/big.png"), "picture larger than 2 MiB"},
          Case{"not found", Url("bad/missing.png"), "HTTP 404"},
          Case{"a file address", "file:///etc/passwd", "not an http or https"},
          Case{"no address", "", "not an http or https"},
          Case{"a redirect to a file", Url("bad/to-file.png"), "redirect not followed"}}) {
        const auto request = Load(c.url);
        // Looks for the text anywhere in the error, so the service may add detail around it.
        EXPECT_NE(request->Error().find(c.error), std::string::npos)
            << c.what << ": " << request->Error();
        EXPECT_TRUE(request->Bytes().empty()) << c.what;
        // A file left here would be taken for a cached picture by the next call for the same
        // address.
        EXPECT_FALSE(std::filesystem::exists(online::RemoteImageService::CachePath(c.url)))
            << c.what;
    }
}

TEST_F(RemoteImageServiceTest, AWebRedirectIsFollowedAndKeptUnderTheFirstAddress) {
    // The location has no host, so it has to be resolved against the address that was asked for.
    server.Script("GET", "/moved.png",
                  {302, "", {{"Location", "/pictures/there.png"}}, "", "text/plain"});
    const auto request = Load(Url("moved.png"));
    EXPECT_EQ(request->Error(), "");
    // The file is named after the address the caller used. Named after the target, it would not be
    // found by the next call, which again knows only the first address.
    EXPECT_EQ(ReadFile(online::RemoteImageService::CachePath(Url("moved.png"))),
              StandInGameServer::Picture());
}

TEST_F(RemoteImageServiceTest, ACacheFileThatNoLongerReadsIsDeletedAndTheNextCallDownloads) {
    const std::string url = Url("pictures/broken.png");
    const auto path = online::RemoteImageService::CachePath(url);
    // The folder may not exist yet, and opening an output stream does not create it.
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary, so it is closed and its text written out by the end of this
    // statement, before the load reads the file.
    std::ofstream(path, std::ios::binary) << "truncated";

    const auto broken = Load(url);
    // The failing call does not turn to the network itself: it reports the error and deletes the
    // file, and that deletion is what makes the next call download.
    EXPECT_TRUE(broken->FromCache());
    EXPECT_EQ(broken->Error(), "not a PNG picture");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(console.Contains("RemoteImageService - WWW ERROR not a PNG picture"));

    const auto again = Load(url);
    EXPECT_FALSE(again->FromCache());
    EXPECT_EQ(again->Error(), "");
    EXPECT_EQ(ReadFile(path), StandInGameServer::Picture());
}

TEST_F(RemoteImageServiceTest, EntriesNameAFullAddressOrAPathInTheBucket) {
    // This is static and outlives the test, so it is cleared at the end to keep the address from
    // later tests.
    online::ZarnConstants::StorageServer = server.BaseUrl() + "pictures";
    images.bucketId = "glimmer bucket";
    kernel::AssetData bucket{"b", kernel::AssetType::ServerImage, "events/spring banner.png"};
    // The space in the bucket's name is escaped as %20. In the entry's path the space is escaped
    // too, but the slash after "events" stays a separator.
    EXPECT_EQ(images.StorageUrl(), server.BaseUrl() + "pictures/glimmer%20bucket");
    const auto fromBucket = images.LoadRemoteImage(bucket);
    ASSERT_TRUE(RunUntil([&] { return fromBucket->IsDone(); }));
    EXPECT_EQ(fromBucket->Error(), "");
    EXPECT_EQ(fromBucket->Url(),
              server.BaseUrl() + "pictures/glimmer%20bucket/events/spring%20banner.png");

    // Without a bucket the storage address falls back to the server alone, and the lack is logged.
    images.bucketId.clear();
    EXPECT_EQ(images.StorageUrl(), server.BaseUrl() + "pictures");
    EXPECT_TRUE(console.Contains("Cannot fetch image from storage, bucket Id is not defined"));

    // An entry of the wrong type still gets a handle, already carrying its error, so no wait is
    // needed before reading it.
    const auto text = images.LoadRemoteImage({"t", kernel::AssetType::String, "hello"});
    EXPECT_EQ(text->Url(), "");
    EXPECT_FALSE(text->Error().empty());
    EXPECT_TRUE(
        console.Contains("Attempting to loading remote image which is not of ServerImage type"));
    online::ZarnConstants::StorageServer.clear();
}

TEST_F(RemoteImageServiceTest, AFriendsUpdateWarmsTheCacheWithEveryFriendsPhoto) {
    (void)db->RegisterAndInitSharedState("relationship_state");
    for (int i = 0; i < 5; ++i) {
        const std::string id = "f" + std::to_string(i);
        // Friends 1 and 3 have no picture address, leaving 0, 2 and 4: three downloads, three
        // saves and three log lines.
        const std::string image = i % 2 == 1 ? "" : Url("pictures/" + id + ".png");
        ASSERT_TRUE(db->SaveSharedState(
            "relationship_state", id,
            R"({"id":")" + id + R"(","image":{"id":"","assetType":0,"value":")" + image + "\"}}"));
    }
    online::HandleRelationshipsUpdateCommand command;
    command.relationshipStateModel =
        context->Injection().GetShared<online::RelationshipStateModel>();
    // Shares no ownership: the pointer is built from an empty one and merely points at the
    // fixture's member, so releasing it deletes nothing. `images` must therefore outlive the
    // command.
    command.remoteImageService =
        std::shared_ptr<online::RemoteImageService>(std::shared_ptr<void>(), &images);
    command.Execute();
    ASSERT_TRUE(RunUntil([&] { return console.Count("SAVING DONE") == 3; }));
    EXPECT_EQ(PictureGets(), 3);
    EXPECT_EQ(console.Count("HandleRelationshipsUpdateCommand - Adding image to cache..."), 3);
}

}  // namespace
}  // namespace onlinetest
