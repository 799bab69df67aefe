// The match messages' byte form: fields only, little-endian, no kind.
#include <gtest/gtest.h>

#include "online/multiplayer/BaseDto.h"

namespace onlinetest {
namespace {

// 258 is 0x0102, so the low byte 02 comes first. The same four bytes then read back as a different
// message type with the value 258, so the receiver must already know which type to expect.
TEST(BaseDtoTest, AMessageIsItsFieldsInLittleEndianOrderWithoutAKind) {
    online::GameOverDto over;
    over.score = 258;
    const auto bytes = over.Serialize();
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x02, 0x01, 0x00, 0x00}));
    online::ReadyDto ready;
    ready.Desserialize(bytes);
    EXPECT_EQ(ready.level, 258) << "the bytes carry no kind";

    online::SyncRealtimeDto seed;
    // A negative value checks that the sign survives the four bytes.
    seed.randomSeed = -2;
    online::SyncRealtimeDto back;
    back.Desserialize(seed.Serialize());
    EXPECT_EQ(back.randomSeed, -2);
    EXPECT_TRUE(online::PingDto().Serialize().empty());

    online::GameOverDto longer;
    longer.Desserialize({0x05, 0x00, 0x00, 0x00, 0xff});
    EXPECT_EQ(longer.score, 5) << "bytes beyond the fields are ignored";
}

TEST(BaseDtoTest, TooFewBytesFailWithAnEndOfDataError) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The one field needs four bytes, so three are as useless as none. The field must keep its 0
    // and not take a value built from the bytes that were there.
    for (const Case& c : {Case{"none", {}}, Case{"three", {0x01, 0x02, 0x03}}}) {
        online::ReadyDto ready;
        EXPECT_THROW(ready.Desserialize(c.bytes), online::EndOfDataError) << c.what;
        EXPECT_EQ(ready.level, 0) << c.what;
    }
    online::PingDto ping;
    EXPECT_NO_THROW(ping.Desserialize({})) << "a ping has no fields";
}

}  // namespace
}  // namespace onlinetest
