#include "LoanDocument.h"

#include "CalculatorWindow.h"
#include "ModalBoxes.h"
#include "RecentFiles.h"
#include "TextSave.h"
#include "calc/Messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardPaths>

namespace window {

namespace {

using calc::InputField;

// The texts the fields show in a new window, by InputField.
const std::array<const char*, 9> designTexts = {"10000", "6", "45", "0", "0", "0", "0", "0", "0"};

const QString loanFilter = QStringLiteral("Calvorin loans (*.loan)");

InputField fieldAt(std::size_t index)
{
    return static_cast<InputField>(index);
}

QDate toQDate(const calc::Date& date)
{
    return {date.year, date.month, date.day};
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

LoanDocument::LoanDocument(CalculatorWindow& window)
    : QObject(&window), recentFilesSettings(RecentFiles::defaultSettingsFile()), window_(window),
      saved_(current())
{
    watchInputs();
}

LoanDocument::Inputs LoanDocument::current() const
{
    Inputs inputs;
    for (std::size_t i = 0; i < inputs.texts.size(); ++i)
        inputs.texts[i] = QString::fromStdString(window_.userInterface().fieldText(fieldAt(i)));
    inputs.termUnit = window_.termUnitList->currentIndex();
    inputs.extraMonth = window_.extraMonthList->currentIndex();
    inputs.start = window_.startDatePicker->date();
    inputs.extraOnceDate = window_.extraOnceDatePicker->date();
    return inputs;
}

void LoanDocument::watchInputs()
{
    for (QLineEdit* edit : window_.clientArea->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &LoanDocument::inputsChanged);
    for (QComboBox* list : {window_.termUnitList, window_.extraMonthList})
        connect(list, &QComboBox::currentIndexChanged, this, &LoanDocument::inputsChanged);
    for (QDateEdit* picker : {window_.startDatePicker, window_.extraOnceDatePicker})
        connect(picker, &QDateEdit::dateChanged, this, &LoanDocument::inputsChanged);
}

void LoanDocument::inputsChanged()
{
    const bool modified = !(current() == saved_);
    if (modified == modified_)
        return;
    modified_ = modified;
    emit stateChanged();
}

void LoanDocument::open()
{
    if (!maySaveChanges())
        return;
    const QString folder = path_.isEmpty() ? documentsFolder() : QFileInfo(path_).absolutePath();
    const QString path = ModalBoxes::askForFile(&window_, {ModalBoxes::FileQuestion::Purpose::open,
                                                           QStringLiteral("Open Loan"),
                                                           folder,
                                                           loanFilter,
                                                           {}});
    if (!path.isEmpty())
        openFile(path);
}

bool LoanDocument::openFile(const QString& path)
{
    RecentFiles recent(recentFilesSettings);
    const auto read = calc::LoanFile::read(QFile::encodeName(path).toStdString());
    if (const auto* error = std::get_if<calc::LoanFileError>(&read)) {
        showMessage(QStringLiteral("ADVISORY : Unable to open loan file %1: %2")
                        .arg(nativePath(path), QString::fromStdString(error->message())));
        if (!QFileInfo::exists(path))
            recent.remove(path);
        return false;
    }
    const auto& loan = std::get<calc::LoanFile>(read);
    if (const auto refused = refusedDate(loan)) {
        showMessage(QStringLiteral("ADVISORY : Unable to open loan file %1: %2")
                        .arg(nativePath(path), *refused));
        return false;
    }
    fill(loan);
    markSaved(QFileInfo(path).absoluteFilePath());
    recent.add(path);
    window_.runComputation();
    return true;
}

void LoanDocument::openRecent(const QString& path)
{
    if (maySaveChanges())
        openFile(path);
}

// A date the pickers cannot hold.
std::optional<QString> LoanDocument::refusedDate(const calc::LoanFile& loan) const
{
    const QDateEdit* picker = window_.startDatePicker;
    for (const auto& [key, date] :
         {std::pair{"start", loan.start}, std::pair{"extraOnceDate", loan.extraOnceDate}}) {
        if (date &&
            (toQDate(*date) < picker->minimumDate() || toQDate(*date) > picker->maximumDate()))
            return QStringLiteral("\"%1\" lies outside the dates the window shows, %2 to %3")
                .arg(QLatin1String(key), picker->minimumDate().toString(Qt::ISODate),
                     picker->maximumDate().toString(Qt::ISODate));
    }
    return std::nullopt;
}

void LoanDocument::fill(const calc::LoanFile& loan)
{
    // Filling is no choice of the user's: the lists' checks of the term stay
    // quiet.
    const QSignalBlocker termUnit(window_.termUnitList);
    const QSignalBlocker extraMonth(window_.extraMonthList);
    calc::UserInterface& ui = window_.userInterface();
    for (std::size_t i = 0; i < loan.numbers.size(); ++i) {
        const auto& stored = loan.numbers[i];
        ui.setFieldText(fieldAt(i),
                        stored ? calc::LoanFile::typedNumber(*stored, window_.formatSettings())
                               : designTexts[i]);
    }
    window_.termUnitList->setCurrentIndex(loan.termUnit == calc::TermUnit::years ? 1 : 0);
    window_.extraMonthList->setCurrentIndex(loan.extraMonth.value_or(1) - 1);
    const QDate today = QDate::currentDate();
    window_.startDatePicker->setDate(loan.start ? toQDate(*loan.start) : today);
    window_.extraOnceDatePicker->setDate(loan.extraOnceDate ? toQDate(*loan.extraOnceDate) : today);
    note_ = loan.note.value_or(std::string());
}

bool LoanDocument::save()
{
    return path_.isEmpty() ? saveAs() : writeTo(path_);
}

bool LoanDocument::saveAs()
{
    const QString suggested =
        path_.isEmpty() ? QDir(documentsFolder()).filePath(QStringLiteral("Loan.loan")) : path_;
    QString path = ModalBoxes::askForFile(&window_, {ModalBoxes::FileQuestion::Purpose::save,
                                                     QStringLiteral("Save Loan As"), suggested,
                                                     loanFilter, QStringLiteral("loan")});
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".loan");
    return writeTo(path);
}

bool LoanDocument::writeTo(const QString& path)
{
    calc::UserInterface& ui = window_.userInterface();
    auto fields = calc::LoanFile::fromFields(ui, window_.formatSettings());
    if (const auto* refused = std::get_if<InputField>(&fields)) {
        showMessage(QString::fromUtf8(calc::message::notNumeric) +
                    QStringLiteral("\nThe loan was not saved."));
        ui.focusField(*refused);
        return false;
    }
    calc::LoanFile& loan = std::get<calc::LoanFile>(fields);
    const calc::LoanChoices choices = window_.loanChoices();
    loan.termUnit = choices.termUnit;
    loan.extraMonth = choices.extraMonth;
    loan.start = choices.start;
    loan.extraOnceDate = choices.extraOnceDate;
    loan.note = note_;
    if (const auto error = detail::saveTextReplacing(path, loan.text())) {
        showMessage(QStringLiteral("ADVISORY : Unable to save loan file %1: %2")
                        .arg(nativePath(path), QString::fromStdString(error->reason)));
        return false;
    }
    markSaved(QFileInfo(path).absoluteFilePath());
    RecentFiles(recentFilesSettings).add(path);
    return true;
}

bool LoanDocument::maySaveChanges()
{
    if (!modified_)
        return true;
    const QString question =
        path_.isEmpty()
            ? QStringLiteral("The loan has changes that are not saved.\nSave them?")
            : QStringLiteral("The loan has changes that are not saved.\nSave them to %1?")
                  .arg(nativePath(path_));
    switch (ModalBoxes::askToSave(&window_, question)) {
    case ModalBoxes::SaveAnswer::save:
        return save();
    case ModalBoxes::SaveAnswer::discard:
        return true;
    case ModalBoxes::SaveAnswer::cancel:
        break;
    }
    return false;
}

void LoanDocument::markSaved(const QString& path)
{
    path_ = path;
    saved_ = current();
    modified_ = false;
    emit stateChanged();
}

void LoanDocument::showMessage(const QString& text) const
{
    ModalBoxes::showMessage(&window_, text);
}

} // namespace window
