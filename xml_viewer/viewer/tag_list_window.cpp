#include "xml_viewer/viewer/tag_list_window.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "xml_viewer/viewer/tagscope_global.h"

namespace vh::xml {

namespace {
const QString kListFilter = QStringLiteral("Lists of XML tags (*.lst)|*.lst|All files (*.*)|*.*");
}

frmTagList::frmTagList(const QString &listFile, QWidget *parent) : QDialog(parent), TagListFile(listFile) {
  setObjectName(QStringLiteral("frmTagList"));
  auto *layout = new QVBoxLayout(this);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Attribute Name"), QStringLiteral("Attribute Value")});
  ListView1->setSortingEnabled(true);
  ListView1->sortByColumn(0, Qt::AscendingOrder);
  ListView1->installEventFilter(this);
  layout->addWidget(ListView1, 1);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto *frame = new QHBoxLayout(Frame1);
  txtNote = new QLineEdit(Frame1);
  txtNote->setObjectName(QStringLiteral("txtNote"));
  txtNote->installEventFilter(this);
  cmdAccept = new QPushButton(QStringLiteral("Acce&pt"), Frame1);
  cmdReject = new QPushButton(QStringLiteral("Re&ject"), Frame1);
  frame->addWidget(txtNote, 1);
  frame->addWidget(cmdAccept);
  frame->addWidget(cmdReject);
  Frame1->hide();
  layout->addWidget(Frame1);
  auto *buttons = new QGridLayout;
  auto button = [this, buttons](const char *name, const char *caption, int row, int col) {
    auto *b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    buttons->addWidget(b, row, col);
    return b;
  };
  cmdEdit1 = button("cmdEdit1", "&Tag", 0, 0);
  cmdEdit2 = button("cmdEdit2", "&Comment", 0, 1);
  cmdAdd = button("cmdAdd", "Add &item", 0, 2);
  cmdDuplicate = button("cmdDuplicate", "D&uplicate", 0, 3);
  cmdDelete = button("cmdDelete", "&Delete item", 0, 4);
  cmdCopy = button("cmdCopy", "&Copy to text", 1, 0);
  cmdSendMail = button("cmdSendMail", "S&end email", 1, 1);
  cmdLoad = button("cmdLoad", "&Load", 1, 2);
  cmdSave = button("cmdSave", "&Save to disk", 1, 3);
  cmdCancel = button("cmdCancel", "C&lose", 1, 4);
  // Sending the list by e-mail was never wired in the program.
  cmdSendMail->setEnabled(false);
  layout->addLayout(buttons);
  connect(cmdEdit1, &QPushButton::clicked, this, [this] { ShowEditFrame(1); });
  connect(cmdEdit2, &QPushButton::clicked, this, [this] { ShowEditFrame(2); });
  connect(cmdAdd, &QPushButton::clicked, this, &frmTagList::AddItem);
  connect(cmdDuplicate, &QPushButton::clicked, this, &frmTagList::Duplicate);
  connect(cmdDelete, &QPushButton::clicked, this, &frmTagList::DeleteItem);
  connect(cmdCopy, &QPushButton::clicked, this, &frmTagList::CopyToText);
  connect(cmdLoad, &QPushButton::clicked, this, &frmTagList::Load);
  connect(cmdSave, &QPushButton::clicked, this, [this] { SaveTagList(); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdAccept, &QPushButton::clicked, this, &frmTagList::Accept);
  connect(cmdReject, &QPushButton::clicked, this, &frmTagList::Reject);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { CopyToText(); });
  resize(twipsToPixels(9000), twipsToPixels(6000));
  LoadTagList();
  TagListChoice.clear();
}

void frmTagList::showModal(frmTagList &window) { runModal(window); }

void frmTagList::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The shares of the list's width, once the list has its size.
  const int width = ListView1->viewport()->width();
  ListView1->setColumnWidth(0, width * 13 / 32);
  ListView1->setColumnWidth(1, width * 8 / 16);
}

