#pragma once

#include <string>
#include <string_view>

namespace cloudserver {

// The small HTML pages behind a reset mail's link. The token has been
// checked to be URL-safe base64, so it goes into the form as it is.
std::string resetFormPage(std::string_view token);
// A page with one message; the text is escaped.
std::string resetMessagePage(std::string_view heading, std::string_view text);

} // namespace cloudserver
