/*
 * Loads libcurl at run time and hands out a table of its functions. The first call of
 * CurlLibrary::get builds one static Global, which loads the library and sets it up. Later calls
 * return the same table or repeat the same reason, so a failed load is not tried again in this
 * process.
 */
#include "engine/services/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {

namespace {

template <class F> bool find(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(library, name));
    return out != nullptr;
}

// The process's one set-up of libcurl, cleaned up at exit.
struct Global {
    CurlLibrary api{};
    std::string why; // empty when `api` is usable

    Global() {
        // After a failed load the table is still all null, so nothing may be called through it.
        if (!CurlLibrary::load(CurlLibrary::kSoname, api, why))
            return;
        if (CURLcode code = api.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
            why = std::string("libcurl cannot be set up (") + api.easy_strerror(code) + ")";
    }
    // Balances curl_global_init only when that succeeded; a non-empty `why` can also mean that
    // there is no cleanup function to call.
    ~Global() {
        if (why.empty())
            api.global_cleanup();
    }
};

} // namespace

bool CurlLibrary::load(const char* soname, CurlLibrary& out, std::string& why) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        why = std::string("libcurl cannot be loaded (") + (error ? error : soname) + ")";
        return false;
    }
    // Filled as a local table first, so a library that lacks a function leaves the caller's `out`
    // untouched.
    CurlLibrary api{};
    bool all = find(library, "curl_global_init", api.global_init) &&
               find(library, "curl_global_cleanup", api.global_cleanup) &&
               find(library, "curl_easy_init", api.easy_init) &&
               find(library, "curl_easy_cleanup", api.easy_cleanup) &&
               find(library, "curl_easy_setopt", api.easy_setopt) &&
               find(library, "curl_easy_perform", api.easy_perform) &&
               find(library, "curl_easy_getinfo", api.easy_getinfo) &&
               find(library, "curl_easy_strerror", api.easy_strerror) &&
               find(library, "curl_slist_append", api.slist_append) &&
               find(library, "curl_slist_free_all", api.slist_free_all);
    if (!all) {
        dlclose(library);
        why = std::string(soname) + " is not a libcurl this program can use: it lacks a function";
        return false;
    }
    // libcurl's own threads and handles may outlive any caller, so the
    // library stays loaded.
    out = api;
    return true;
}

const CurlLibrary* CurlLibrary::get(std::string& why) {
    // C++ runs this initializer once even when several threads arrive together; the others wait
    // for it.
    static const Global global;
    why = global.why;
    return global.why.empty() ? &global.api : nullptr;
}

} // namespace engine
