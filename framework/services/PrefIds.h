#pragma once

#include <cstdint>
#include <string>

// Identifiers of declared saved preferences; a member's name is its entry's key.
enum class PrefStringID : std::int32_t { string1 = 0 };
enum class PrefFloatID : std::int32_t { float1 = 0 };
enum class PrefIntID : std::int32_t { int1 = 0 };

// The key an identifier addresses ("" for a value outside the enumeration).
std::string PrefKeyOf(PrefStringID id);
std::string PrefKeyOf(PrefFloatID id);
std::string PrefKeyOf(PrefIntID id);
