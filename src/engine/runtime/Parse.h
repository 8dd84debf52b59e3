#pragma once
#include <cstdint>
#include <string_view>

// Strict invariant-culture parsing. Integers: optional white space around, an optional sign,
// decimal digits only, and the value must fit the type. Floats: also a decimal point, ","
// group separators in the integer part, an exponent, "NaN", "Infinity", "-Infinity"; a value
// beyond the type's range fails. Bools: "True"/"False" in any case, trimmed.
// A failed TryParse sets the result to 0 / false.
namespace engine {

bool TryParseInt(std::string_view text, int32_t& result);
bool TryParseLong(std::string_view text, int64_t& result);
bool TryParseFloat(std::string_view text, float& result);
bool TryParseDouble(std::string_view text, double& result);
bool TryParseBool(std::string_view text, bool& result);

// Throwing forms: FormatException for a malformed text, OverflowException for an out-of-range one.
int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace engine
