#include "AboutBox.h"

#include "CalvorinVersion.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

namespace window {

namespace {

QLabel* addText(QGridLayout* grid, const QString& text, int row)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    grid->addWidget(label, row, 1);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent, const QString& linkCaption, std::function<void()> openLink)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About Calvorin"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    if (const QIcon icon = windowIcon(); !icon.isNull()) {
        auto* picture = new QLabel;
        picture->setPixmap(icon.pixmap(64, 64));
        grid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    }
    versionLabel = addText(grid, tr("Calvorin %1").arg(calvorin::version), 0);
    QFont title = versionLabel->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.4);
    versionLabel->setFont(title);
    addText(grid,
            tr("Works out the monthly payment, the interest and the month-by-month "
               "schedule of a vehicle loan, and compares loans side by side."),
            1);
    // The caption comes from the configuration file: shown as text, never
    // read as markup, inside the one link.
    companyLinkLabel =
        new QLabel(QStringLiteral("<a href=\"company\">%1</a>").arg(linkCaption.toHtmlEscaped()));
    companyLinkLabel->setObjectName(QStringLiteral("companyLinkLabel"));
    companyLinkLabel->setVisible(!linkCaption.isEmpty());
    connect(companyLinkLabel, &QLabel::linkActivated, this,
            [open = std::move(openLink)] { open(); });
    grid->addWidget(companyLinkLabel, 2, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 3, 0, 1, 2);
    setMinimumWidth(360);
}

} // namespace window
