#pragma once

#include <QLabel>
#include <QStringList>

namespace window {

// A one-line label with a text in more than one length: it shows the
// fullest that its width holds, so that a longer translation gives a shorter
// form rather than a text cut at one end, and the shortest one elided where
// none fits. A screen reader and the tooltip give the fullest whatever shows.
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittingLabel(QWidget* parent = nullptr);

    // The forms of the text, the fullest first.
    void setForms(const QStringList& forms);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();

    QStringList forms_;
};

} // namespace window
