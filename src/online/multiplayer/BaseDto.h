#pragma once
// The real-time match messages: each one's bytes are its fields only (little-endian int32s), with
// no kind tag, length or version, so a receiver must know what it reads. Reading from fewer bytes
// than the fields need throws EndOfDataError; bytes beyond them are ignored. Nothing in the
// game sends or reads them yet.
#include <cstdint>
#include <vector>

#include "online/multiplayer/ByteStream.h"

namespace online {

class BaseDto {
public:
    virtual ~BaseDto() = default;
    [[nodiscard]] std::vector<uint8_t> Serialize() const;
    // Throws EndOfDataError on too few bytes; the fields may then be partly read.
    void Desserialize(const std::vector<uint8_t>& data);

protected:
    virtual void DoSerialize(ByteWriter&) const {}
    virtual void DoDesserialize(ByteReader&) {}
};

class PingDto : public BaseDto {};

class ReadyDto : public BaseDto {
public:
    int32_t level = 0;

protected:
    void DoSerialize(ByteWriter& writer) const override { writer.WriteInt32(level); }
    void DoDesserialize(ByteReader& reader) override { level = reader.ReadInt32(); }
};

class SyncRealtimeDto : public BaseDto {
public:
    int32_t randomSeed = 0;

protected:
    void DoSerialize(ByteWriter& writer) const override { writer.WriteInt32(randomSeed); }
    void DoDesserialize(ByteReader& reader) override { randomSeed = reader.ReadInt32(); }
};

class GameOverDto : public BaseDto {
public:
    int32_t score = 0;

protected:
    void DoSerialize(ByteWriter& writer) const override { writer.WriteInt32(score); }
    void DoDesserialize(ByteReader& reader) override { score = reader.ReadInt32(); }
};

}  // namespace online
