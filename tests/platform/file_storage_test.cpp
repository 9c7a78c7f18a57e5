/*
 * Runs whole games on a real folder and checks what is left there when saving is cut short or
 * refused. The fixture makes a first save; the tests then fork a child that launches its own game
 * on the same folder and is killed or hindered, and the parent reads the folder afterwards. Parent
 * and child share just the files, an exit status and, in the kill test, one counter in shared
 * memory. The child has to be waited for before the folder is read.
 */
#include "platform/sdl/file_storage.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/assignments.h"
#include "engine/saving.h"
#include "engine/start_up.h"
#include "tests/support/fake_machine.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/stories.h"

namespace periapsis {
namespace {

namespace fs = std::filesystem;

/// A game that is launched on a real folder.
struct GameOnDisk final : FakeMachine, ScreenHooks {
    // The members are built in the order disk, globals, starter, since each is handed the one
    // before it; start_up runs once all three exist.
    explicit GameOnDisk(const fs::path& folder) : disk(folder) { start_up(starter); }
    void restart_scene() override {}

    FileStorage disk;
    Globals globals{{clock, disk, audio, errors}, real_story(), Platform::pc};
    Starter starter{globals, *this};
};

// The result of work becomes the exit status. _exit leaves without running the exit handlers or
// flushing the output buffers that the child inherited from the test program.
template <class Work>
pid_t in_child(Work work) {
    const pid_t child = fork();
    if (child == 0) _exit(work());
    return child;
}

// Waits for the child to end and gives -1 when a signal ended it, so that a crash is not taken for
// a status.
int exit_status(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The folder does not exist at first, so the save in the constructor also proves that the missing
// levels get made.
struct Disk : testing::Test {
    ScratchFolder scratch;
    fs::path folder = scratch.path / "not/yet/made";

    Disk() {
        GameOnDisk game(folder);
        perform(game.starter, "mark1=1");
        savescr(game.starter);
    }

    std::string saved_text() const { return *read_file(folder / save_name); }
};

// Each round lets at least one save finish, kills the child up to 3 ms later and loads what is on
// disk. The kill can fall between a save and the count of it: with 12 counted, the game may hold
// 12 or 13. The counter lives in a shared mapping because ordinary memory is copied by fork and
// would not show the child's progress.
TEST_F(Disk, KilledWhileSavingTheGameComesBackToItsLastSave) {
    // The child counts its saves in the game, and each finished one here as well.
    auto* finished = static_cast<std::atomic<int>*>(mmap(nullptr, sizeof(std::atomic<int>),
                                                         PROT_READ | PROT_WRITE,
                                                         MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    Random random(1);
    int saves = 0;
    for (int round = 0; round < 300; ++round) {
        *finished = saves;
        const pid_t child = in_child([&]() -> int {
            GameOnDisk game(folder);
            while (true) {
                perform(game.starter, "cubenum=+");
                savescr(game.starter);
                ++*finished;
            }
        });
        const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (*finished == saves && std::chrono::steady_clock::now() < patience) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, 3000)));
        kill(child, SIGKILL);
        // Reaps the child, so that it has surely stopped writing before the folder is opened.
        exit_status(child);

        const GameOnDisk game(folder);
        saves = static_cast<int>(game.starter.mapvar.at("cubenum"));
        ASSERT_TRUE(saves == *finished || saves == *finished + 1) << saves << ", " << *finished;
    }
    EXPECT_GE(saves, 300);
    EXPECT_FALSE(fs::exists(folder / damaged_save_name));
}

// Each hindrance is applied in a child, because a file size limit or a change of user would stay
// with the process. Status 1 is the wanted one: the write failed and was noticed. 0 means that it
// went through, 2 that the hindrance could not be set up.
TEST_F(Disk, AFullDiskOrAReadOnlyFolderLosesNothing) {
    const auto fill_disk = [] {
        // Exceeding the limit raises SIGXFSZ, which ends a process by default; ignored, it lets
        // the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
    const auto lock_folder = [&] {
        // Opens the scratch folder to other users, so that the child can still pass through it as
        // nobody. Both permissions are changed before setuid, while the process still has the
        // right to do so.
        fs::permissions(scratch.path, fs::perms(0755));
        fs::permissions(folder, fs::perms(0555));
        constexpr uid_t nobody = 65534;
        return geteuid() != 0 || setuid(nobody) == 0;  // Permissions do not stop root.
    };
    const std::string before = saved_text();
    for (const std::function<bool()>& hinder : {std::function<bool()>(fill_disk), {lock_folder}}) {
        const pid_t child = in_child([&] {
            GameOnDisk game(folder);
            if (!hinder()) return 2;
            perform(game.starter, "cubenum=7");
            savescr(game.starter);
            return game.globals.save_file.last_write_failed() ? 1 : 0;
        });
        EXPECT_EQ(exit_status(child), 1);
        EXPECT_EQ(saved_text(), before);
    }
    // The child's change of permissions stays on disk, so the parent makes the folder writable
    // again.
    fs::permissions(folder, fs::perms::owner_all);
}

// An absent file is a successful read that holds nothing; a folder in the file's place is a
// failure.
TEST_F(Disk, UnreadableIsNotTheSameAsAbsent) {
    FileStorage storage(folder);
    EXPECT_EQ(*storage.read("nothing"), std::nullopt);
    fs::create_directory(folder / "odd");
    EXPECT_FALSE(storage.read("odd"));
}

}  // namespace
}  // namespace periapsis
