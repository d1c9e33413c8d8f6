#include "ShippedFiles.h"

#include <optional>
#include <system_error>
#include <vector>

namespace shipped {

namespace fs = std::filesystem;

namespace {

// The places of an installation, relative to its prefix, as the build
// installs them.
const fs::path programDir = CALVORIN_PROGRAM_DIR;
const fs::path dataDir = CALVORIN_DATA_DIR;
const fs::path docDir = CALVORIN_DOC_DIR;
constexpr const char* manualName = "manual";
const fs::path configDir = CALVORIN_CONFIG_DIR;
constexpr const char* configName = "CONFIG.INI";

// The prefix of the installation whose programs are in a folder: the folder
// ends in the programs' place and the data's place is beside it. Nothing for
// a build folder or a portable copy.
std::optional<fs::path> installationPrefix(fs::path folder)
{
    folder = folder.lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    const std::vector<fs::path> parts(programDir.begin(), programDir.end());
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (folder.filename() != *part)
            return std::nullopt;
        folder = folder.parent_path();
    }
    std::error_code error;
    if (!fs::is_directory(folder / dataDir, error))
        return std::nullopt;
    return folder;
}

// As GNU installation directories have it: the system's own prefix, /usr,
// keeps its configuration in /etc, any other prefix in PREFIX/etc.
fs::path configFolder(const fs::path& prefix)
{
    return (prefix.filename() == "usr" ? prefix.parent_path() : prefix) / configDir;
}

fs::path runningProgramFolder()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

// A path with links and dots resolved as far as it exists, so that two names
// of one file compare equal.
fs::path resolved(const fs::path& path)
{
    std::error_code error;
    const fs::path real = fs::weakly_canonical(path, error);
    return error ? fs::absolute(path, error).lexically_normal() : real;
}

bool isWithin(const fs::path& file, const fs::path& folder)
{
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

ShippedFiles::ShippedFiles(fs::path programFolder) : programFolder_(std::move(programFolder))
{
    if (const auto prefix = installationPrefix(programFolder_)) {
        installed_ = true;
        dataFolder_ = *prefix / dataDir;
        manualFolder_ = *prefix / docDir / manualName;
        configFile_ = configFolder(*prefix) / configName;
    } else {
        dataFolder_ = programFolder_;
        manualFolder_ = programFolder_ / manualName;
        configFile_ = programFolder_ / configName;
    }
}

const ShippedFiles& ShippedFiles::running()
{
    static const ShippedFiles files(runningProgramFolder());
    return files;
}

bool ShippedFiles::owns(const fs::path& file) const
{
    if (!installed_)
        return false;
    const fs::path real = resolved(file);
    return isWithin(real, resolved(programFolder_)) || isWithin(real, resolved(dataFolder_)) ||
           isWithin(real, resolved(manualFolder_)) || real == resolved(configFile_);
}

} // namespace shipped
