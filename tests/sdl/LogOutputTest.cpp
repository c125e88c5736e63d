// The window's debug log in a file: lines written before and after attaching, errors marked.

#include <gtest/gtest.h>

#include <fstream>

#include "frontend/sdl/LogOutput.h"
#include "support/ReadFile.h"
#include "support/TempFolder.h"

namespace {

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
    EXPECT_EQ(readFile(path), "an earlier run\nbefore\nerror: Error: bad key\nafter\n");
}

}  // namespace
