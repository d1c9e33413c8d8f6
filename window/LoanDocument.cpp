#include "LoanDocument.h"

#include "CalculatorWindow.h"
#include "CalculatorWindowList.h"
#include "ModalBoxes.h"
#include "RecentFiles.h"
#include "TextSave.h"
#include "calc/LoanFields.h"
#include "calc/Messages.h"
#include "translations/CalcTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStandardPaths>

namespace window {

namespace {

const char* const loanFilter = QT_TRANSLATE_NOOP("window::LoanDocument", "Calvorin loans (*.loan)");

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

LoanDocument::LoanDocument(CalculatorWindow& window, QString recentFilesSettings)
    : QObject(&window), window_(window), recentFilesSettings_(std::move(recentFilesSettings)),
      saved_(current())
{
    watchInputs();
    window_.userInterface().setFileOfField([this](calc::LoanField field) {
        const bool fromFile = !path_.isEmpty() && window_.userInterface().fieldText(field) ==
                                                      saved_[static_cast<std::size_t>(field)];
        return fromFile ? path_ : QString();
    });
}

LoanDocument::Inputs LoanDocument::current() const
{
    Inputs inputs;
    for (const calc::LoanFieldRow& row : calc::loanFields())
        inputs[static_cast<std::size_t>(row.field)] = window_.userInterface().fieldText(row.field);
    return inputs;
}

void LoanDocument::watchInputs()
{
    window_.userInterface().watch(this, [this] { inputsChanged(); });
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
    const QString path = ModalBoxes::askForFile(
        &window_,
        {ModalBoxes::FileQuestion::Purpose::open, tr("Open Loan"), folder, tr(loanFilter), {}});
    if (!path.isEmpty())
        openFile(path);
}

bool LoanDocument::openFile(const QString& path)
{
    RecentFiles recent(recentFilesSettings_);
    const auto read = calc::LoanFile::read(QFile::encodeName(path).toStdString());
    if (const auto* error = std::get_if<calc::LoanFileError>(&read)) {
        showMessage(tr("ADVISORY : Unable to open loan file %1: %2")
                        .arg(nativePath(path), QString::fromStdString(error->message())));
        if (!QFileInfo::exists(path))
            recent.remove(path);
        return false;
    }
    const auto& loan = std::get<calc::LoanFile>(read);
    if (const auto refused = cannotShow(loan)) {
        showMessage(
            tr("ADVISORY : Unable to open loan file %1: %2").arg(nativePath(path), *refused));
        return false;
    }
    fill(loan);
    markSaved(QFileInfo(path).absoluteFilePath());
    recent.add(path);
    window_.compute();
    return true;
}

void LoanDocument::openRecent(const QString& path)
{
    if (maySaveChanges())
        openFile(path);
}

// A value the window's controls cannot hold.
std::optional<QString> LoanDocument::cannotShow(const calc::LoanFile& loan) const
{
    for (const calc::LoanFieldRow& row : calc::loanFields())
        if (const auto& stored = loan.value(row.field))
            if (auto why = window_.userInterface().cannotShow(row.field, *stored))
                return why;
    return std::nullopt;
}

// Each field takes the file's value, or its default where the file has none.
void LoanDocument::fill(const calc::LoanFile& loan)
{
    // Filling is no choice of the user's: the lists' checks of the term stay
    // quiet.
    WindowFields& ui = window_.userInterface();
    const QSignalBlocker termUnit(ui.control(calc::LoanField::termUnit));
    const QSignalBlocker extraMonth(ui.control(calc::LoanField::extraMonth));
    const QDate today = QDate::currentDate();
    for (const calc::LoanFieldRow& row : calc::loanFields()) {
        const auto& stored = loan.value(row.field);
        ui.setFieldText(
            row.field, stored
                           ? calc::LoanFile::typedText(row.field, *stored, window_.formatSettings())
                           : calc::defaultText(row, {today.year(), today.month(), today.day()}));
    }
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
                                                     tr("Save Loan As"), suggested, tr(loanFilter),
                                                     QStringLiteral("loan")});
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
    if (const auto* refused = std::get_if<calc::LoanField>(&fields)) {
        showMessage(translations::calcText(calc::message::notNumeric) +
                    tr("\nThe loan was not saved."));
        ui.focusField(*refused);
        return false;
    }
    calc::LoanFile& loan = std::get<calc::LoanFile>(fields);
    loan.note = note_;
    if (const auto error = detail::saveTextReplacing(path, loan.text())) {
        showMessage(tr("ADVISORY : Unable to save loan file %1: %2")
                        .arg(nativePath(path), QString::fromStdString(error->reason)));
        return false;
    }
    markSaved(QFileInfo(path).absoluteFilePath());
    RecentFiles(recentFilesSettings_).add(path);
    return true;
}

QString LoanDocument::unsavedName(int windowNumber)
{
    return tr("Loan %1").arg(windowNumber);
}

QString LoanDocument::name() const
{
    return path_.isEmpty() ? unsavedName(CalculatorWindowList::instance().numberOf(&window_))
                           : QFileInfo(path_).fileName();
}

bool LoanDocument::maySaveChanges()
{
    if (!modified_)
        return true;
    const QString question = path_.isEmpty()
                                 ? tr("%1 is not saved in any file.\nSave it?").arg(name())
                                 : tr("The loan has changes that are not saved.\nSave them to %1?")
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

void LoanDocument::takeAsUnchanged()
{
    markSaved(path_);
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
