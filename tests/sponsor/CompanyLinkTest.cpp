#include "sponsor/CompanyLink.h"

#include "TestSupport.h"
#include "sponsor/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sponsor {
namespace {

using namespace Qt::StringLiterals;

class CompanyLinkTest : public ::testing::Test {
protected:
    // Settings::process() is shared by the whole process, so each test starts from a fresh
    // Settings and no CompanyUrl leaks from an earlier case.
    CompanyLinkTest() { Settings::process() = Settings{}; }

    std::vector<QUrl> click(const QString& companyUrl)
    {
        Settings::process().CompanyUrl = companyUrl;
        std::vector<QUrl> opened;
        // The opener records each address and reports success. folder.path() serves as the
        // program's folder, so relative names are resolved against the temporary directory.
        const CompanyLink link(
            [&](const QUrl& url) {
                opened.push_back(url);
                return true;
            },
            folder.path());
        link.openCompanyLink();
        return opened;
    }

    QTemporaryDir folder;
};

TEST_F(CompanyLinkTest, OpensTheConfiguredAddress)
{
    EXPECT_EQ(click(u"https://acme.example/cars?x=1"_s),
              std::vector{QUrl(u"https://acme.example/cars?x=1"_s)});
}

TEST_F(CompanyLinkTest, EmptyAddressDoesNothing)
{
    EXPECT_TRUE(click(u""_s).empty());
    // Each click builds a fresh link and a fresh vector, so the whitespace-only case is judged on
    // its own.
    EXPECT_TRUE(click(u"   "_s).empty());
}

TEST_F(CompanyLinkTest, BareHostIsAWebAddress)
{
    EXPECT_EQ(click(u"www.acme.example"_s), std::vector{QUrl(u"http://www.acme.example"_s)});
}

TEST_F(CompanyLinkTest, FileNameIsLookedUpBesideTheProgram)
{
    const QString path = QDir(folder.path()).filePath(u"about.html"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(click(u"about.html"_s), std::vector{QUrl::fromLocalFile(path)});
}

} // namespace
} // namespace sponsor
