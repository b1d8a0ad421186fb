#include "componentlist.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace zorvek {

namespace {

constexpr int kPadding = 4;

int Gap(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("  "));
}

} // namespace

QListWidgetItem* ComponentRow(int index, const QString& name, const QString& formula, const QString& cas) {
    auto* item =
        new QListWidgetItem(name + QString::fromUtf8("  —  ") + formula + QString::fromUtf8("  —  ") + cas);
    item->setData(ComponentIndexRole, index);
    item->setData(NameRole, name);
    item->setData(FormulaRole, formula);
    item->setData(CasRole, cas);
    item->setToolTip(item->text());
    return item;
}

void ComponentListDelegate::FitColumns(const QListWidget& list) {
    const QFontMetrics metrics(list.font());
    int widths[3] = {0, 0, 0};
    for (QString& w : widest_) w.clear();
    for (int row = 0; row < list.count(); ++row) {
        for (int column = 0; column < 3; ++column) {
            const QString text = list.item(row)->data(NameRole + column).toString();
            const int width = metrics.horizontalAdvance(text);
            if (width > widths[column]) {
                widths[column] = width;
                widest_[column] = text;
            }
        }
    }
}

std::array<QRect, 3> ComponentListDelegate::Columns(const QRect& row, const QFontMetrics& metrics) const {
    const QRect r = row.adjusted(kPadding, 0, -kPadding, 0);
    const int gap = Gap(metrics);
    // A pixel or two of slack: eliding measures in fractions where horizontalAdvance rounds.
    int width[3];
    for (int column = 0; column < 3; ++column) width[column] = metrics.horizontalAdvance(widest_[column]) + 2;
    // Left-aligned columns after the widest name when they fit; otherwise the CAS number stays whole at
    // the right, the formula before it, and the name takes what is left.
    const int cas = std::min(width[2], r.width());
    const int formula = std::clamp(r.width() - cas - 2 * gap - 4 * metrics.averageCharWidth(), 0, width[1]);
    const int name = std::clamp(r.width() - cas - formula - 2 * gap, 0, width[0]);
    const QRect nameRect(r.left(), r.top(), name, r.height());
    const QRect formulaRect(nameRect.right() + 1 + gap, r.top(), formula, r.height());
    return {nameRect, formulaRect, QRect(formulaRect.right() + 1 + gap, r.top(), cas, r.height())};
}

void ComponentListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    o.text.clear(); // the background, the selection and the focus frame, without the joined text
    const QWidget* widget = o.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);

    const QFontMetrics& metrics = o.fontMetrics;
    const auto [nameRect, formulaRect, casRect] = Columns(o.rect, metrics);
    const bool selected = o.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(o.palette.color(o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                    selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(o.font);
    const auto draw = [&](const QRect& rect, int role) {
        const QString text = metrics.elidedText(index.data(role).toString(), Qt::ElideRight, rect.width());
        painter->drawText(rect, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), text);
    };
    draw(nameRect, NameRole);
    draw(formulaRect, FormulaRole);
    draw(casRect, CasRole);
    painter->restore();
}

ComponentListDelegate* SetUpComponentList(QListWidget* list) {
    auto* delegate = new ComponentListDelegate(list);
    list->setItemDelegate(delegate);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    return delegate;
}

EmptyListNote::EmptyListNote(QListWidget* list) : QLabel(list->viewport()), list_(list) {
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Disabled, QPalette::Text));
    setPalette(p);
    list->viewport()->installEventFilter(this);
    hide();
}

void EmptyListNote::Show(const QString& richText) {
    setText(richText);
    setVisible(!richText.isEmpty() && list_->count() == 0);
    Place();
}

bool EmptyListNote::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::Resize) Place();
    return QLabel::eventFilter(watched, event);
}

void EmptyListNote::Place() {
    setGeometry(list_->viewport()->rect().adjusted(kPadding, kPadding, -kPadding, -kPadding));
}

} // namespace zorvek
