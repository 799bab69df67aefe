/*
 * Gives the message hooks a fresh writer or reader on each call, so every message starts at its
 * first byte.
 */
#include "online/multiplayer/BaseDto.h"

namespace online {

std::vector<uint8_t> BaseDto::Serialize() const {
    ByteWriter writer;
    DoSerialize(writer);
    return writer.Bytes();
}

void BaseDto::Desserialize(const std::vector<uint8_t>& data) {
    ByteReader reader(data);
    DoDesserialize(reader);
}

}  // namespace online