QList<TagEntry> frmTagList::entries() const {
  QList<TagEntry> list;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(i);
    list.append({item->text(0), item->text(1)});
  }
  return list;
}

QTreeWidgetItem *frmTagList::selectedRow() const {
  const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
  if (!selected.isEmpty()) return selected.first();
  return ListView1->currentItem();
}

void frmTagList::addRow(const QString &text, const QString &comment) {
  auto *item = new QTreeWidgetItem({text, comment});
  item->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(ListView1->topLevelItemCount() + 1)));
  ListView1->addTopLevelItem(item);
}

void frmTagList::LoadTagList() {
  ListView1->clear();
  // A pipe, a device, a file of another kind or one far too large for a list
  // is refused with its reason, never waited on or read whole, and left as it
  // is by a later save.
  ListReadRules rules;
  rules.notAList = QStringLiteral("The file holds NUL bytes: it is not a list of XML tags.");
  rules.limit = kLargestTagListBytes;
  rules.tooLarge = QStringLiteral("The file is too large for a list of XML tags.");
  QByteArray bytes;
  QString error;
  if (readListBytes(TagListFile, &bytes, &error, rules) != ListFileStatus::Ok) {
    QString text = QStringLiteral("Can't open file: ") + TagListFile;
    if (!error.isEmpty()) text += QStringLiteral("\r\n\r\n") + error;
    msgBox(text, mb::OkOnly);
    return;
  }
  const QList<TagEntry> read = readTagList(bytes);
  ListView1->setSortingEnabled(false);
  for (const TagEntry &e : read) addRow(e.text, e.comment);
  ListView1->setSortingEnabled(true);
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  ShowTagListCaption();
  TagListAltered = 0;
}

void frmTagList::ShowTagListCaption() {
  setWindowTitle(QStringLiteral("List of XML tags :  ") + TagListFile + QStringLiteral("  ( ") +
                 QString::number(ListView1->topLevelItemCount()) + QStringLiteral(" entries )"));
}

void frmTagList::ShowEditFrame(int mode) {
  QTreeWidgetItem *row = selectedRow();
  if (!row) return;
  TagListEditMode = mode;
  Frame1->setTitle(mode == 1 ? QStringLiteral("Text for Tag / End Tag") : QStringLiteral("Text for Comment"));
  Frame1->show();
  txtNote->setText(row->text(mode == 1 ? 0 : 1));
  txtNote->setFocus();
}

void frmTagList::Accept() {
  QTreeWidgetItem *row = selectedRow();
  if (!row || TagListEditMode == 0) return;
  const QString text = txtNote->text();
  const QString refusal = tagListRefusal(text);
  if (!refusal.isEmpty()) {
    // The text stays in the box for the user to mend.
    msgBox(refusal, mb::OkOnly | mb::Exclamation);
    return;
  }
  row->setText(TagListEditMode == 1 ? 0 : 1, text);
  TagListAltered = 1;
  if (TagListEditMode == 1) {
    ListView1->setCurrentItem(row);
    ShowEditFrame(2);
    return;
  }
  TagListEditMode = 0;
  Frame1->hide();
  ListView1->setFocus();
}

void frmTagList::Reject() {
  TagListEditMode = 0;
  Frame1->hide();
  ListView1->setFocus();
}

void frmTagList::AddItem() {
  addRow(QString(), QString());
  ShowTagListCaption();
  ListView1->clearSelection();
  // An empty text sorts first.
  QTreeWidgetItem *first = ListView1->topLevelItem(0);
  first->setText(0, kNewTagEntry);
  ListView1->setCurrentItem(first);
  ListView1->setFocus();
  TagListAltered = 1;
  ShowEditFrame(1);
}

void frmTagList::Duplicate() {
  ListView1->setSortingEnabled(false);
  QTreeWidgetItem *row = selectedRow();
  const QString text = row ? row->text(0) : QString(), comment = row ? row->text(1) : QString();
  addRow(text, comment);
  QTreeWidgetItem *added = ListView1->topLevelItem(ListView1->topLevelItemCount() - 1);
  ShowTagListCaption();
  ListView1->setSortingEnabled(true);
  ListView1->setCurrentItem(added);
  ListView1->setFocus();
}

