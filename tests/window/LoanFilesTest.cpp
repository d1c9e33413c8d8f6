#include "BoxRecorder.h"
#include "DataRows.h"
#include "FormReadings.h"
#include "FormSteps.h"
#include "calc/LoanFields.h"
#include "calc/LoanFile.h"
#include "output/files/FileCalls.h"
#include "window/CalculatorWindow.h"
#include "window/CalculatorWindowList.h"
#include "window/LoanDocument.h"
#include "window/RecentFiles.h"
#include "window/ScheduleCsv.h"
#include "window/WindowMenus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>

using window::CalculatorWindow;

namespace {

const char* const editNames[] = {"loanAmountEdit",   "interestRateEdit", "termEdit",
                                 "extraMonthlyEdit", "extraYearlyEdit",  "extraOnceEdit",
                                 "downPaymentEdit",  "tradeInEdit",      "salesTaxEdit"};

QStringList fieldTexts(CalculatorWindow& form)
{
    QStringList texts;
    for (const char* name : editNames)
        texts << input<QLineEdit>(form, name)->text();
    return texts;
}

void setFieldTexts(CalculatorWindow& form, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        input<QLineEdit>(form, editNames[i])->setText(texts[i]);
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray issueExample =
    R"({"format": "Calvorin loan", "version": 1, "amount": "25000", "rate": "4.5", "term": "60", )"
    R"("termUnit": "months", "start": "2027-01-15", "extraMonthly": "0", "extraYearly": "0", )"
    R"("extraMonth": 1, "extraOnce": "0", "extraOnceDate": "2027-01-15", "down": "2000", )"
    R"("tradeIn": "0", "tax": "7", "note": ""})";

} // namespace

class LoanFilesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BoxRecorder> boxes;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<CalculatorWindow> form;

    QString path(const QString& name) const { return folder->filePath(name); }

    std::unique_ptr<CalculatorWindow> newWindow() const
    {
        window::WindowDependencies dependencies;
        dependencies.recentFilesSettings = path("recent.conf");
        return std::make_unique<CalculatorWindow>(dependencies);
    }

    void saveAs(CalculatorWindow& window, const QString& file)
    {
        boxes->fileAnswers << file;
        child<QAction>(window, "saveLoanAsAction")->trigger();
    }

    void openFile(CalculatorWindow& window, const QString& file)
    {
        boxes->fileAnswers << file;
        child<QAction>(window, "openLoanAction")->trigger();
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        boxes = std::make_unique<BoxRecorder>();
        folder = std::make_unique<QTemporaryDir>();
        form = newWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup()
    {
        form.reset();
        folder.reset();
        boxes.reset();
    }

    // Each field of the table of loan fields, at a value other than its
    // default, opens into its control and is saved again as it was.
    void everyFieldGoesThroughTheWindowAndBack_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        for (const calc::LoanFieldRow& row : calc::loanFields()) {
            QString value;
            switch (row.kind) {
            case calc::FieldKind::real:
                value = "1234.5";
                break;
            case calc::FieldKind::integer:
            case calc::FieldKind::month:
                value = "7";
                break;
            case calc::FieldKind::date:
                value = "2031-05-17";
                break;
            case calc::FieldKind::choice:
                value = QString::fromUtf8(row.values.back().data(), row.values.back().size());
                break;
            case calc::FieldKind::flag:
                value = "true";
                break;
            }
            QTest::newRow(std::string(row.key).c_str())
                << static_cast<int>(row.field)
                << QString::fromUtf8(row.control.data(), row.control.size()) << value;
        }
    }

