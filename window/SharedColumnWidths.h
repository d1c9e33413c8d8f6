#pragma once

#include <QObject>
#include <vector>

class QTableView;

namespace window {

// A grid's columns sharing the room a larger grid gives: past its design
// width each column widens by an equal part of the growth, so that the
// columns fill the grid rather than leaving blank space beside them. At the
// design width they keep their widths; once the user resizes a column the
// columns stay as the user made them.
class SharedColumnWidths : public QObject {
    Q_OBJECT
public:
    // The grid at its design width, its columns at theirs.
    explicit SharedColumnWidths(QTableView& grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void share();

    QTableView& grid_;
    int designWidth_;
    std::vector<int> designColumns_;
    bool sharing_ = false;
    bool resizedByUser_ = false;
};

} // namespace window
