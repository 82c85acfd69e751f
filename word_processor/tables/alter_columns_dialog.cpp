#include "word_processor/tables/alter_columns_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/documents/rtf_tables.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/table_reference.h"
#include "word_processor/tables/table_settings.h"

namespace vh::scribe {

namespace {

// Rich text as the control gives a selection, without the paragraph end
// that closes its last paragraph: inserted into a cell, it ends where the
// cell's own paragraph ends and nothing has to be taken away afterwards.
QByteArray withoutClosingParagraph(QByteArray rtf) {
  qsizetype end = rtf.lastIndexOf('}');
  if (end < 0) return rtf;
  qsizetype at = end;
  while (at > 0 && (rtf[at - 1] == '\r' || rtf[at - 1] == '\n' || rtf[at - 1] == ' ')) --at;
  if (at >= 4 && rtf.mid(at - 4, 4) == "\\par" && !(at >= 5 && rtf[at - 5] == '\\')) rtf.remove(at - 4, 4);
  return rtf;
}

}  // namespace

frmAlterColumns::frmAlterColumns(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAlterColumns"));
  setWindowTitle(QStringLiteral("NB: You can only alter columns if each cell consists of just one line"));
  auto *layout = new QHBoxLayout(this);
  auto *left = new QVBoxLayout;
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setColumnCount(1);
  ListView1->setHeaderLabels({QStringLiteral("Column title")});
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  showItemGridLines(ListView1, item_lines::Below, QColor(0xd0, 0xd0, 0xd0));
  ListView1->installEventFilter(this);
  left->addWidget(ListView1);
  auto *count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("Rows"), this));
  lblRowTotal = objectNamed(new QLabel(this), "lblRowTotal");
  count->addWidget(lblRowTotal);
  Image2 = objectNamed(new QToolButton(this), "Image2");
  Image2->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  Image1 = objectNamed(new QToolButton(this), "Image1");
  Image1->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  count->addWidget(Image2);
  count->addWidget(Image1);
  left->addLayout(count);
  auto button = [this](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdAdd = button("cmdAdd", QStringLiteral("&Add row"));
  cmdDelete = button("cmdDelete", QStringLiteral("&Delete row"));
  cmdMakeTable = button("cmdMakeTable", QStringLiteral("&Make table"));
  cmdClipTable = button("cmdClipTable", QStringLiteral("Clip ta&ble"));
  cmdClose = button("cmdClose", QStringLiteral("&Close"));
  for (QPushButton *b : {cmdAdd, cmdDelete, cmdMakeTable, cmdClipTable, cmdClose}) left->addWidget(b);
  auto *zoom = new QHBoxLayout;
  optZoom60 = objectNamed(new QRadioButton(QStringLiteral("60%"), this), "optZoom60");
  optZoom80 = objectNamed(new QRadioButton(QStringLiteral("80%"), this), "optZoom80");
  optZoom100 = objectNamed(new QRadioButton(QStringLiteral("100%"), this), "optZoom100");
  for (QRadioButton *o : {optZoom60, optZoom80, optZoom100}) zoom->addWidget(o);
  left->addLayout(zoom);
  layout->addLayout(left);
  TXTextControl1 = objectNamed(new TextControl(this), "TXTextControl1");
  TXTextControl1->setMinimumSize(420, 300);
  layout->addWidget(TXTextControl1, 1);

  connect(cmdAdd, &QPushButton::clicked, this, [this] { AddRow(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteRow(); });
  connect(Image1, &QToolButton::clicked, this, [this] { MoveEntry(1); });
  connect(Image2, &QToolButton::clicked, this, [this] { MoveEntry(-1); });
  connect(cmdMakeTable, &QPushButton::clicked, this, [this] { MakeTable(); });
  connect(cmdClipTable, &QPushButton::clicked, this, [this] { ClipTable(); });
  connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
  connect(optZoom60, &QRadioButton::toggled, this, [this](bool on) { if (on) TXTextControl1->setZoomFactor(60); });
  connect(optZoom80, &QRadioButton::toggled, this, [this](bool on) { if (on) TXTextControl1->setZoomFactor(80); });
  connect(optZoom100, &QRadioButton::toggled, this, [this](bool on) { if (on) TXTextControl1->setZoomFactor(100); });

  TXTextControl1->setZoomFactor(100);
  optZoom100->setChecked(true);
  ListColumns();
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
}

void frmAlterColumns::showModal(QWidget *parent) {
  frmAlterColumns window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

QStringList frmAlterColumns::entries() const {
  QStringList out;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) out << ListView1->topLevelItem(i)->text(0);
  return out;
}

void frmAlterColumns::showCount() { lblRowTotal->setText(QString::number(ListView1->topLevelItemCount())); }

void frmAlterColumns::ListColumns() {
  ListView1->clear();
  TextControl *source = currentTable().control;
  const int table = currentTable().table;
  if (source && table >= 0) {
    const int columns = source->tableColumns(table);
    for (int n = 1; n <= columns; ++n)
      new QTreeWidgetItem(ListView1, {QString::number(n) + QStringLiteral(": ") + source->tableCellText(table, 1, n)});
  }
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  showCount();
}

void frmAlterColumns::AddRow() {
  auto *item = new QTreeWidgetItem(ListView1, {kNewColumnEntry});
  ListView1->setCurrentItem(item);
  ListView1->setFocus();
  showCount();
}

void frmAlterColumns::DeleteRow() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  if (msgBox(QStringLiteral("Delete current row from list ? "), mb::YesNo | mb::DefaultButton2 | mb::Question) != mb::Yes)
    return;
  const int index = ListView1->indexOfTopLevelItem(item);
  delete ListView1->takeTopLevelItem(index);
  const int count = ListView1->topLevelItemCount();
  if (count > 0) ListView1->setCurrentItem(ListView1->topLevelItem(std::min(index, count - 1)));
  showCount();
}

