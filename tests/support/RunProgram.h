#pragma once
// Runs the built tripeaks program as a player's shell would.

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ReadFile.h"
#include "support/TempFolder.h"

/// The program beside the tests: they live in <build>/tests, the game in <build>/app.
inline std::filesystem::path program() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" /
           "tripeaks";
}

/// Runs the program with `args` and `input` on standard input; returns the exit code.
inline int runProgram(const std::string& args, const std::string& input, std::string& out,
                      std::string& err) {
    const TempFolder folder;
    const std::filesystem::path dir = folder.path;
    const auto in = dir / "in.txt", outFile = dir / "out.txt", errFile = dir / "err.txt";
    { std::ofstream(in) << input; }
    const std::string command = program().string() + " " + args + " < " + in.string() + " > " +
                                outFile.string() + " 2> " + errFile.string();
    const int status = std::system(command.c_str());
    out = readFile(outFile);
    err = readFile(errFile);
    return WEXITSTATUS(status);
}
