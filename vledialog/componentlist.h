// The pickers' lists of the components dialog: each row shows the name, the formula and the CAS number
// in three columns that fit the list's width (a long name is shortened with "...", never the CAS number,
// so the list never scrolls sideways), and an empty list says why over its blank area.
#pragma once
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QStyledItemDelegate>
#include <array>

namespace zorvek {

// Item data of a row besides its display text (the three parts joined, for tests and tooltips).
enum ComponentRole { ComponentIndexRole = Qt::UserRole, NameRole, FormulaRole, CasRole };

class ComponentListDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The columns' widths follow the widest name, formula and CAS number of the rows listed.
    void FitColumns(const QListWidget& list);
    // Where a row's name, formula and CAS number go in a row of the list.
    std::array<QRect, 3> Columns(const QRect& row, const QFontMetrics& metrics) const;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    QString widest_[3]; // the widest name, formula and CAS number, measured again with the painter's font
};

// A row of the list for one component.
QListWidgetItem* ComponentRow(int index, const QString& name, const QString& formula, const QString& cas);

// Sets the delegate on the list and turns its sideways scroll bar off; returns the delegate.
ComponentListDelegate* SetUpComponentList(QListWidget* list);

// The note over an empty list: rich text (links allowed) centred on the list's visible area, shown only
// while the list is empty and the text is not.
class EmptyListNote : public QLabel {
    Q_OBJECT

  public:
    explicit EmptyListNote(QListWidget* list);
    void Show(const QString& richText);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place();
    QListWidget* list_;
};

} // namespace zorvek
