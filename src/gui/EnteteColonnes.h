#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;
class QTableView;

namespace gui {

// Headings drawn above a table view that shows none of its own: one label per heading, kept over its column
// as the columns are resized and the view scrolls sideways. A heading wider than its column is cut with an
// ellipsis and shows whole in its tooltip.
class EnteteColonnes : public QWidget {
public:
    // `colonnes[k]` is the column under `textes[k]`.
    EnteteColonnes(QTableView& vue, const QStringList& textes, const std::vector<int>& colonnes,
                   QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void place();

    QTableView& vue_;
    std::vector<QLabel*> etiquettes_;
    std::vector<int> colonnes_;
    QStringList textes_;
};

} // namespace gui
