#pragma once
// Little-endian byte streams for the real-time match messages. Reading past the end throws
// EndOfDataError and leaves the reader where it was.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace online {

class EndOfDataError : public std::runtime_error {
public:
    EndOfDataError() : std::runtime_error("end of data: the message is shorter than its fields") {}
};

class ByteWriter {
public:
    void WriteInt32(int32_t value);
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

class ByteReader {
public:
    explicit ByteReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    int32_t ReadInt32();

private:
    const std::vector<uint8_t>& bytes_;
    std::size_t at_ = 0;
};

}  // namespace online
