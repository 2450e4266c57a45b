#pragma once

#include "engine/services/cloud/CloudReply.h"
#include "engine/services/cloud/CloudRules.h"
#include "engine/services/cloud/CloudValue.h"

#include <string>
#include <string_view>

namespace engine::cloud {

// JSON text to a value. JSON null is an absent value (in a map: a child to
// remove); arrays, numbers outside 64 bits, repeated keys, invalid UTF-8
// and objects nested deeper than maxDepth are refused, as is anything after
// the value. Parsing never recurses, whatever the input.
CloudReply<CloudValue> parseJson(std::string_view text, int maxDepth = kMaxJsonDepth);
// A value as compact JSON; absent values are written as null. Integers are
// written without a fraction and doubles always with one, so a double
// comes back a double.
std::string toJson(const CloudValue& value);
// The same, but doubles written out in full, without an exponent
// ("1000000000000000000.0"): the form in which a database that keeps
// numbers as decimals gives a double back as a double.
std::string toPositionalJson(const CloudValue& value);

} // namespace engine::cloud
