// Writing and reading a whole buffer through the file calls, with the system
// made to take or give a few bytes at a time, to be interrupted, to fail, or
// to take nothing at all.
#include "output/files/WholeBuffer.h"

#include "CaseName.h"
#include "output/files/FileCalls.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

using output::detail::fileCalls;

// How the made-up system answers each call.
struct Behaviour {
    std::size_t mostPerCall = 0;            // 0: as many as asked for
    bool interruptedFirst = false;          // the first call fails with EINTR
    std::size_t failAt = std::string::npos; // once this many bytes moved, fail with EIO
    bool takesNothing = false;              // every call moves no byte
};

// The state of the made-up system; the calls are plain function pointers.
struct FakeFile {
    Behaviour behaviour;
    std::string content; // what was written, or what is there to read
    int calls = 0;
    std::size_t moved = 0;
};
FakeFile fake;

// Too many calls for any case: a loop that never ends is stopped here.
constexpr int callLimit = 1000;

// How many bytes the next call moves; -1 with errno set when it fails.
ssize_t nextCount(std::size_t asked)
{
    const Behaviour& b = fake.behaviour;
    if (++fake.calls > callLimit || (b.interruptedFirst && fake.calls == 1)) {
        errno = fake.calls > callLimit ? EDEADLK : EINTR;
        return -1;
    }
    if (fake.moved >= b.failAt) {
        errno = EIO;
        return -1;
    }
    if (b.takesNothing)
        return 0;
    std::size_t count = b.mostPerCall ? std::min(asked, b.mostPerCall) : asked;
    count = std::min(count, b.failAt - fake.moved);
    fake.moved += count;
    return static_cast<ssize_t>(count);
}

ssize_t fakeWrite(int, const void* data, size_t size)
{
    const ssize_t count = nextCount(size);
    if (count > 0)
        fake.content.append(static_cast<const char*>(data), static_cast<std::size_t>(count));
    return count;
}

ssize_t fakeRead(int, void* buffer, size_t size, off_t offset)
{
    const auto at = static_cast<std::size_t>(offset);
    const std::size_t left = at < fake.content.size() ? fake.content.size() - at : 0;
    const ssize_t count = nextCount(std::min(size, left));
    if (count > 0)
        std::memcpy(buffer, fake.content.data() + at, static_cast<std::size_t>(count));
    return count;
}

struct BufferCase {
    const char* name;
    Behaviour behaviour;
    const char* reason; // nullptr when the whole buffer moves
};

void PrintTo(const BufferCase& c, std::ostream* out)
{
    *out << c.name;
}

const std::string eioText = std::strerror(EIO);

const auto cases = testing::Values(
    BufferCase{"AllAtOnce", {}, nullptr},
    BufferCase{"ThreeBytesAtATime", {.mostPerCall = 3}, nullptr},
    BufferCase{"Interrupted", {.mostPerCall = 5, .interruptedFirst = true}, nullptr},
    BufferCase{"FailsHalfway", {.mostPerCall = 4, .failAt = 8}, eioText.c_str()},
    BufferCase{
        "TakesNothing", {.takesNothing = true}, "the system wrote nothing and gave no reason"});

class FakeSystem : public testing::TestWithParam<BufferCase> {
protected:
    void SetUp() override
    {
        fake = FakeFile{GetParam().behaviour, {}, 0, 0};
        fileCalls().write = fakeWrite;
        fileCalls().pread = fakeRead;
    }
    void TearDown() override { fileCalls() = output::detail::systemFileCalls(); }
};

const std::string bytes = "twenty-six bytes to write";

using WriteWhole = FakeSystem;

TEST_P(WriteWhole, GoesOnUntilAllIsWrittenOrSaysWhyNot)
{
    const auto reason = output::writeWhole(7, bytes);
    if (!GetParam().reason) {
        ASSERT_FALSE(reason) << *reason;
        EXPECT_EQ(fake.content, bytes);
        return;
    }
    ASSERT_TRUE(reason);
    EXPECT_EQ(*reason, GetParam().reason);
    EXPECT_LT(fake.calls, callLimit) << "a write that takes nothing is not tried for ever";
}

INSTANTIATE_TEST_SUITE_P(Table, WriteWhole, cases, testsupport::caseName);

class ReadWhole : public FakeSystem {};

// From an offset, into a buffer larger than what is left: what is left
// comes whole, and the count says where the file ended.
TEST_P(ReadWhole, FillsTheBufferUpToTheEndOfTheFile)
{
    fake.content = bytes;
    std::string buffer(40, '.');
    const auto got = output::readWhole(7, 4, buffer);
    if (!GetParam().reason) {
        ASSERT_TRUE(std::holds_alternative<std::size_t>(got)) << std::get<std::string>(got);
        EXPECT_EQ(std::get<std::size_t>(got), bytes.size() - 4);
        EXPECT_EQ(buffer.substr(0, bytes.size() - 4), bytes.substr(4));
        return;
    }
    if (GetParam().behaviour.takesNothing) {
        // A read that gives nothing is the end of the file.
        ASSERT_TRUE(std::holds_alternative<std::size_t>(got));
        EXPECT_EQ(std::get<std::size_t>(got), 0u);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<std::string>(got));
    EXPECT_EQ(std::get<std::string>(got), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Table, ReadWhole, cases, testsupport::caseName);

} // namespace
