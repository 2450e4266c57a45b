#pragma once

#include "engine/core/Settings.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

// A shared object loaded at run time, from the folder of the running
// executable only: no setting, argument or variable can point the program
// at code of someone else's. The module stays mapped after its handle
// goes, since what it made (an object's vtable, a function kept in a
// callback) may outlive the call that loaded it.
class SharedModule {
public:
    // Loads `fileName` (a bare name, no folders) from beside the executable
    // when its build id is `buildId`, and binds all its symbols at once, so
    // a symbol it lacks fails here, with the loader's reason, and never
    // later mid-run. The id is checked before the loader runs any of the
    // module's code: a module built against other headers than the caller's
    // would misread every object they share.
    static Status open(std::string_view fileName, std::string_view buildId, SharedModule& out);
    // The folder the running executable's file is in.
    static std::filesystem::path executableFolder();

    bool loaded() const { return m_handle != nullptr; }
    // The address of a symbol the module exports; null when it has none.
    void* symbol(const char* name) const;
    const std::filesystem::path& file() const { return m_file; }

private:
    struct Closer {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, Closer> m_handle;
    std::filesystem::path m_file;
};

} // namespace engine
