#pragma once

#include "calc/LoanField.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// Makers of the window's controls, each placed at its design position in
// pixels and named after its control.
namespace window {

// The window's sans font at a pixel size, so that the layout does not
// depend on the screen's resolution: 11 px is 8 points at 96 dpi.
QFont formFont(int pixelSize = 11, bool bold = false);

// A label sized to its text; bold unless another font is given.
QLabel* addLabel(QWidget* parent, const QString& text, QPoint at,
                 const QFont& font = formFont(11, true));
QLineEdit* addEdit(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
QComboBox* addList(QWidget* parent, const char* name, const QStringList& items,
                   const QRect& geometry);
QDateEdit* addDatePicker(QWidget* parent, const char* name, const QRect& geometry);
// The control of a loan's field, named, filled and set to its default as
// the table of fields says, and the caption beside it.
QLineEdit* addFieldEdit(QWidget* parent, calc::LoanField field, const QRect& geometry);
QComboBox* addFieldList(QWidget* parent, calc::LoanField field, const QRect& geometry);
QDateEdit* addFieldDatePicker(QWidget* parent, calc::LoanField field, const QRect& geometry);
// A flag's check box, showing its own text beside the box.
QCheckBox* addFieldCheckBox(QWidget* parent, calc::LoanField field, const QString& text,
                            const QRect& geometry);
QLabel* addFieldCaption(QWidget* parent, calc::LoanField field, QPoint at);
QPushButton* addButton(QWidget* parent, const char* name, const QString& text,
                       const QRect& geometry, bool bold = false);
QFrame* addPanel(QWidget* parent, const char* name, const QRect& geometry);
// Tab pages drawn as flat buttons rather than folder tabs.
enum class TabStyle { folders, flatButtons };
QTabWidget* addTabs(QWidget* parent, const char* name, const QRect& geometry,
                    TabStyle style = TabStyle::folders);
QWidget* addPage(QTabWidget* tabs, const char* name, const QString& title);

// A sentence about a control as its tooltip: rich text, which wraps to a
// paragraph, where plain text would run in one line as wide as the screen.
QString wrappedTip(const QString& sentence);
// The sentence as the control's tooltip and as what a screen reader says of
// it after its name.
void describeControl(QWidget& control, const QString& sentence);

// Each control after the one before it when Tab is pressed; an empty one,
// of a page not built yet, is left out until it is.
void chainTabStops(std::initializer_list<QWidget*> order);

} // namespace window
