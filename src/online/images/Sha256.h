#pragma once
// SHA-256 (FIPS 180-4) of a byte string, as 64 lower-case hex digits. Used to name cache files
// after the addresses they hold, so that no two addresses share a file and no name carries a "/".
#include <string>
#include <string_view>

namespace online {

std::string Sha256Hex(std::string_view bytes);

}  // namespace online
