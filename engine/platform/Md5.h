#pragma once

#include <string>
#include <string_view>

namespace engine {

// The MD5 digest of the bytes of text, as 32 lower-case hexadecimal digits. MD5 serves here only to derive a
// display identifier from a device identifier, never for anything that needs to resist an attacker.
std::string Md5Hex(std::string_view text);

} // namespace engine
