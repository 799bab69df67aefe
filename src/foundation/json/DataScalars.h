// The non-numeric scalars a document primitive can hold besides text and booleans: points and
// spans of time, GUIDs and URIs. They are held, compared and shown as text; documents parsed from
// JSON never contain them. Their text forms are fixed (ISO 8601 and the like), not the device's
// locale, so logs and saved text read the same on every machine.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace foundation::json {

// A signed duration in 100 ns ticks.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static constexpr TimeSpan MinValue() {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks_ = 0;
};

// A calendar date and time of day in 100 ns ticks since 0001-01-01T00:00:00, up to the end of
// year 9999. The default value is the earliest one.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Throws OutOfRangeError outside 0 to MaxTicks.
    explicit DateTime(std::int64_t ticks);
    // Throws OutOfRangeError for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    std::int64_t Ticks() const { return ticks_; }
    // yyyy-MM-ddTHH:mm:ss[.fffffff]
    std::string ToString() const;
    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    std::int64_t ticks_ = 0;
};

// A local date and time with its offset from UTC.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    DateTimeOffset(DateTime local, TimeSpan offset) : local_(local), offset_(offset) {}

    DateTime Local() const { return local_; }
    TimeSpan Offset() const { return offset_; }
    // The local date and time followed by +hh:mm or -hh:mm.
    std::string ToString() const;
    friend bool operator==(const DateTimeOffset&, const DateTimeOffset&) = default;

private:
    DateTime local_;
    TimeSpan offset_;
};

// A 128-bit identifier. The default value is all zeros.
class Guid {
public:
    constexpr Guid() = default;
    constexpr explicit Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }
    // 8-4-4-4-12 lower-case hex digits, the bytes in order.
    std::string ToString() const;
    friend bool operator==(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

// A resource address, kept as its text. The default value is the empty address.
class Uri {
public:
    Uri() = default;
    explicit Uri(std::string text) : text_(std::move(text)) {}

    bool IsEmpty() const { return text_.empty(); }
    const std::string& ToString() const { return text_; }
    friend bool operator==(const Uri&, const Uri&) = default;

private:
    std::string text_;
};

}  // namespace foundation::json
