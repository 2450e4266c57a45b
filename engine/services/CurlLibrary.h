#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// libcurl, loaded by its soname the first time a transfer needs it: a run
// that never goes on the network maps none of the thirty-odd libraries
// libcurl brings, which is most of a headless start's cost otherwise.
// The header gives the types only; every call goes through these.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_perform) easy_perform;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;

    static constexpr const char* kSoname = "libcurl.so.4";

    // The library, loaded and set up (curl_global_init) once for the
    // process; null when it cannot be, with the reason in `why`. Safe from
    // any thread.
    static const CurlLibrary* get(std::string& why);
    // Loads `soname` and finds every function above in it; false, with the
    // reason, when it cannot. Never unloaded once it succeeds.
    static bool load(const char* soname, CurlLibrary& out, std::string& why);
};

} // namespace engine
