/*
 * Judges an address by its scheme prefix and its bytes alone, without parsing the rest.
 */
#include "engine/services/SystemService.h"

#include <algorithm>
#include <cctype>

namespace engine {

Status checkWebAddress(std::string_view url) {
    std::string scheme(url.substr(0, 8));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!scheme.starts_with("http://") && !scheme.starts_with("https://"))
        return Status::failure("not a web address: " + std::string(url));
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return Status::failure("web address with control characters");
    return Status::success();
}

} // namespace engine
