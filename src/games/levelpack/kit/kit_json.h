#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace zen::levelpack {

/// The kit's own JSON text: members in their order, no spaces, and real numbers as single-precision values with at
/// most 7 significant digits ("0.5", "1E-05", "1.234568E+07"), always with a '.'. With `addQuoteEscapes` every quote
/// mark that the writer puts around a key or a string is preceded by a backslash, to embed the text in a string.
std::string ConvertToJsonString(const Json& data, bool addQuoteEscapes = false);

/// The document in `text`, its members in the order they stand there; none, with a logged reason, when it cannot be
/// read. `what` names the document in that line.
std::optional<Json> ReadJsonDocument(std::string_view text, std::string_view what);

}  // namespace zen::levelpack
