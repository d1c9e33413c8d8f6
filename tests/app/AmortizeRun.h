#pragma once

#include "CaseName.h"
#include "ProcessRun.h"

#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// The amortize under test.
const char* amortizeProgram();

// Runs amortize with the arguments and nothing on its standard input.
inline ProcessResult amortize(std::vector<std::string> arguments, ProcessSetup setup = {})
{
    arguments.insert(arguments.begin(), amortizeProgram());
    setup.arguments = std::move(arguments);
    return runProcess(setup);
}

inline std::vector<std::string> concat(std::vector<std::string> first,
                                       const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A case named after its arguments.
inline void printArguments(const std::vector<std::string>& arguments, std::ostream* out)
{
    std::string joined;
    for (const auto& argument : arguments)
        joined += argument + " ";
    printCaseName(joined, out);
}

// The lines of a text, without their ends.
inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    return result;
}

} // namespace testsupport
