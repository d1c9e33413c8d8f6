#include "LazyPage.h"

#include "Controls.h"

#include <QTabWidget>

namespace window {

LazyPage::LazyPage(QTabWidget& tabs, const char* name, const QString& title, Builder build)
    : QObject(&tabs), page_(addPage(&tabs, name, title)), build_(std::move(build))
{
    connect(&tabs, &QTabWidget::currentChanged, this, [this, &tabs](int index) {
        if (tabs.widget(index) == page_)
            this->build();
    });
}

void LazyPage::build()
{
    if (!build_)
        return;
    // Emptied first, so that a builder that shows the page does not build
    // it twice.
    const Builder build = std::exchange(build_, nullptr);
    build(*page_);
    // A page that shows already shows what is added to it only when told.
    if (page_->isVisible())
        for (QWidget* child : page_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
}

} // namespace window
