// draw_idle_frames_test.cpp: a steady screen drawn for 600 frames by the main loop logs
// nothing, opens no file and does not switch the ini store's file.
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/mainloop.h"
#include "tests/support/gl/gl_fixture.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

namespace {

/** Frames drawn by the loop so far and the frame at which it should stop. */
int32_t framesDrawn = 0;
int32_t framesWanted = 0;

/** A steady screen: a background, an image looked up by name, a small image and text-sized fills. */
void idleFrame()
{
    gFill(0, 0, 300, 200, 10, 16, 34, 255);
    gBlitFile("data/images/idle.png", 20, 20);
    gBlitFile("data/images/idle_small.png", 60, 20);
    gSetColor(56, 212, 236);
    gRect(10, 10, 280, 180);
    framesDrawn++;
    if (framesDrawn >= framesWanted) engineInput.quitRequest = 1;
}

/** Runs the main loop for n frames. */
void runLoop(int32_t n)
{
    framesDrawn = 0;
    framesWanted = n;
    engineInput.quitRequest = 0;
    engineSetFrameFunction(idleFrame);
    engineLoop();
    engineSetFrameFunction(nullptr);
    engineInput.quitRequest = 0;
}

class DrawIdleFramesTest : public CGLTest {
protected:
    bool linkData() const override { return false; }  // a private data folder: every open in it is ours
};

TEST_F(DrawIdleFramesTest, SixHundredIdleFramesAreSilent)
{
    namespace fs = std::filesystem;
    glFixtureEndFrame();
    engineSettings.basicoptimization = 1;
    engineSettings.experimentaloptimization = 1;
    fs::create_directories(folders().gameFolder() + "data/images");
    std::vector<uint8_t> px(40 * 30 * 4, 200);
    ASSERT_TRUE(glFixtureWriteImage(folders().gameFolder() + "data/images/idle.png", 40, 30, px));
    ASSERT_TRUE(glFixtureWriteImage(folders().gameFolder() + "data/images/idle_small.png", 8, 8, px));
    folders().writeFile("data/idle.ini", "[a]\nb=1\n");
    EXPECT_EQ(iniGetInt("data/idle.ini", "a", "b"), 1);

    runLoop(3);  // first draws: images load, enter the atlas, the page texture is built
    EXPECT_EQ(framesDrawn, 3);

    const size_t messages = engineLog.stored.size();
    std::vector<std::string> folderList = {folders().root()};
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folders().root())) {
        if (e.is_directory()) folderList.push_back(e.path().string());
    }
    const int fd = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(fd, 0);
    for (const std::string& f : folderList) inotify_add_watch(fd, f.c_str(), IN_OPEN | IN_CREATE | IN_MODIFY);

    runLoop(600);
    EXPECT_EQ(framesDrawn, 600);

    std::string newMessages;
    for (size_t i = messages; i < engineLog.stored.size(); i++) newMessages += engineLog.stored[i].text;
    EXPECT_EQ(engineLog.stored.size(), messages) << newMessages;
    alignas(inotify_event) char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    std::string touched;
    for (ssize_t at = 0; at < got;) {
        const inotify_event* ev = reinterpret_cast<const inotify_event*>(buffer + at);
        touched += std::string(ev->len ? ev->name : "(folder)") + " ";
        at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
    }
    EXPECT_LE(got, 0) << "files opened or changed during idle frames: " << touched;
    close(fd);
    EXPECT_TRUE(iniIsCurrentFile("data/idle.ini"));
    glFixtureBeginFrame();
}

}  // namespace