void frmTagList::DeleteItem() {
  QTreeWidgetItem *row = selectedRow();
  if (!row) return;
  QApplication::beep();
  if (msgBox(QStringLiteral("Delete this item from list ? \r\n\r\n") + row->text(0) + QStringLiteral("\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  row->setText(0, QStringLiteral("---"));
  row->setText(1, QStringLiteral("---"));
}

void frmTagList::CopyToText() {
  QTreeWidgetItem *row = selectedRow();
  if (!row || row->text(0) == QLatin1String("---")) return;
  TagListChoice = tagPairChoice(row->text(0), &TagListCaretOffset);
  if (!mayClose()) {
    TagListChoice.clear();
    return;
  }
  closingAsked_ = true;
  accept();
}

void frmTagList::Load() {
  // Changes are not dropped unasked.
  if (!mayClose()) return;
  FileDialogRequest request;
  request.kind = FileDialogRequest::Open;
  request.title = QStringLiteral("Load XML tag list from disk");
  request.filters = dialogFilters(kListFilter);
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return;
  TagListFile = *chosen;
  LoadTagList();
}

bool frmTagList::SaveTagList() {
  const QList<TagEntry> list = entries();
  if (list.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("Data grid contains no entries !"), mb::OkOnly | mb::Exclamation);
    return false;
  }
  for (const TagEntry &e : list) {
    if (e.deleted()) continue;
    for (const QString &t : {e.text, e.comment}) {
      const QString refusal = tagListRefusal(t);
      if (!refusal.isEmpty()) {
        msgBox(refusal + QStringLiteral("\r\n\r\n") + t + QStringLiteral("\r\n\r\nThe list was not saved."),
               mb::OkOnly | mb::Exclamation);
        return false;
      }
    }
  }
  TagListSaveCancelled = 0;
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = QStringLiteral("Save XML tag list to disk");
  request.fileName = TagListFile;
  request.filters = dialogFilters(kListFilter);
  request.defaultSuffix = QStringLiteral("lst");
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) {
    TagListSaveCancelled = 1;
    return false;
  }
  // The XML file the main window shows is no list.
  if (refuseShownXmlFile(*chosen, QStringLiteral("The list"), this)) return false;
  if (!mayWriteThroughDanglingLink(*chosen, this)) return false;
  // Written whole in place of the old file, never deleted first: a failed
  // write leaves the old list as it was.  A file that could not be read as
  // a list is left as it is.
  QString error;
  if (!writeListFile(*chosen, tagListLines(list), &error)) {
    ReportFileError(*chosen, false, error);
    return false;
  }
  TagListFile = *chosen;
  ShowTagListCaption();
  TagListAltered = 0;
  return true;
}

bool frmTagList::mayClose() {
  if (TagListAltered != 1) return true;
  QApplication::beep();
  const int answer = msgBox(QStringLiteral("The list of addresses has been altered.\r\n\r\nSave list before exiting this level ? \r\n"),
                            mb::YesNoCancel | mb::Question);
  // A save cancelled or failed keeps the window and the list.
  if (answer == mb::Yes) return SaveTagList();
  return answer == mb::No;
}

void frmTagList::done(int result) {
  if (!closingAsked_ && !mayClose()) return;
  closingAsked_ = false;
  QDialog::done(result);
}

bool frmTagList::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  if (watched == txtNote) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Accept();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      Reject();
      return true;
    }
  } else if (watched == ListView1) {
    if (key->key() == Qt::Key_Insert) AddItem();
    else if (key->key() == Qt::Key_Delete) DeleteItem();
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) CopyToText();
    else if (key->key() == Qt::Key_Escape) reject();
    else if (key->key() == Qt::Key_S && key->modifiers() == Qt::ControlModifier) SaveTagList();
    else return QDialog::eventFilter(watched, event);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::xml