void frmAlterColumns::MoveEntry(int step) {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  const int index = ListView1->indexOfTopLevelItem(item), other = index + step;
  if (other < 0 || other >= ListView1->topLevelItemCount()) return;
  QTreeWidgetItem *neighbour = ListView1->topLevelItem(other);
  const QString text = item->text(0);
  item->setText(0, neighbour->text(0));
  neighbour->setText(0, text);
  ListView1->setCurrentItem(neighbour);
}

bool frmAlterColumns::MakeTable() {
  if (msgBox(QStringLiteral("Make altered table + contents ?\r\n"), mb::YesNo | mb::Question) != mb::Yes) return false;
  TextControl *source = currentTable().control;
  const int sourceTable = currentTable().table;
  const QStringList list = entries();
  const int columns = int(list.size());
  const int rows = source ? source->tableRows(sourceTable) : 0;
  // Said, as the table dialog says it: a list emptied or grown past what a
  // table holds would otherwise make nothing without a word.
  const auto refuse = [&] {
    msgBox(QStringLiteral("A table of %1 rows and %2 columns cannot be made.").arg(rows).arg(columns),
           mb::OkOnly | mb::Exclamation);
    return false;
  };
  if (columns < 1 || rows < 1 || columns > rtf::kMaxTableColumns) return refuse();
  TextControl *own = TXTextControl1;
  // A second run goes after the tables made before, not into one of them.
  if (own->tableAtInputPos() != 0 || own->tableFromSelection() != 0) {
    own->setSelStart(own->textLength());
    own->setSelText(QStringLiteral("\r\n"));
  }
  const int id = own->tableInsert(rows, columns, -1);
  if (id <= 0) return refuse();
  {
    TableUpdateRun run(own);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) {
        own->setTableCellAttribute(id, r, c, rtf::CellWidth, 2400);
        own->setTableCellAttribute(id, r, c, rtf::CellBorder, 1);
      }
    for (int j = 1; j <= columns; ++j)
      if (list[j - 1].startsWith(QStringLiteral(" *")))
        for (int r = 1; r <= rows; ++r) own->setTableCellAttribute(id, r, j, rtf::CellWidth, 1200);
  }
  // The copies are made out of sight.
  own->setUpdatesEnabled(false);
  const int sourceCaret = source->selStart(), sourceLength = source->selLength();
  for (int j = 1; j <= columns; ++j) {
    const QString &entry = list[j - 1];
    if (entry.startsWith(QStringLiteral(" *"))) continue;  // a new column stays empty
    const int s = entry.section(QLatin1Char(':'), 0, 0).trimmed().toInt();
    for (int i = 1; i <= rows; ++i) {
      const int start = source->tableCellStart(sourceTable, i, s);
      if (start <= 0) continue;  // no such cell: nothing to copy
      const int length = int(source->tableCellText(sourceTable, i, s).size());
      // An empty cell copies nothing (the rich text of no selection would
      // be the whole text).
      if (length == 0) continue;
      source->setSelStart(start - 1);
      source->setSelLength(length);
      const QByteArray rich = withoutClosingParagraph(source->rtfSelText());
      own->setSelStart(own->tableCellStart(id, i, j) - 1);
      own->setRtfSelText(rich);
    }
  }
  source->setSelStart(sourceCaret);
  source->setSelLength(sourceLength);
  own->setUpdatesEnabled(true);
  own->setSelStart(own->tableCellStart(id, 1, 1) - 1);
  return true;
}

void frmAlterColumns::ClipTable() {
  if (TXTextControl1->text().isEmpty()) {
    msgBox(QStringLiteral("No table in text box"), mb::OkOnly | mb::Exclamation);
    return;
  }
  TXTextControl1->selectAll();
  auto *data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), TXTextControl1->rtfSelText());
  data->setText(TXTextControl1->selText());
  QClipboard *clipboard = QApplication::clipboard();
  clipboard->clear();
  clipboard->setMimeData(data);
  ShowClipboardContents();
}

bool frmAlterColumns::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Insert) {
      AddRow();
      return true;
    }
    if (key->key() == Qt::Key_Delete) {
      DeleteRow();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::scribe
