/*
 * Tests the Qt-facing saving functions with writers that put fixed bytes into a file and may then
 * report a failure. saveAsNewFile must create missing folders and number a name rather than
 * replace a file, giving the usual permissions. When it fails, it must return a reason and leave
 * no file. saveReplacing must keep the old content until the new content is complete, and must
 * fail cleanly when its folder cannot exist.
 */
#include "output/WorkbookFile.h"

#include "FolderFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using output::SaveError;

// Writes the bytes, then fails with the given reason when there is one, as a
// writer stopped by a full disk would.
output::FileWriter writing(const QByteArray& bytes, const QString& failure = {})
{
    // The bytes are written before the failure is returned, so a failed save has a partial file on
    // disk that the tests then expect to be gone.
    return [bytes, failure](const QString& path) -> std::optional<SaveError> {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) < 0)
            return SaveError{file.errorString()};
        if (!failure.isEmpty())
            return SaveError{failure};
        return std::nullopt;
    };
}

// "<missing>" makes a missing file fail a comparison readably instead of looking like an empty
// one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void makeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // NewOnly fails if the name already exists, so a test can never quietly reuse a file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    file.write(bytes);
}

TEST(SaveAsNewFile, NumbersTheNameInsteadOfReplacingAFile)
{
    QTemporaryDir root;
    // "cache/exports" does not exist yet; the first save must create both folders.
    const QString folder = root.filePath("cache/exports");
    std::vector<QString> paths;
    // The same name three times: the first save keeps it, and the later ones get " (2)" and " (3)"
    // before the extension.
    for (const char* bytes : {"first", "second", "third"}) {
        const auto saved = output::saveAsNewFile(folder, "Amortization X", ".xlsx", writing(bytes));
        // gtest evaluates the streamed message only when the assertion fails, so
        // std::get<SaveError> runs only when saved does hold an error.
        ASSERT_TRUE(std::holds_alternative<QString>(saved))
            << std::get<SaveError>(saved).reason.toStdString();
        paths.push_back(std::get<QString>(saved));
    }
    EXPECT_EQ(filesUnder(folder), (QStringList{"Amortization X (2).xlsx", "Amortization X (3).xlsx",
                                               "Amortization X.xlsx"}));
    EXPECT_EQ(QFileInfo(paths[0]).fileName(), "Amortization X.xlsx");
    EXPECT_EQ(contents(paths[0]), "first");
    EXPECT_EQ(QFileInfo(paths[1]).fileName(), "Amortization X (2).xlsx");
    EXPECT_EQ(contents(paths[1]), "second");
    EXPECT_EQ(contents(paths[2]), "third");
}

TEST(SaveAsNewFile, GivesTheUsualPermissions)
{
    QTemporaryDir root;
    // Made with QFile under the same umask, so its permissions are the ones an ordinary new file
    // gets here.
    makeFile(root.filePath("made by hand"), "x");
    const auto saved = output::saveAsNewFile(root.path(), "saved", ".xlsx", writing("y"));
    ASSERT_TRUE(std::holds_alternative<QString>(saved));
    EXPECT_EQ(QFileInfo(std::get<QString>(saved)).permissions(),
              QFileInfo(root.filePath("made by hand")).permissions());
}

// A failed save reports why and leaves no file, partial or hidden.
struct FailureCase {
    const char* name;
    const char* folder;  // under the test's root, which holds a regular file "file"
    const char* failure; // of the writer; empty when it succeeds
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class SaveFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SaveFailure, ReportsWhyAndLeavesNoFile)
{
    const FailureCase& c = GetParam();
    QTemporaryDir root;
    makeFile(root.filePath("file"), "untouched");
    // "file/exports" cannot be made because "file" is a regular file; "file" itself is not a
    // folder; "exports" is a valid folder but the writer fails there.
    const auto saved = output::saveAsNewFile(root.filePath(c.folder), "Amortization X", ".xlsx",
                                             writing("partial", c.failure));
    ASSERT_TRUE(std::holds_alternative<SaveError>(saved));
    const QString reason = std::get<SaveError>(saved).reason;
    EXPECT_FALSE(reason.isEmpty());
    // With no writer failure, the reason comes from the system, so only its presence is required.
    if (*c.failure) {
        EXPECT_EQ(reason, c.failure);
    }
    // The hand-made file is the only file left, and it is untouched, so neither a partial nor a
    // hidden file stayed behind.
    EXPECT_EQ(filesUnder(root.path()), QStringList{"file"});
    EXPECT_EQ(contents(root.filePath("file")), "untouched");
}

INSTANTIATE_TEST_SUITE_P(Table, SaveFailure,
                         testing::Values(FailureCase{"FolderUnderARegularFile", "file/exports", ""},
                                         FailureCase{"FolderIsARegularFile", "file", ""},
                                         FailureCase{"WriterStopsHalfway", "exports",
                                                     "No space left on device"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveReplacing, ReplacesTheFileOnlyOnceTheNewOneIsComplete)
{
    QTemporaryDir root;
    const QString path = root.filePath("out.xlsx");
    makeFile(path, "old");

    // An empty optional means success.
    EXPECT_FALSE(output::saveReplacing(path, writing("new")));
    EXPECT_EQ(contents(path), "new");

    // The writer fails after writing "partial", yet the file still holds "new" and no temporary
    // file remains beside it.
    const auto error = output::saveReplacing(path, writing("partial", "No space left on device"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "No space left on device");
    EXPECT_EQ(contents(path), "new");
    EXPECT_EQ(filesUnder(root.path()), QStringList{"out.xlsx"});
}

TEST(SaveReplacing, FailsInAFolderThatCannotExist)
{
    QTemporaryDir root;
    makeFile(root.filePath("file"), "untouched");
    // The parent of the path is a regular file, so no folder can be made there.
    const auto error = output::saveReplacing(root.filePath("file/out.xlsx"), writing("new"));
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->reason.isEmpty());
    EXPECT_EQ(filesUnder(root.path()), QStringList{"file"});
}

} // namespace
