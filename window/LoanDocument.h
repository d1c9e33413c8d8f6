#pragma once

#include "calc/LoanFile.h"

#include <QObject>
#include <QString>
#include <array>

namespace window {

class CalculatorWindow;

// The loan file a calculator window shows: its name, whether the inputs have
// changed since it was opened or saved, and Open, Save and Save As.
class LoanDocument : public QObject {
    Q_OBJECT
public:
    // Open Recent's list is kept in the settings file.
    LoanDocument(CalculatorWindow& window, QString recentFilesSettings);

    // Empty while the inputs come from no file.
    const QString& filePath() const { return path_; }
    // The inputs differ from the file's, or while there is no file from the
    // design defaults (a duplicate's: from those it was made with).
    bool isModified() const { return modified_; }
    // The file's name, or while there is none the name Compare Deals gives
    // the window's loan ("Loan 2").
    QString name() const;

    // "Open Loan...": asks about unsaved changes, then for a file.
    void open();
    // Fills the fields from the file and computes. A file that cannot be
    // read, or holds a value the window refuses, changes nothing and is
    // explained in a message naming the file.
    bool openFile(const QString& path);
    // An item of Open Recent: asks about unsaved changes, then opens it.
    void openRecent(const QString& path);
    // "Save Loan": over the file, or as a new one when there is none.
    bool save();
    // "Save Loan As...": asks for a name; ".loan" is added to a name
    // without a suffix.
    bool saveAs();
    // Before the inputs are lost: when they have changes that are not saved,
    // asks whether to save them. False when the user cancels or the save
    // fails.
    bool maySaveChanges();

    // The inputs as they stand are the ones to compare with, as though just
    // saved, but in no file: a duplicate's, which are another window's.
    void takeAsUnchanged();

    // The name a window gives a loan that is in no file.
    static QString unsavedName(int windowNumber);

    // Where Open Recent keeps its list.
    const QString& recentFilesSettings() const { return recentFilesSettings_; }

signals:
    // The file or its modified state changed.
    void stateChanged();

private:
    // The texts of the fields as the window holds them, compared to tell a
    // change.
    using Inputs = std::array<std::string, calc::loanFieldCount>;

    Inputs current() const;
    void watchInputs();
    void inputsChanged();
    void fill(const calc::LoanFile& loan);
    std::optional<QString> cannotShow(const calc::LoanFile& loan) const;
    bool writeTo(const QString& path);
    void markSaved(const QString& path);
    void showMessage(const QString& text) const;

    CalculatorWindow& window_;
    QString recentFilesSettings_;
    QString path_;
    Inputs saved_;
    bool modified_ = false;
    // A file's note: the window does not show it, but keeps it for the next
    // save.
    std::string note_;
};

} // namespace window
