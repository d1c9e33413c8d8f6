/*
 * A form of editors for the selected component's properties, built once with every row and then
 * showing or hiding rows by the component's kind. When the user finishes changing an editor, the
 * change becomes an edit function run through withChanged, and the whole resulting layout goes to
 * the LayoutEditor as one named undo step. refresh reads the component back from the editor's
 * layout by name with the editors' signals blocked. Only user input therefore produces edits,
 * while showComponent and layout changes just redisplay.
 */
#include "PropertyPanel.h"

#include "LayoutEditor.h"
#include "LayoutEdits.h"
#include "calc/ScheduleRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace output {

namespace {

// The longest texts the template file takes back.
constexpr int maxLabelText = 10000;
constexpr int maxDisplayFormat = 100;

} // namespace

// Every editor is created with the panel as its parent, so Qt deletes them with it.
PropertyPanel::PropertyPanel(LayoutEditor& editor, QWidget* parent)
    : QWidget(parent), componentName(new QLabel(this)), text(new QLineEdit(this)),
      fontSize(new QDoubleSpinBox(this)), bold(new QCheckBox(this)), alignment(new QComboBox(this)),
      field(new QComboBox(this)), displayFormat(new QLineEdit(this)), editor_(editor),
      form_(new QFormLayout(this))
{
    text->setMaxLength(maxLabelText);
    // Font sizes run from 1 to 200 points in tenths, e.g. 10.5.
    fontSize->setRange(1, 200);
    fontSize->setDecimals(1);
    fontSize->setSuffix(tr(" pt"));
    // Without keyboard tracking, typing "12" gives one change when the user is done instead of one
    // for "1" and another for "12". Each change is an undo step of its own.
    fontSize->setKeyboardTracking(false);
    // In the order of TextAlignment.
    alignment->addItems({tr("Left"), tr("Center"), tr("Right")});
    // The field list is the schedule's field names in their own order.
    for (const std::string_view name : calc::scheduleFieldNames)
        field->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    displayFormat->setMaxLength(maxDisplayFormat);
    displayFormat->setPlaceholderText(tr("as the table shows it"));
    form_->addRow(tr("Component"), componentName);
    form_->addRow(tr("Text"), text);
    form_->addRow(tr("Font size"), fontSize);
    form_->addRow(tr("Bold"), bold);
    form_->addRow(tr("Alignment"), alignment);
    form_->addRow(tr("Field"), field);
    form_->addRow(tr("Display format"), displayFormat);
    // As wide as the widest selection needs, so that choosing another kind
    // of component does not move the page beside the panel.
    setMinimumWidth(sizeHint().width());
    // Edits are connected before the first refresh, and refresh blocks these signals while it
    // fills in values.
    connectEdits();
    refresh();
}

void PropertyPanel::connectEdits()
{
    // Texts are taken when editing finishes (Enter or focus leaving), so typing a word is one undo
    // step, not one per key. Each lambda copies the value at the signal into the edit it passes
    // on.
    connect(text, &QLineEdit::editingFinished, this, [this] {
        change(tr("Text"), [value = text->text()](ReportComponent& c) { c.text = value; });
    });
    connect(fontSize, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        change(tr("Font Size"), [value](ReportComponent& c) { c.font.size = value; });
    });
    connect(bold, &QCheckBox::toggled, this, [this](bool value) {
        change(tr("Bold"), [value](ReportComponent& c) { c.font.bold = value; });
    });
    connect(alignment, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is cast straight to TextAlignment, which works because the items were added in
        // that enum's order.
        change(tr("Alignment"),
               [index](ReportComponent& c) { c.alignment = static_cast<TextAlignment>(index); });
    });
    connect(field, &QComboBox::currentTextChanged, this, [this](const QString& value) {
        change(tr("Field"), [value](ReportComponent& c) { c.field = value; });
    });
    connect(displayFormat, &QLineEdit::editingFinished, this, [this] {
        change(tr("Display Format"),
               [value = displayFormat->text()](ReportComponent& c) { c.displayFormat = value; });
    });
}

void PropertyPanel::change(const QString& what, const std::function<void(ReportComponent&)>& edit)
{
    // Going through withChanged lets a label that sizes itself follow a new text or font. what
    // names the step in the undo history.
    editor_.apply(withChanged(editor_.layout(), name_, edit), what);
}

void PropertyPanel::showComponent(const QString& name)
{
    // The panel keeps only the name and no copy of the component, so it always shows the editor's
    // current layout.
    name_ = name;
    refresh();
}

void PropertyPanel::refresh()
{
    // find gives null for an empty or vanished name, and then every row hides and the panel reads
    // "(none selected)".
    const ReportComponent* c = editor_.layout().find(name_);
    // Labels and data texts count as text. A line hides every row except its name.
    const bool isText = c && c->kind != ComponentKind::line;
    const bool isLabel = c && c->kind == ComponentKind::label;
    const bool isDbText = c && c->kind == ComponentKind::dbText;
    componentName->setText(c ? c->userName : tr("(none selected)"));
    form_->setRowVisible(text, isLabel);
    form_->setRowVisible(fontSize, isText);
    form_->setRowVisible(bold, isText);
    form_->setRowVisible(alignment, isText);
    form_->setRowVisible(field, isDbText);
    form_->setRowVisible(displayFormat, isDbText);
    // For a line or no component, values are not loaded, and the hidden editors keep whatever they
    // last held.
    if (!isText)
        return;
    // Showing a value is no edit.
    const QSignalBlocker blockers[] = {QSignalBlocker(text),  QSignalBlocker(fontSize),
                                       QSignalBlocker(bold),  QSignalBlocker(alignment),
                                       QSignalBlocker(field), QSignalBlocker(displayFormat)};
    // An unchanged text is not set again, because setText would move the cursor to the end while
    // the user is still in the field.
    if (text->text() != c->text)
        text->setText(c->text);
    fontSize->setValue(c->font.size);
    bold->setChecked(c->font.bold);
    alignment->setCurrentIndex(static_cast<int>(c->alignment));
    // The combo box is not editable, so a field name that is not among its items leaves the shown
    // item as it was.
    field->setCurrentText(c->field);
    if (displayFormat->text() != c->displayFormat)
        displayFormat->setText(c->displayFormat);
}

} // namespace output
