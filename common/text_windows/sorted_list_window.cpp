#include "common/text_windows/sorted_list_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/message_box.h"

namespace vh {

QStringList sortedSelectionLines(const QString &selection) {
  QStringList rows;
  for (QString line : selection.split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // A paragraph end inside the selection is a lone CR in the text box.
    for (const QString &part : line.split(QLatin1Char('\r')))
      if (!part.trimmed().isEmpty()) rows << part;
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  return rows;
}

frmSortInput::frmSortInput(const QStringList &rows, std::function<void(const QString &)> copyBack, QWidget *parent)
    : QDialog(parent), copyBack_(std::move(copyBack)) {
  setObjectName(QStringLiteral("frmSortInput"));
  setWindowTitle(QStringLiteral("Sorted list"));
  auto *layout = new QGridLayout(this);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("Text")});
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (const QString &r : rows) ListView1->addTopLevelItem(new QTreeWidgetItem({r}));
  // A tree list's header takes no clicks unless told to.
  ListView1->header()->setSectionsClickable(true);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this] { ListView1_ColumnClick(); });
  layout->addWidget(ListView1, 0, 0, 1, 5);
  const auto button = [&](const char *name, const QString &caption, void (frmSortInput::*slot)(), int col) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
    layout->addWidget(b, 1, col);
    return b;
  };
  cmdMarkAll = button("cmdMarkAll", QStringLiteral("&Mark all"), &frmSortInput::cmdMarkAll_Click, 0);
  cmdCopyToClipboard =
      button("cmdCopyToClipboard", QStringLiteral("&To clipboard"), &frmSortInput::cmdCopyToClipboard_Click, 1);
  cmdAddNumbering = button("cmdAddNumbering", QStringLiteral("&Numbering"), &frmSortInput::cmdAddNumbering_Click, 2);
  cmdCopyBack = button("cmdCopyBack", QStringLiteral("&Copy back"), &frmSortInput::cmdCopyBack_Click, 3);
  cmdCopyBack->setVisible(bool(copyBack_));
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(cmdExit, 1, 4);
  lblLines = new QLabel(QStringLiteral("No. of lines"), this);
  lblHowMany = new QLabel(this);
  lblHowMany->setObjectName(QStringLiteral("lblHowMany"));
  layout->addWidget(lblLines, 2, 0);
  layout->addWidget(lblHowMany, 2, 1);
  lblLines->hide();
  lblHowMany->hide();
  resize(640, 480);
}

QStringList frmSortInput::rows() const {
  QStringList l;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) l << ListView1->topLevelItem(i)->text(0);
  return l;
}

void frmSortInput::showLineCount(qsizetype count) {
  lblHowMany->setText(QStringLiteral(" ") + QString::number(count));
  lblLines->show();
  lblHowMany->show();
}

void frmSortInput::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (markAllOnShow) {
    cmdMarkAll_Click();
  } else if (ListView1->topLevelItemCount() > 0) {
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
    ListView1->scrollToItem(ListView1->topLevelItem(0));
    ListView1->setFocus();
  }
}

void frmSortInput::cmdMarkAll_Click() {
  ListView1->selectAll();
  ListView1->setFocus();
}

QString frmSortInput::selectedText() const {
  QString text;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->isSelected()) text += ListView1->topLevelItem(i)->text(0) + QStringLiteral("\r\n");
  return text;
}

void frmSortInput::cmdCopyToClipboard_Click() {
  const QString text = selectedText();
  if (!text.isEmpty() || clipboardEvenWhenEmpty) {
    QApplication::clipboard()->setText(text);
    if (showClipboard) showClipboard();
    else TellPasteFromClipboard();
  }
  accept();
}

void frmSortInput::cmdAddNumbering_Click() {
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    item->setText(0, QStringLiteral("%1)  ").arg(i + 1) + item->text(0));
  }
}

void frmSortInput::cmdCopyBack_Click() {
  const QString text = selectedText();
  if (text.isEmpty() && warnWhenNoneSelected) {
    msgBox(QStringLiteral("No items selected!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (text.isEmpty() || !copyBack_) return;
  copyBack_(text);
  accept();
}

void sortTreeRowsNoCase(QTreeWidget &list, int column, bool descending) {
  QList<QTreeWidgetItem *> rows;
  while (list.topLevelItemCount() > 0) rows.append(list.takeTopLevelItem(0));
  QList<QTreeWidgetItem *> sorted;
  sorted.reserve(rows.size());
  for (qsizetype i : listTextOrder(rows.size(), [&rows, column](qsizetype i) { return rows[i]->text(column); }, descending))
    sorted.append(rows[i]);
  list.addTopLevelItems(sorted);
}

void frmSortInput::ListView1_ColumnClick() {
  if (ListView1->topLevelItemCount() < 2) return;
  descending_ = !descending_;
  if (headerSortNoCase) sortTreeRowsNoCase(*ListView1, 0, descending_);
  else ListView1->sortItems(0, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
  ListView1->setCurrentItem(ListView1->topLevelItem(0));
}

}  // namespace vh

#include "moc_sorted_list_window.cpp"
