#include "ProgramModule.h"

#include "ShippedFiles.h"

#include <dlfcn.h>

namespace shipped {

namespace {

std::string& folderOverride()
{
    static std::string folder;
    return folder;
}

std::filesystem::path moduleFolder()
{
    if (!folderOverride().empty())
        return folderOverride();
    return ShippedFiles::running().programFolder();
}

} // namespace

void* ProgramModule::entry(const char* symbol, std::string& error) const
{
    if (void* linked = ::dlsym(RTLD_DEFAULT, symbol))
        return linked;
    const std::string path = (moduleFolder() / library_).string();
    // Never closed: what it made (charts, writers) may live as long as the
    // program does.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        error = ::dlerror();
        return nullptr;
    }
    if (void* found = ::dlsym(module, symbol))
        return found;
    error = path + ": no " + symbol;
    return nullptr;
}

void ProgramModule::setFolder(std::string folder)
{
    folderOverride() = std::move(folder);
}

} // namespace shipped
