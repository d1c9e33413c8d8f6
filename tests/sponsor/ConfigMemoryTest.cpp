// What an activation costs in memory when CONFIG.INI is as large as it may
// be: never more than three times the file, whatever the file holds. Measured
// as the growth of the process's peak resident set, in a program of its own
// so that no other test's memory blurs the figure.
#include "TestSupport.h"
#include "sponsor/IniFile.h"
#include "sponsor/WindowConfiguration.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;

constexpr qsizetype cap = IniFile::maxFileBytes;

// A field of /proc/self/status, in bytes.
qint64 statusBytes(const QString& field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(u"^"_s + field + uR"(:\s+(\d+) kB$)"_s,
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : -1;
}

// Starts the peak resident set afresh from what is resident now, after the
// allocator has handed its free pages back: memory that earlier cases freed
// counts again when it is used again.
bool resetPeak()
{
    malloc_trim(0);
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

class FakeWindow : public ConfiguredWindow {
public:
    void setCaption(const QString& text) override { caption = text; }
    void setCompanyLinkCaption(const QString&) override {}

    QString caption;
};

// "[GENERAL]" and head, then body repeated to fill the file to the cap.
QByteArray filled(const QByteArray& head, const QByteArray& body)
{
    QByteArray file = "[GENERAL]\r\n" + head;
    file += body.repeated((cap - file.size()) / body.size() + 1);
    file.truncate(cap);
    return file;
}

// Every key holding an eighth of the file, inverted.
QByteArray everyKeyHuge()
{
    QByteArray file = "[GENERAL]\r\nECR=ECR\r\n";
    const qsizetype valueSize = cap / 8 - 16;
    for (const char* key : {"ID_2", "ID_3", "ID_4", "ID_8", "ID_9", "ID_10", "ID_12", "ID_13"})
        file += key + ("=" + QByteArray(valueSize, '\xAB')) + "\r\n";
    return file;
}

struct MemoryCase : test::NamedCase {
    std::function<QByteArray()> make;
};

class ActivationAtTheCap : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(ActivationAtTheCap, TakesLessThanThreeTimesTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory and adds its own";
#endif
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(u"CONFIG.INI"_s);
    const QByteArray bytes = GetParam().make();
    ASSERT_LE(bytes.size(), cap);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    FakeWindow window;
    test::FakeAdView view;
    AdPanel panel(view, folder.path());

    ASSERT_TRUE(resetPeak()) << "the peak resident set cannot be reset here";
    const qint64 before = statusBytes(u"VmRSS"_s);
    applyConfiguration(path, window, panel);
    const qint64 peak = statusBytes(u"VmHWM"_s);
    ASSERT_GT(before, 0);
    RecordProperty("peakGrowthKiB", static_cast<int>((peak - before) / 1024));
    EXPECT_LT(peak - before, 3 * bytes.size())
        << "peak growth " << (peak - before) / 1024 << " KiB for a file of " << bytes.size() / 1024
        << " KiB";
    EXPECT_FALSE(window.caption.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ActivationAtTheCap,
    ::testing::Values(MemoryCase{"aKeyOnEveryLine", [] { return filled("", "k=v\n"); }},
                      MemoryCase{"aSectionOnEveryLine", [] { return filled("", "[s]\n"); }},
                      MemoryCase{"theTitleOnEveryLine", [] { return filled("", "ID_13=T\r"); }},
                      MemoryCase{"oneValueAsLargeAsTheFile", [] { return filled("ID_13=", "T"); }},
                      MemoryCase{"oneInvertedValueAsLargeAsTheFile",
                                 [] { return filled("ECR=ECR\r\nID_13=", "\xAB"); }},
                      MemoryCase{"everyKeyHugeAndInverted", everyKeyHuge}),
    testsupport::caseName);

} // namespace
} // namespace sponsor
