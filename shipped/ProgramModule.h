#pragma once

#include <string>
#include <utility>

namespace shipped {

// A part of a program that only some actions need, built as a library of its
// own (libcalvorin-NAME.so beside the programs), so that the libraries it
// brings are not loaded at the program's start but the first time it is
// used.
class ProgramModule {
public:
    explicit ProgramModule(std::string library) : library_(std::move(library)) {}

    // An entry point of the module: in the program itself when the module is
    // linked in (as tests link it), else in the library in the program's
    // folder, loaded then and kept until the program ends. Null, with the
    // reason in error, when neither has it.
    void* entry(const char* symbol, std::string& error) const;
    // The same, as the function it is.
    template <class Function> Function entryAs(const char* symbol, std::string& error) const
    {
        return reinterpret_cast<Function>(entry(symbol, error));
    }

    // Where every module is looked for in place of the program's folder, for
    // tests that make a module missing; empty goes back to the program's
    // folder.
    static void setFolder(std::string folder);

private:
    std::string library_;
};

} // namespace shipped
