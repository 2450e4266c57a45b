/*
 * Finds a module next to the running executable, checks it and loads it. open builds the path from
 * executableFolder, compares the build id read from the file and only then calls dlopen. It writes
 * to out last, so a failed open leaves out as it was, and symbol then looks names up through the
 * stored handle.
 */
#include "engine/core/SharedModule.h"

#include "engine/core/BuildId.h"

#include <dlfcn.h>

namespace engine {

void SharedModule::Closer::operator()(void* handle) const { dlclose(handle); }

std::filesystem::path SharedModule::executableFolder() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

Status SharedModule::open(std::string_view fileName, std::string_view buildId, SharedModule& out) {
    // Joined to the folder, an empty name or "." would name the folder itself, and "../x.so" would
    // leave it; the slash test refuses the latter.
    if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName == "." ||
        fileName == "..")
        return Status::failure("\"" + std::string(fileName) + "\" is not a bare file name of a module");
    std::filesystem::path folder = executableFolder();
    if (folder.empty())
        return Status::failure("cannot tell where the executable is (/proc/self/exe is unreadable)");
    std::filesystem::path file = folder / fileName;
    std::string id;
    if (auto s = readBuildId(file, id); !s)
        return s;
    if (id != buildId)
        return Status::failure(file.string() + " comes from another build than this program");
    // RTLD_NOW: every symbol bound here; RTLD_NODELETE: see the class comment.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        // The loader's reason starts with the file's name, mostly.
        const char* error = dlerror();
        // Copied at once, since the text belongs to the loader and a later dl call may replace it.
        std::string why = error ? error : "unknown reason";
        if (std::string prefix = file.string() + ": "; why.starts_with(prefix))
            why.erase(0, prefix.size());
        return Status::failure("cannot load " + file.string() + ": " + why);
    }
    // Closes the handle of whatever module out held before.
    out.m_handle.reset(handle);
    out.m_file = std::move(file);
    return Status::success();
}

void* SharedModule::symbol(const char* name) const {
    return m_handle ? dlsym(m_handle.get(), name) : nullptr;
}

} // namespace engine
