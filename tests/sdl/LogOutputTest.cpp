// The window's debug log in a file: lines written before and after attaching, errors marked.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frontend/sdl/LogOutput.h"
#include "support/TempFolder.h"

namespace {

std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogOutput, AppendsEveryLineToTheFileAndMarksErrors) {
    TempFolder folder;
    const std::string path = folder.path + "/game.log";
    std::ofstream(path) << "an earlier run\n";
    sdl::LogOutput output(path);
    engine::Log log;  // gone before the output, as the log's owner is in a run
    log.info("before");
    output.attach(log);
    log.error("Error: bad key");
    log.info("after");
    EXPECT_EQ(contents(path), "an earlier run\nbefore\nerror: Error: bad key\nafter\n");
}

}  // namespace
