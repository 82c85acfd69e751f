#include "file_manager/two_drive/batch_execute.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/interrupt_notice.h"
#include "file_manager/core/notify_window.h"

namespace vh::shelver {

namespace {
const QString kBatchListRole = QStringLiteral("BatchExecute.ListFile");
const QString kBatchDeleted = QStringLiteral("---");
const QString kBatchPattern = QStringLiteral("*.lst;*.bks");
}  // namespace

QStringList batchListLines(const QStringList &commands, const QString &listPath) {
  QStringList lines{QStringLiteral(";"), QStringLiteral("; VH_Shelver batch execute list: one command line after each \";\" line"),
                    QStringLiteral(";")};
  for (const QString &c : commands) {
    if (c.isEmpty() || c == kBatchDeleted) continue;
    lines << QStringLiteral(";") << c;
  }
  lines << QStringLiteral(";") << QStringLiteral("; End of File ") + QDir::toNativeSeparators(listPath) << QStringLiteral(";");
  return lines;
}

QStringList parseBatchExecuteList(const QByteArray &bytes) {
  ListFileOptions o;
  o.skipComments = true;
  o.dropEmptyLines = true;
  return splitListLines(bytes, o);
}

QString batchCommandProblem(const QString &command) {
  if (command.startsWith(QLatin1Char(';')))
    return QStringLiteral("A command cannot begin with \";\": the list would read it back as a comment.");
  if (command.contains(QLatin1Char('\r')) || command.contains(QLatin1Char('\n')))
    return QStringLiteral("A command cannot hold a line break.");
  return QString();
}

QString batchListPath() {
  QString set = Host::current().setting(kBatchListRole, QString()).toString().trimmed();
  if (set.isEmpty()) set = QStringLiteral("BAT_EXEC.LST");
  return QDir::isAbsolutePath(set) ? set : QDir(programFolder()).filePath(set);
}

frmBatchExecute::frmBatchExecute(PickFile pickFile, QWidget *parent) : QDialog(parent), pickFile_(std::move(pickFile)) {
  setObjectName(QStringLiteral("frmBatchExecute"));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Command to execute")});
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->header()->setSectionsClickable(true);
  QFont font(Host::current().setting(QStringLiteral("InputLineFontName"), ListView1->font().family()).toString());
  const int size = Host::current().setting(QStringLiteral("InputLineFontSize"), 0).toInt();
  if (size > 0) font.setPointSize(size);
  font.setBold(false);
  ListView1->setFont(font);

  auto button = [this](const char *name, const char *caption) {
    auto *b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  cmdGetFromDisk = button("cmdGetFromDisk", "&Get list from disk");
  cmdCommand = button("cmdCommand", "Enter &command");
  cmdAdd = button("cmdAdd", "Add &item");
  cmdDelete = button("cmdDelete", "&Delete item");
  cmdSelectAll = button("cmdSelectAll", "Select &all");
  cmdExecute = button("cmdExecute", "E&xecute commands");
  cmdSave = button("cmdSave", "Sa&ve list to disk");
  cmdCancel = button("cmdCancel", "Ca&ncel");

  Frame2 = new QGroupBox(QStringLiteral("Enter command to execute"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  txtNote = new QLineEdit(Frame2);
  txtNote->setObjectName(QStringLiteral("txtNote"));
  cmdAccept = new QPushButton(QStringLiteral("Acce&pt"), Frame2);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdReject = new QPushButton(QStringLiteral("&Reject"), Frame2);
  cmdReject->setObjectName(QStringLiteral("cmdReject"));
  auto *edit = new QHBoxLayout(Frame2);
  edit->addWidget(txtNote, 1);
  edit->addWidget(cmdAccept);
  edit->addWidget(cmdReject);
  Frame2->hide();

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Label3 = new QLabel(Frame1);
  Label3->setObjectName(QStringLiteral("Label3"));
  cmdCancelCopy = new QPushButton(QStringLiteral("&Cancel"), Frame1);
  cmdCancelCopy->setObjectName(QStringLiteral("cmdCancelCopy"));
  auto *progress = new QGridLayout(Frame1);
  progress->addWidget(new QLabel(QStringLiteral("Current command"), Frame1), 0, 0);
  progress->addWidget(Label3, 1, 0);
  progress->addWidget(cmdCancelCopy, 0, 1, 2, 1);
  Frame1->hide();

  auto *buttons = new QGridLayout;
  QPushButton *order[] = {cmdGetFromDisk, cmdCommand, cmdAdd, cmdDelete, cmdSelectAll, cmdExecute, cmdSave, cmdCancel};
  for (int i = 0; i < 8; ++i) buttons->addWidget(order[i], i / 4, i % 4);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(ListView1, 1);
  layout->addWidget(Frame2);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);

  connect(cmdGetFromDisk, &QPushButton::clicked, this, [this] { GetListFromDisk(); });
  connect(cmdCommand, &QPushButton::clicked, this, [this] { EnterCommand(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { AcceptCommand(); });
  connect(cmdReject, &QPushButton::clicked, this, [this] { Frame2->hide(); });
  connect(txtNote, &QLineEdit::returnPressed, this, [this] { AcceptCommand(); });
  connect(cmdAdd, &QPushButton::clicked, this, [this] { AddItem(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteItems(); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { SelectAll(); });
  connect(cmdExecute, &QPushButton::clicked, this, [this] { ExecuteCommands(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] {
    modified_ = true;
    WriteList();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CancelWindow(); });
  connect(cmdCancelCopy, &QPushButton::clicked, this, [this] {
    StopRun();
    closeAfterRun_ = true;
  });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (ListView1->topLevelItemCount() < 2) return;
    ListView1->sortItems(column, Qt::AscendingOrder);
  });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { EnterCommand(); });

  resize(820, 480);
  listPath_ = batchListPath();
  ReadList(listPath_);
  SetCaption();
}

void frmBatchExecute::showModal(PickFile pickFile, QWidget *parent) {
  frmBatchExecute window(std::move(pickFile), parent);
  runModal(window);
}

QStringList frmBatchExecute::commands() const {
  QStringList list;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) list << ListView1->topLevelItem(i)->text(0);
  return list;
}

void frmBatchExecute::SetCaption() {
  setWindowTitle(QStringLiteral("Batch execute list :  ") + QDir::toNativeSeparators(listPath_) + QStringLiteral("  ( ") +
                 QString::number(ListView1->topLevelItemCount()) + QStringLiteral(" entries )"));
}

void frmBatchExecute::addEntry(const QString &text) {
  auto *item = new QTreeWidgetItem(ListView1, QStringList{text});
  item->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(ListView1->topLevelItemCount())));
}

void frmBatchExecute::GetListFromDisk() {
  if (running_ || !pickFile_) return;
  const QString picked = pickFile_(QStringLiteral("Get batch execute list from disk"), kBatchPattern, listPath_, false);
  if (picked.isEmpty()) return;
  // The path changes only with a list that was read: a save afterwards
  // must not write the old entries under the newly chosen name.
  if (ReadList(picked)) {
    listPath_ = picked;
    Host::current().setSetting(kBatchListRole, picked);
    SetCaption();
  }
}

bool frmBatchExecute::ReadList(const QString &path) {
  QByteArray bytes;
  QString error;
  ListReadRules rules{QStringLiteral("The file is not a list of command lines.")};
  rules.tooLarge = QStringLiteral("The file is too large to be a list of command lines.");
  // A list an editor saved as UTF-16 is read by its characters; a file that
  // is there but no list is named with its reason (and left as it is by
  // every later save), never taken for a missing one.
  const ListFileStatus status = readListBytes(path, &bytes, &error, rules);
  if (status == ListFileStatus::Missing) {
    ShowCannotLocate(path);
    return false;
  }
  if (status != ListFileStatus::Ok) {
    msgBox(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  ListView1->clear();
  for (const QString &line : parseBatchExecuteList(bytes)) addEntry(line);
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  SetCaption();
  return true;
}

bool frmBatchExecute::WriteList() {
  if (ListView1->topLevelItemCount() == 0) {
    QApplication::beep();
    msgBox(QStringLiteral("Data grid contains no entries !"), mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (!pickFile_) return false;
  const QString picked = pickFile_(QStringLiteral("Save batch execute list to disk"), kBatchPattern, listPath_, true);
  if (picked.isEmpty()) return false;
  QString error;
  if (!writeListFile(picked, batchListLines(commands(), picked), &error)) {
    ReportFailedSave(picked, error);
    return false;
  }
  listPath_ = picked;
  Host::current().setSetting(kBatchListRole, picked);
  modified_ = false;
  SetCaption();
  return true;
}

void frmBatchExecute::EnterCommand() {
  if (running_) return;
  if (ListView1->topLevelItemCount() == 0) return AddItem();
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  txtNote->setText(item->text(0) == kBatchDeleted ? QString() : item->text(0));
  Frame2->show();
  txtNote->setFocus();
}

void frmBatchExecute::AcceptCommand() {
  QTreeWidgetItem *item = ListView1->currentItem();
  const QString text = txtNote->text();
  if (!text.isEmpty() && item) {
    const QString problem = batchCommandProblem(text);
    if (!problem.isEmpty()) {
      msgBox(problem + QStringLiteral("\r\n\r\n") + text, mb::OkOnly | mb::Exclamation);
      txtNote->setFocus();
      return;
    }
    item->setText(0, text);
    modified_ = true;
  }
  Frame2->hide();
  ListView1->setFocus();
}

void frmBatchExecute::AddItem() {
  if (running_) return;
  addEntry(QString());
  // The new entry stays the one in hand, so "Acce&pt" fills it and never
  // the first command.
  QTreeWidgetItem *added = ListView1->topLevelItem(ListView1->topLevelItemCount() - 1);
  ListView1->clearSelection();
  ListView1->setCurrentItem(added);
  added->setSelected(true);
  SetCaption();
  ListView1->setFocus();
}

void frmBatchExecute::DeleteItems() {
  if (running_ || ListView1->topLevelItemCount() == 0) return;
  const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
  if (selected.isEmpty()) return WarnNoItemsSelected();
  if (msgBox(QStringLiteral("Delete ") + QString::number(selected.size()) + QStringLiteral(" items from list ? "),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  for (QTreeWidgetItem *item : selected) item->setText(0, kBatchDeleted);
}

void frmBatchExecute::SelectAll() {
  ListView1->selectAll();
  ListView1->setFocus();
}

void frmBatchExecute::StopRun() {
  if (running_) stop_ = true;
}

void frmBatchExecute::ExecuteCommands() {
  if (running_ || ListView1->topLevelItemCount() == 0) return;
  const int n = int(ListView1->selectedItems().size());
  QApplication::beep();
  if (msgBox(QStringLiteral("Execute ") + QString::number(n) + QStringLiteral(" commands now ? "),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  running_ = true;
  stop_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Frame1->show();
  cmdCancelCopy->setFocus();
  QApplication::processEvents();
  QStringList failed;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    if (stop_) {
      QApplication::restoreOverrideCursor();
      frmInterrupt::showNotice(this, kShelverCancelNotice);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      break;
    }
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    const QString command = item->text(0);
    if (!item->isSelected() || command.isEmpty() || command == kBatchDeleted) continue;
    QApplication::processEvents();
    Label3->setText(command);
    QString reason;
    if (!startProgramIn(ProgramStart{QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}, QString()}, &reason))
      failed << command + QStringLiteral("  (") + reason + QLatin1Char(')');
    QApplication::processEvents();
  }
  QApplication::restoreOverrideCursor();
  Frame1->hide();
  running_ = false;
  if (!failed.isEmpty())
    msgBox(QStringLiteral("These commands could not be started:\r\n\r\n") + failed.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
  if (closeAfterRun_) close();
}

void frmBatchExecute::CancelWindow() {
  if (running_) return;
  if (modified_) {
    QApplication::beep();
    // A list that was to be saved and was not stays open with its edits.
    if (msgBox(QStringLiteral("Save list before exiting this level ? "), mb::YesNo | mb::Question) == mb::Yes &&
        !WriteList() && ListView1->topLevelItemCount() > 0)
      return;
  }
  written_ = true;
  close();
}

void frmBatchExecute::closeEvent(QCloseEvent *event) {
  if (running_) {
    // The run ends first and closes the window after it.
    StopRun();
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  if (modified_ && !written_ && !WriteList() && ListView1->topLevelItemCount() > 0) {
    event->ignore();
    return;
  }
  written_ = true;
  QDialog::closeEvent(event);
}

void frmBatchExecute::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    if (running_)
      StopRun();
    else if (Frame2->isVisible())
      Frame2->hide();
    else
      close();
    event->accept();
    return;
  }
  if (running_ && focusWidget() == cmdCancelCopy) {
    StopRun();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vh::shelver
