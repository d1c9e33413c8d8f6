#pragma once

#include "ReportComponent.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace output {

class LayoutEditor;

// The properties of the selected component: a label's text, font size,
// boldness and alignment; a data text's font, alignment, field and display
// format. Each change is one step of the designer's undo history.
class PropertyPanel : public QWidget {
    Q_OBJECT
public:
    explicit PropertyPanel(LayoutEditor& editor, QWidget* parent = nullptr);

    // Shows the properties of a component; an empty name shows none.
    void showComponent(const QString& name);
    // Reads the shown component again after the layout changed.
    void refresh();

    QLabel* componentName;
    QLineEdit* text;
    QDoubleSpinBox* fontSize;
    QCheckBox* bold;
    QComboBox* alignment;
    QComboBox* field;
    QLineEdit* displayFormat;

private:
    void connectEdits();
    void change(const QString& what, const std::function<void(ReportComponent&)>& edit);

    LayoutEditor& editor_;
    QFormLayout* form_;
    QString name_;
};

} // namespace output