    void everyFieldGoesThroughTheWindowAndBack()
    {
        QFETCH(int, field);
        QFETCH(QString, control);
        QFETCH(QString, value);
        const auto loanField = static_cast<calc::LoanField>(field);
        calc::LoanFile loan;
        loan.value(loanField) = value.toStdString();
        writeFile(path("in.loan"), QByteArray::fromStdString(loan.text()));
        openFile(*form, path("in.loan"));
        QCOMPARE(boxes->messages, QStringList());
        // Opening sets every field, those of pages not shown yet included.
        QVERIFY2(form->findChild<QWidget*>(control), qPrintable("no control " + control));
        QCOMPARE(QString::fromStdString(form->userInterface().fieldText(loanField)), value);
        saveAs(*form, path("out.loan"));
        const auto saved = calc::LoanFile::read(path("out.loan").toStdString());
        QVERIFY(std::holds_alternative<calc::LoanFile>(saved));
        QCOMPARE(std::get<calc::LoanFile>(saved).value(loanField), value.toStdString());
    }

    void aSavedLoanOpensAgainInAnyLocale_data()
    {
        QTest::addColumn<QLocale>("savedIn");
        QTest::addColumn<QLocale>("openedIn");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QStringList dotted = {"25000.5", "4.5", "5", "10", "100", "1e3", "2000", "0", "7.25"};
        const QStringList commas = {"25000,5", "4,5", "5", "10", "100", "1e3", "2000", "0", "7,25"};
        addRow("saved and opened in en_US", us, us, dotted, dotted);
        addRow("saved in de_DE, opened in en_US", german, us, commas, dotted);
        addRow("saved in en_US, opened in de_DE", us, german, dotted, commas);
    }
    void aSavedLoanOpensAgainInAnyLocale()
    {
        QFETCH(QLocale, savedIn);
        QFETCH(QLocale, openedIn);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QLocale::setDefault(savedIn);
        auto saver = newWindow();
        setFieldTexts(*saver, typed);
        child<QComboBox>(*saver, "termUnitList")->setCurrentIndex(1);
        child<QComboBox>(*saver, "extraMonthList")->setCurrentIndex(8);
        child<QDateEdit>(*saver, "startDatePicker")->setDate(QDate(2027, 1, 15));
        child<QDateEdit>(*saver, "extraOnceDatePicker")->setDate(QDate(2028, 2, 29));
        saveAs(*saver, path("car.loan"));
        QCOMPARE(boxes->messages, QStringList());
        const QByteArray saved = contentsOf(path("car.loan"));
        QVERIFY2(saved.contains(R"("amount": "25000.5")"), saved);
        QVERIFY2(saved.contains(R"("termUnit": "years")"), saved);
        QVERIFY2(saved.contains(R"("extraMonth": 9)"), saved);
        QVERIFY2(saved.contains(R"("extraOnceDate": "2028-02-29")"), saved);

        QLocale::setDefault(openedIn);
        auto opener = newWindow();
        openFile(*opener, path("car.loan"));
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(fieldTexts(*opener), shown);
        QCOMPARE(child<QComboBox>(*opener, "termUnitList")->currentIndex(), 1);
        QCOMPARE(child<QComboBox>(*opener, "extraMonthList")->currentIndex(), 8);
        QCOMPARE(child<QDateEdit>(*opener, "startDatePicker")->date(), QDate(2027, 1, 15));
        QCOMPARE(child<QDateEdit>(*opener, "extraOnceDatePicker")->date(), QDate(2028, 2, 29));
        saver->compute();
        QVERIFY(saver->schedule().recordCount() > 12);
        QCOMPARE(opener->schedule().rows().size(), saver->schedule().rows().size());
        QCOMPARE(opener->schedule().rows().back().totalInterest,
                 saver->schedule().rows().back().totalInterest);
        QVERIFY(!opener->loanDocument().isModified());
    }

    void openingFillsTheFieldsAndComputes()
    {
        writeFile(path("issue.loan"), issueExample);
        openFile(*form, path("issue.loan"));
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(fieldTexts(*form),
                 (QStringList{"25000", "4.5", "60", "0", "0", "0", "2000", "0", "7"}));
        QCOMPARE(child<QDateEdit>(*form, "startDatePicker")->date(), QDate(2027, 1, 15));
        QCOMPARE(form->schedule().recordCount(), 60);
        QCOMPARE(cell(*form, 0, 0), "02/2027");
        QCOMPARE(child<QLabel>(*form, "loanAmountValue")->text(), "25,000.00");
    }

