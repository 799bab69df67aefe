/*
 * Splits and rebuilds 32-bit integers with shifts, so the byte order does not depend on the
 * processor.
 */
#include "online/multiplayer/ByteStream.h"

namespace online {

void ByteWriter::WriteInt32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // Lowest byte first: 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<uint8_t>(bits >> shift));
}

int32_t ByteReader::ReadInt32() {
    // at_ grows only after this test, so it stays within the size and the subtraction cannot wrap,
    // provided the vector is not shortened meanwhile.
    if (bytes_.size() - at_ < 4) throw EndOfDataError();
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= uint32_t{bytes_[at_ + i]} << (8 * i);
    at_ += 4;
    return static_cast<int32_t>(bits);
}

}  // namespace online
