#pragma once

#include "calc/FormatSettings.h"
#include "calc/LoanInputs.h"
#include "calc/ScheduleTable.h"
#include "calc/UserInterface.h"

#include <QRectF>
#include <QString>
#include <map>
#include <string>
#include <vector>

// The loan inputs as the window's fields give them, at the defaults with both
// dates on 15 August 2011, with every message and focus change kept.
class FakeUi : public calc::UserInterface {
public:
    FakeUi();

    std::string fieldText(calc::LoanField field) const override;
    void setFieldText(calc::LoanField field, std::string_view text) override;
    void focusField(calc::LoanField field) override { focused.push_back(field); }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }

    std::map<calc::LoanField, std::string> texts;
    std::vector<std::string> messages;
    std::vector<calc::LoanField> focused;
};

// ".", "," and "/".
const calc::FormatSettings& usSettings();

// The schedule of the inputs in `ui`.
calc::ScheduleTable computeSchedule(FakeUi& ui);

QString shippedTemplatePath();

// The text of one page (1-based) of a PDF, or of all pages with page 0.
QString pdfText(const QString& path, int page = 0);
int pdfPageCount(const QString& path);

// A word of a PDF page and its box, in points from the page's top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPage {
    QSizeF size; // points
    std::vector<PdfWord> words;
};

// Every page of a PDF with its words, as pdftotext -bbox finds them.
std::vector<PdfPage> pdfPages(const QString& path);
