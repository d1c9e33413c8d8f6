#pragma once

#include <filesystem>

namespace shipped {

// Where a program finds the files that come with it: the other programs, the
// charts module, the report template, the sponsor's pages, the user guide and
// CONFIG.INI.
//
// A build folder or a portable copy holds all of them beside the programs.
// An installation under a prefix holds the programs and the charts module in
// PREFIX/libexec/calvorin, the template and the pages in
// PREFIX/share/calvorin, the user guide with the package's documents in
// PREFIX/share/doc/calvorin/manual, and CONFIG.INI, which the sponsor edits, in
// PREFIX/etc/calvorin, or in /etc/calvorin for the prefix /usr, where a
// package's upgrades keep the sponsor's changes. The places are found from
// the programs' own folder, so an installation in a staging folder (DESTDIR)
// works as well as one in the system.
class ShippedFiles {
public:
    // For the programs in a folder, which is taken as it is.
    explicit ShippedFiles(std::filesystem::path programFolder);

    // For the running program: the folder of its real path, symbolic links
    // resolved, so that a link in bin/ leads to the installation.
    static const ShippedFiles& running();

    // The programs and the charts module.
    const std::filesystem::path& programFolder() const { return programFolder_; }
    // The template and the pages; a file name in CONFIG.INI is looked up here.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // The user guide: index.html, and a folder of each translation of it.
    const std::filesystem::path& manualFolder() const { return manualFolder_; }
    const std::filesystem::path& configFile() const { return configFile_; }

    // Whether the programs are installed rather than in a build folder or a
    // portable copy.
    bool installed() const { return installed_; }
    // Whether a file is one that an installation owns (a package's files),
    // which the programs never write, even where they could.
    bool owns(const std::filesystem::path& file) const;

private:
    std::filesystem::path programFolder_;
    std::filesystem::path dataFolder_;
    std::filesystem::path manualFolder_;
    std::filesystem::path configFile_;
    bool installed_ = false;
};

} // namespace shipped
