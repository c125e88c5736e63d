// A window started without a sound device says one line on standard error and nothing
// else; the sound libraries' own complaints while it looks for one go nowhere.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frontend/sdl/QuietStandardError.h"
#include "frontend/sdl/WindowApp.h"
#include "support/ReadFile.h"
#include "support/TempFolder.h"

namespace {

TEST(QuietStandardError, SilencesOnlyWhatIsWrittenWhileItLives) {
    TempFolder folder;
    const std::string path = folder.path + "/err.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, STDERR_FILENO);
    close(file);
    std::fputs("before\n", stderr);
    {
        sdl::QuietStandardError quiet;
        std::fputs("ALSA lib noise\n", stderr);
        (void)!write(STDERR_FILENO, "raw noise\n", 10);
    }
    std::fputs("after\n", stderr);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    EXPECT_EQ(readFile(path), "before\nafter\n");
}

TEST(QuietStart, AWindowWithoutSoundSaysOneLine) {
    // The test programs live in <build>/tests, the game in <build>/app.
    const std::filesystem::path game =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app" /
        "tripeaks";
    TempFolder folder;
    const std::string err = folder.path + "/err.txt";
    // An audio driver that does not exist fails as a machine without a sound card does. The
    // sanitizer build's leak report at exit (the system's GL libraries) is not the game's.
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-driver " +
        game.string() + " --data-dir " + folder.path +
        "/data --setting window.exitAfterFrames=5 >/dev/null 2>" + err;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(err), std::string(sdl::kNoAudioLine) + "\n");
}

}  // namespace
