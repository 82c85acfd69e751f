// The file interface's commands on the listed files: deleting to the
// trash, finding a name in the list, ticking, and splitting a composite.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeView>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/core/recycle_bin.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "corpus/file_interface/composite_files.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/frame/node_viewer.h"

namespace vh::corpus {

namespace {
constexpr int kConfirmDeleteLine = 179;
}  // namespace

void frmMyGetFile::buildEditMenu(QMenu *file) {
  mnuFileFindFile = new QAction(QStringLiteral("&Find file in list"), this);
  mnuFileFindFile->setShortcut(Qt::CTRL | Qt::Key_F);
  file->insertAction(file->actions().at(file->actions().indexOf(mnuExit) - 1), mnuFileFindFile);
  connect(mnuFileFindFile, &QAction::triggered, this, &frmMyGetFile::FindInFileWindow);

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  MenuEdit_MarkAll = edit->addAction(QStringLiteral("&Select all    ( Ctrl-A )"), this, &frmMyGetFile::SelectAll);
  edit->addAction(QStringLiteral("&Copy file(s)    ( Ctrl-C )"), this, [this] { CopyOrMoveMarkedFiles(1); });
  edit->addAction(QStringLiteral("Mo&ve file(s)    ( Ctrl-X )"), this, [this] { CopyOrMoveMarkedFiles(2); });
  MenuEdit_Delete = edit->addAction(QStringLiteral("&Delete file(s)    ( Delete )"), this, &frmMyGetFile::DeleteMarkedFiles);
  edit->addSeparator();
  edit->addAction(QStringLiteral("&Rename file"), QKeySequence(Qt::Key_F2), this, &frmMyGetFile::RenameSelectedFile);
  edit->addAction(QStringLiteral("D&uplicate file"), QKeySequence(Qt::CTRL | Qt::Key_Insert), this,
                  &frmMyGetFile::DuplicateSelectedFile);
  edit->addSeparator();
  mnuEdit_CombineFiles = edit->addAction(QStringLiteral("&Build composite file"), QKeySequence(Qt::Key_F11), this,
                                         &frmMyGetFile::BuildCompositeFile);
  mnuEdit_Deconstruct = edit->addAction(QStringLiteral("Deco&nstruct composite file"),
                                        QKeySequence(Qt::SHIFT | Qt::Key_F11), this,
                                        &frmMyGetFile::DeconstructCompositeFile);
  edit->addSeparator();
  MenuEdit_HTML_Convert = edit->addAction(QStringLiteral("Convert &HTML files"), QKeySequence(Qt::CTRL | Qt::Key_F12),
                                          this, &frmMyGetFile::ConvertFiles);
  edit->addSeparator();
  mnuView_RemoveChecking = edit->addAction(QStringLiteral("&Remove ticks in check boxes"), this,
                                           &frmMyGetFile::RemoveTicks);
  edit->addSeparator();
  edit->addAction(QStringLiteral("&Open file with ..."), QKeySequence(Qt::ALT | Qt::Key_Backspace), this,
                  &frmMyGetFile::OpenWith);
}

int frmMyGetFile::currentEntry() const {
  if (quickListShown()) return filList->currentRow();
  const QModelIndex i = ListView1->currentIndex();
  return i.isValid() ? i.row() : -1;
}

QStringList frmMyGetFile::markedNames() {
  if (!quickListShown()) {
    QItemSelection ticked;
    for (int r = 0; r < listModel->rowCount(); ++r)
      if (listModel->isChecked(r)) ticked.select(listModel->index(r, 0), listModel->index(r, 3));
    ListView1->selectionModel()->select(ticked, QItemSelectionModel::Select);
  }
  QStringList names;
  for (const QString &n : selectedNames())
    if (!n.trimmed().isEmpty()) names << n;
  return names;
}

void frmMyGetFile::DeleteMarkedFiles() {
  // Counted from 1 like every remembered entry, so the re-read list goes on
  // at the entry that followed the deleted one.
  if (currentEntry() >= 0) RememberedIndex = currentEntry() + 1;
  const QStringList names = markedNames();
  if (names.isEmpty()) {
    showNoItemsSelected();
    return;
  }
  const QString note = QStringLiteral(
      "\r\n\r\nNote: Deleted files can be retrieved from the Windows Recycle Bin as\r\nlong as they stem from a fixed "
      "drive, i.e. the hard disk of your computer.");
  int answer = mb::Yes;
  if (settings_.number(kConfirmDeleteLine) == 1) {
    const QString question = names.size() == 1
                                 ? QString(QStringLiteral("Delete this file ?\r\n\r\n") + names.first() + note)
                                 : QString(QStringLiteral("Delete [ ") + QString::number(names.size()) +
                                           QStringLiteral(" ] files ?") + note);
    answer = msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this);
  }
  if (answer != mb::Yes) {
    (quickListShown() ? static_cast<QWidget *>(filList) : ListView1)->setFocus();
    return;
  }
  QStringList stayed;
  for (const QString &name : names) {
    const QString path = QDir(listedFolder_).filePath(name);
    if (!QFileInfo(path).isFile()) continue;  // gone meanwhile
    if (!moveToRecycleBin(path)) stayed << name;
  }
  if (!stayed.isEmpty())
    msgBox(QStringLiteral("These files could not be moved to the trash:\r\n\r\n") +
               stayed.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  ListView1->clearSelection();
  filList->clearSelection();
  RefreshFileList();
}

void frmMyGetFile::FindInFileWindow() {
  frmFindStingInList::showModal(this, QStringLiteral("Find file in list"));
  const QString text = Host::current().value(QStringLiteral("ListSearchText")).toString();
  if (!text.isEmpty() && !quickListShown()) {
    QItemSelectionModel *selection = ListView1->selectionModel();
    for (int r = std::max(0, currentEntry()); r < listModel->rowCount(); ++r) {
      const QModelIndex index = listModel->index(r, 0);
      if (listModel->row(r).name.contains(text, Qt::CaseInsensitive)) {
        ListView1->setCurrentIndex(index);
        selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ListView1->scrollTo(index);
        return;
      }
      selection->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
  }
  msgBox(QStringLiteral("No find for this string: \"") + text + QStringLiteral("\""), mb::OkOnly | mb::Information,
         QString(), this);
}

void frmMyGetFile::SelectAll() {
  if (quickListShown()) {
    filList->selectAll();
    return;
  }
  for (int r = 0; r < listModel->rowCount(); ++r) listModel->setChecked(r, true);
}

void frmMyGetFile::RemoveTicks() {
  int count = 0;
  for (int r = 0; r < listModel->rowCount(); ++r) count += listModel->isChecked(r) ? 1 : 0;
  if (msgBox(QStringLiteral("Remove [ ") + QString::number(count) + QStringLiteral(" ] ticks from check boxes?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  for (int r = 0; r < listModel->rowCount(); ++r) listModel->setChecked(r, false);
}

void frmMyGetFile::DeconstructCompositeFile() {
  if (quickListShown()) {
    showFullDisplayOnly();
    return;
  }
  const int entry = currentEntry();
  if (entry < 0) {
    showNoItemsSelected();
    return;
  }
  const QString name = listModel->row(entry).name;
  if (msgBox(QStringLiteral("Deconstruct this composite file to its component files ?\r\n\r\n") + name +
                 QStringLiteral("\r\n"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int format = textControlFormatOfFile(name);
  QTextDocument composite;
  const QString compositePath = QDir(listedFolder_).filePath(name);
  // Bytes that are no text, or a rich text cut short, would split into
  // parts that nothing tells from the files that were joined.
  const bool binary = formatReadsOwnBytes(format) && fileTextKind(compositePath) == TextFileKind::Binary;
  IoResult loaded;
  if (!binary) loaded = loadTextDocument(compositePath, format, &composite);
  if (binary || (loaded.ok && !loaded.warning.isEmpty())) {
    loaded.ok = false;
    loaded.error = binary ? QStringLiteral("It is not a text file.") : loaded.warning;
  }
  QApplication::restoreOverrideCursor();
  if (!loaded.ok) {
    msgBox(QStringLiteral("Cannot load this file :\r\n\r\n") + name + QStringLiteral("\r\n\r\n") + loaded.error,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  CompositeSplitOptions options;
  options.namelessRefused = true;
  options.parent = this;
  options.source = compositePath;
  const CompositeSplit split = splitCompositeFile(composite, format, listedFolder_, options);
  const QString text = QStringLiteral("[ ") + QString::number(split.written) +
                       QStringLiteral(" ] files extracted from this composite file: \r\n\r\n") + name +
                       QStringLiteral("\r\n") + compositeSplitNotes(split);
  msgBox(text, mb::OkOnly | mb::Information, QString(), this);
  RefreshFileList();
}

}  // namespace vh::corpus