    void aMissingKeyTakesTheWindowsDefault()
    {
        setFieldTexts(*form, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        child<QComboBox>(*form, "termUnitList")->setCurrentIndex(1);
        child<QDateEdit>(*form, "startDatePicker")->setDate(QDate(2011, 8, 15));
        writeFile(path("sparse.loan"), R"({"format": "Calvorin loan", "version": 1, "rate": "3"})");
        boxes->saveAnswer = window::ModalBoxes::SaveAnswer::discard;
        openFile(*form, path("sparse.loan"));
        QCOMPARE(boxes->messages, QStringList());
        QCOMPARE(fieldTexts(*form),
                 (QStringList{"10000", "3", "45", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(child<QComboBox>(*form, "termUnitList")->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(*form, "extraMonthList")->currentIndex(), 0);
        QCOMPARE(child<QDateEdit>(*form, "startDatePicker")->date(), QDate::currentDate());
    }

    void aFileThatCannotBeOpenedChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        addRow("cut short", issueExample.left(60), "line 1, column 61: the file ends too early");
        addRow("a newer version", QByteArray(R"({"format": "Calvorin loan", "version": 3})"),
               "line 1, column 40: \"version\" 3 is newer than this Calvorin reads");
        addRow("an amount the window refuses",
               QByteArray(R"({"format": "Calvorin loan", "version": 1, "amount": "1,000"})"),
               "line 1, column 53: \"amount\" is not a valid numeric value");
        addRow("a date before the pickers' first",
               QByteArray(R"({"format": "Calvorin loan", "version": 1, "start": "1700-01-01"})"),
               "\"start\" lies outside the dates the window shows");
        addRow("a report template",
               QByteArray(R"({"format": "Calvorin report template", "version": 1})"),
               "no Calvorin loan file");
        addRow("invalid UTF-8", QByteArray("{\"note\": \"\xFF\"}"),
               "line 1, column 11: bytes that are not UTF-8");
    }
    void aFileThatCannotBeOpenedChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        child<QLineEdit>(*form, "termEdit")->setText("12");
        form->compute();
        const QString title = form->windowTitle();
        writeFile(path("bad.loan"), bytes);
        boxes->saveAnswer = window::ModalBoxes::SaveAnswer::discard;
        openFile(*form, path("bad.loan"));
        QCOMPARE(boxes->messages.size(), 1);
        const QString message = boxes->messages.front();
        QVERIFY2(
            message.startsWith("ADVISORY : Unable to open loan file " + path("bad.loan") + ": "),
            qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(child<QLineEdit>(*form, "termEdit")->text(), "12");
        QCOMPARE(form->schedule().recordCount(), 12);
        QCOMPARE(form->windowTitle(), title);
        QVERIFY(form->loanDocument().filePath().isEmpty());
    }

    // A value the file holds that stops the computation is named by the
    // file and its key, as amortize --load names it; typed into the window,
    // a deal's field is named by its caption and the loan's own fields keep
    // their messages.
    void aFailingValueIsNamedByItsFileAndKey_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<QString>("message");
        addRow("a down payment that leaves too much to round", QByteArray(R"("down": "-1e300")"),
               "down: Invalid floating point operation");
        addRow("a negative rebate", QByteArray(R"("rebate": "-500")"),
               "rebate: ADVISORY : This amount must be from 0 to 1,000,000,000.");
        addRow("owed beyond the limit", QByteArray(R"("tradeInOwed": "1e300")"),
               "tradeInOwed: ADVISORY : This amount must be from 0 to 1,000,000,000.");
        addRow("a rebate above the price", QByteArray(R"("rebate": "25000")"),
               "rebate: ADVISORY : Loan amount resulted to zero.");
    }
    void aFailingValueIsNamedByItsFileAndKey()
    {
        QFETCH(QByteArray, member);
        QFETCH(QString, message);
        writeFile(path("failing.loan"),
                  R"({"format": "Calvorin loan", "version": 2, "amount": "20000", )" + member +
                      "}");
        openFile(*form, path("failing.loan"));
        QCOMPARE(boxes->messages, QStringList{path("failing.loan") + ": " + message});
    }

    void aTypedValueIsNamedByItsCaption_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        addRow("a negative loan fee", QString("loanFeeEdit"), QString("-2743.23"),
               "ADVISORY : This amount must be from 0 to 1,000,000,000. (Loan Fee)");
        addRow("a rebate above the price", QString("rebateEdit"), QString("25000"),
               "ADVISORY : Loan amount resulted to zero. (Rebate)");
        addRow("the loan's own field", QString("downPaymentEdit"), QString("25000"),
               "ADVISORY : Loan amount resulted to zero.");
    }
    void aTypedValueIsNamedByItsCaption()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, message);
        child<QLineEdit>(*form, "loanAmountEdit")->setText("20000");
        input<QLineEdit>(*form, control)->setText(text);
        form->compute();
        QCOMPARE(boxes->messages, QStringList{message});
    }

    // Qt warns on stderr when a window is marked modified without a place
    // in its title for the mark.
    void aWindowWithoutFileIsNeverMarked()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("placeholder")));
        child<QLineEdit>(*form, "interestRateEdit")->setText("7");
        QVERIFY(!form->isWindowModified());
        QVERIFY(form->loanDocument().isModified());
    }

    // Closing asks only about what is worth saving: never while a loan's
    // title shows it saved, an untouched duplicate of a saved loan included;
    // a loan in no file is named as Compare Deals names it.
    void closingAsksOnlyWhatIsWorthSaving_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("asks");
        addRow("untouched new window", QString("new"), false);
        addRow("changed new window", QString("changed"), true);
        addRow("untouched duplicate of a saved loan", QString("duplicate"), false);
        addRow("changed duplicate of a saved loan", QString("duplicate changed"), true);
        addRow("saved loan", QString("saved"), false);
        addRow("saved loan changed", QString("saved and changed"), true);
    }
    void closingAsksOnlyWhatIsWorthSaving()
    {
        QFETCH(QString, state);
        QFETCH(bool, asks);
        if (state.startsWith("duplicate")) {
            saveAs(*form, path("saved.loan"));
            child<QAction>(*form, "duplicateLoanAction")->trigger();
        } else {
            form->openComparisonWindow();
        }
        CalculatorWindow& closing = *form->comparisonWindows().back();
        if (state.startsWith("saved"))
            saveAs(closing, path("saved.loan"));
        if (state.endsWith("changed"))
            child<QLineEdit>(closing, "termEdit")->setText("60");
        const bool inAFile = !closing.loanDocument().filePath().isEmpty();
        QCOMPARE(closing.isWindowModified(), inAFile && asks);
        const QString name = closing.loanDocument().name();
        QVERIFY(closing.close());
        const QStringList expected{inAFile
                                       ? "The loan has changes that are not saved.\nSave them to " +
                                             path("saved.loan") + "?"
                                       : name + " is not saved in any file.\nSave it?"};
        QCOMPARE(boxes->saveQuestions, asks ? expected : QStringList());
        if (!inAFile)
            QCOMPARE(name, window::LoanDocument::unsavedName(
                               window::CalculatorWindowList::instance().numberOf(&closing)));
    }

    void theTitleNamesTheFileAndMarksChanges()
    {
        const QString caption = form->windowTitle();
        saveAs(*form, path("mine [*] & co"));
        QCOMPARE(form->loanDocument().filePath(), path("mine [*] & co.loan"));
        QCOMPARE(form->windowTitle(), caption + " - mine [*][*] & co.loan[*]");
        QVERIFY(!form->isWindowModified());
        child<QLineEdit>(*form, "interestRateEdit")->setText("7");
        QVERIFY(form->isWindowModified());
        child<QLineEdit>(*form, "interestRateEdit")->setText("6");
        QVERIFY(!form->isWindowModified());
        child<QComboBox>(*form, "extraMonthList")->setCurrentIndex(3);
        QVERIFY(form->isWindowModified());
        QTest::keyClick(child<QLineEdit>(*form, "loanAmountEdit"), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!form->isWindowModified());
        QVERIFY(contentsOf(path("mine [*] & co.loan")).contains(R"("extraMonth": 4)"));
    }

    void aNumberThatIsNoNumberIsNotSaved()
    {
        input<QLineEdit>(*form, "downPaymentEdit")->setText("12abc");
        saveAs(*form, path("bad.loan"));
        QCOMPARE(boxes->messages,
                 QStringList{"ADVISORY : Not a valid numeric value.\nThe loan was not saved."});
        QCOMPARE(input<QLineEdit>(*form, "downPaymentEdit")->text(), "12abc");
        QCOMPARE(QApplication::focusWidget(), input<QLineEdit>(*form, "downPaymentEdit"));
        QVERIFY(!QFile::exists(path("bad.loan")));
    }

    void aFailedSaveKeepsTheOldFileAndTheMark()
    {
        saveAs(*form, path("kept.loan"));
        const QByteArray old = contentsOf(path("kept.loan"));
        child<QLineEdit>(*form, "termEdit")->setText("60");
        // The folder goes; the file name stays the window's.
        QVERIFY(QFile::rename(path("kept.loan"), path("elsewhere.loan")));
        QVERIFY(QDir(folder->path()).mkdir("kept.loan"));
        child<QAction>(*form, "saveLoanAction")->trigger();
        QCOMPARE(boxes->messages.size(), 1);
        QVERIFY2(boxes->messages.front().startsWith("ADVISORY : Unable to save loan file " +
                                                    path("kept.loan") + ": "),
                 qPrintable(boxes->messages.front()));
        QVERIFY(form->isWindowModified());
        QCOMPARE(contentsOf(path("elsewhere.loan")), old);
        QStringList left = QDir(folder->path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll("recent.conf");
        QCOMPARE(left, QStringList{"elsewhere.loan"});
    }

    void aFullDiskKeepsTheOldFileWhole()
    {
        saveAs(*form, path("kept.loan"));
        const QByteArray old = contentsOf(path("kept.loan"));
        child<QLineEdit>(*form, "termEdit")->setText("60");
        output::detail::fileCalls().write = [](int, const void*, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        child<QAction>(*form, "saveLoanAction")->trigger();
        output::detail::fileCalls() = output::detail::systemFileCalls();
        QCOMPARE(boxes->messages.size(), 1);
        QVERIFY2(boxes->messages.front().contains(std::strerror(ENOSPC)),
                 qPrintable(boxes->messages.front()));
        QVERIFY(form->isWindowModified());
        QCOMPARE(contentsOf(path("kept.loan")), old);
    }

    void closingAChangedWindowAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("termSaved");
        addRow("save", int(window::ModalBoxes::SaveAnswer::save), true, "60");
        addRow("discard", int(window::ModalBoxes::SaveAnswer::discard), true, "45");
        addRow("cancel", int(window::ModalBoxes::SaveAnswer::cancel), false, "45");
    }
    void closingAChangedWindowAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(QString, termSaved);
        form->openComparisonWindow();
        CalculatorWindow& comparison = *form->comparisonWindows().back();
        saveAs(comparison, path("compare.loan"));
        QVERIFY(comparison.close());
        QCOMPARE(boxes->saveQuestions, QStringList());

        comparison.show();
        child<QLineEdit>(comparison, "termEdit")->setText("60");
        boxes->saveAnswer = window::ModalBoxes::SaveAnswer(answer);
        QCOMPARE(comparison.close(), closed);
        QCOMPARE(boxes->saveQuestions,
                 QStringList{"The loan has changes that are not saved.\nSave them to " +
                             path("compare.loan") + "?"});
        QCOMPARE(comparison.isVisible(), !closed);
        QVERIFY(contentsOf(path("compare.loan")).contains("\"term\": \"" + termSaved.toUtf8()));
    }

    void closingTheFirstWindowAsksForEveryChangedWindow()
    {
        child<QLineEdit>(*form, "termEdit")->setText("60");
        form->openComparisonWindow();
        child<QLineEdit>(*form->comparisonWindows().back(), "termEdit")->setText("61");
        form->openComparisonWindow();
        boxes->saveAnswer = window::ModalBoxes::SaveAnswer::discard;
        QVERIFY(form->close());
        QCOMPARE(boxes->saveQuestions.size(), 2);
    }

    void cancellingTheQuestionKeepsTheProgramRunning()
    {
        form->openComparisonWindow();
        child<QLineEdit>(*form->comparisonWindows().back(), "termEdit")->setText("61");
        boxes->saveAnswer = window::ModalBoxes::SaveAnswer::cancel;
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QVERIFY(form->comparisonWindows().back()->isVisible());
    }

    // Quitting, or closing the first window, with two changed windows asks
    // once about each; Cancel at any question leaves every window open. The
    // application's event loop runs, as it closes the windows that are left
    // when the program ends.
    void quittingAsksOncePerWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("fromTheFirst");
        QTest::addColumn<QList<window::ModalBoxes::SaveAnswer>>("answers");
        QTest::addColumn<bool>("ended");
        using Answer = window::ModalBoxes::SaveAnswer;
        const QList<Answer> discardBoth{Answer::discard, Answer::discard};
        addRow("Quit on the first", QString("quitAction"), true, discardBoth, true);
        addRow("Close Window on the first", QString("closeWindowAction"), true, discardBoth, true);
        addRow("Quit on the second", QString("quitAction"), false, discardBoth, true);
        addRow("cancel at the first question", QString("quitAction"), true, QList{Answer::cancel},
               false);
        addRow("cancel at the second question", QString("quitAction"), true,
               QList{Answer::discard, Answer::cancel}, false);
        addRow("Close Window, cancel at the second", QString("closeWindowAction"), true,
               QList{Answer::discard, Answer::cancel}, false);
    }
    void quittingAsksOncePerWindow()
    {
        QFETCH(QString, command);
        QFETCH(bool, fromTheFirst);
        QFETCH(QList<window::ModalBoxes::SaveAnswer>, answers);
        QFETCH(bool, ended);
        child<QLineEdit>(*form, "termEdit")->setText("60");
        form->openComparisonWindow();
        CalculatorWindow& second = *form->comparisonWindows().back();
        child<QLineEdit>(second, "termEdit")->setText("61");
        boxes->saveAnswers = answers;
        const auto question = [](CalculatorWindow& window) {
            return window.loanDocument().name() + " is not saved in any file.\nSave it?";
        };
        QTimer::singleShot(0, form.get(), [&] {
            child<QAction>(fromTheFirst ? *form : second, command)->trigger();
            // A program that goes on running ends its loop here; one that
            // ends, once the windows that are left are closed.
            if (form->isVisible())
                QCoreApplication::exit(1);
        });
        const QStringList questions{question(*form), question(second)};
        const QPointer<CalculatorWindow> secondLeft(&second);
        QCOMPARE(QApplication::exec() == 0, ended);
        QCOMPARE(boxes->saveQuestions, questions.mid(0, answers.size()));
        QCOMPARE(form->isVisible(), !ended);
        QCOMPARE(secondLeft && secondLeft->isVisible(), !ended);
    }

    void openRecentKeepsTheLastEightNewestFirst()
    {
        QStringList saved;
        for (int i = 1; i <= 10; ++i) {
            saved.prepend(path(QString("loan%1.loan").arg(i)));
            child<QLineEdit>(*form, "termEdit")->setText(QString::number(i));
            saveAs(*form, saved.front());
        }
        QCOMPARE(window::RecentFiles(path("recent.conf")).files(), saved.mid(0, 8));

        // Opening one puts it first; the list is the same in every window.
        auto other = newWindow();
        emit child<QMenu>(*other, "openRecentMenu")->aboutToShow();
        QList<QAction*> items = child<QMenu>(*other, "openRecentMenu")->actions();
        QCOMPARE(items.front()->text(), "&1 loan10.loan (" + folder->path() + ")");
        items[4]->trigger();
        QCOMPARE(other->loanDocument().filePath(), path("loan6.loan"));
        QCOMPARE(child<QLineEdit>(*other, "termEdit")->text(), "6");
        QCOMPARE(window::RecentFiles(path("recent.conf")).files().front(), path("loan6.loan"));

        // A file that has gone leaves the list when it fails to open.
        QVERIFY(QFile::remove(path("loan9.loan")));
        emit child<QMenu>(*other, "openRecentMenu")->aboutToShow();
        child<QMenu>(*other, "openRecentMenu")->actions()[2]->trigger();
        QCOMPARE(boxes->messages.size(), 1);
        QVERIFY(!window::RecentFiles(path("recent.conf")).files().contains(path("loan9.loan")));

        emit child<QMenu>(*other, "openRecentMenu")->aboutToShow();
        child<QAction>(*other, "clearRecentAction")->trigger();
        QCOMPARE(window::RecentFiles(path("recent.conf")).files(), QStringList());
    }

    void theCsvIsTheRowsTheGridShows_data()
    {
        QTest::addColumn<QLocale>("locale");
        addRow("en_US", QLocale(QLocale::English, QLocale::UnitedStates));
        addRow("de_DE", QLocale(QLocale::German, QLocale::Germany));
    }
    void theCsvIsTheRowsTheGridShows()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        auto window = newWindow();
        child<QDateEdit>(*window, "startDatePicker")->setDate(QDate(2011, 8, 15));
        window->compute();
        window->schedule().moveTo(1);
        window->schedule().deleteCurrent();
        boxes->fileAnswers << path("schedule.csv");
        child<QAction>(*window, "exportCsvAction")->trigger();
        QCOMPARE(boxes->messages, QStringList());
        const QList<QByteArray> lines = contentsOf(path("schedule.csv")).split('\n');
        QCOMPARE(lines.size(), 1 + 44 + 1);
        QCOMPARE(lines[0], "DATE,PAYMENT,PRINCIPAL_PAID,INTEREST_PAID,TOTAL_INTEREST,BALANCE");
        QCOMPARE(lines[1], "09/2011,248.712,198.712,50,50,9801.288");
        QVERIFY(lines[2].startsWith("11/2011,"));
        QVERIFY(lines[44].startsWith("05/2015,248.696,"));
        QCOMPARE(lines[45], "");
    }

    void anEmptyScheduleExportsNothing()
    {
        child<QAction>(*form, "exportCsvAction")->trigger();
        QCOMPARE(boxes->messages, QStringList{"ADVISORY : No records to process"});
        QCOMPARE(boxes->fileQuestions, QStringList());
    }

    void copyScheduleCopiesEveryRow()
    {
        form->compute();
        form->schedule().moveTo(3);
        child<QAction>(*form, "copyScheduleAction")->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.front(),
                 "DATE\tPAYMENT\tPRINCIPAL_PAID\tINTEREST_PAID\tTOTAL_INTEREST\tBALANCE");
        QCOMPARE(lines.size() - (lines.back().isEmpty() ? 1 : 0), 46);
    }
};

QTEST_MAIN(LoanFilesTest)
#include "LoanFilesTest.moc"
