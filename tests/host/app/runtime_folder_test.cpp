// The private run-time folder: made, private and named only where the environment names none,
// and gone again afterwards.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "hostapp/runtime_folder.h"

namespace {

// Sets or unsets XDG_RUNTIME_DIR for one test, and puts the environment back.
class RuntimeEnvironment : public testing::Test {
protected:
    void SetUp() override
    {
        // getenv gives null for an unset variable, so saved_ stays empty then and differs from a
        // variable set to "". The value is copied because the pointer may no longer hold it after
        // a later setenv.
        if (const char* value = std::getenv("XDG_RUNTIME_DIR")) saved_ = value;
    }
    // GoogleTest runs this even when an ASSERT ended the test early, so a failed test does not
    // pass its changed variable on.
    void TearDown() override
    {
        if (saved_) {
            ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(RuntimeEnvironment, MakesAPrivateFolderWhereNoneIsNamed)
{
    // A variable set to an empty text must be treated like one that is not set.
    for (const bool empty : {false, true}) {
        if (empty) {
            ::setenv("XDG_RUNTIME_DIR", "", 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        // Declared outside the inner block, since the path is needed after the folder object is
        // gone.
        std::string made;
        {
            const hostapp::PrivateRuntimeFolder folder;
            made = folder.made();
            ASSERT_FALSE(made.empty());
            ASSERT_NE(std::getenv("XDG_RUNTIME_DIR"), nullptr);
            EXPECT_EQ(std::string(std::getenv("XDG_RUNTIME_DIR")), made);
            struct stat status {};
            ASSERT_EQ(::stat(made.c_str(), &status), 0);
            EXPECT_TRUE(S_ISDIR(status.st_mode));
            // The mask drops the file-type bits; 0700 leaves access to the owner alone.
            EXPECT_EQ(status.st_mode & 0777, 0700u);
        }
        EXPECT_FALSE(std::filesystem::exists(made));
        // The variable ends up unset in both rounds, including the one that began with an empty
        // value.
        EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
    }
}

TEST_F(RuntimeEnvironment, LeavesAFolderTheSessionNames)
{
    ::setenv("XDG_RUNTIME_DIR", "/run/user/somebody", 1);
    {
        // The named path need not exist: the object only has to leave it alone, both while it
        // lives and when it ends.
        const hostapp::PrivateRuntimeFolder folder;
        EXPECT_TRUE(folder.made().empty());
    }
    EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), "/run/user/somebody");
}

}  // namespace
