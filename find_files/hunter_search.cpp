// frmHunter: the search, the fragment box and its history, the folder tree
// and the "All files" list.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMutex>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <thread>

#include "common/core/folder_walk.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/folder_tree.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "find_files/found_files_model.h"
#include "find_files/fragment_history.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_routines.h"
#include "find_files/search_aid_windows.h"
#include "find_files/search_notices.h"

namespace vh::hunter {

namespace {

// The current-folder line and its label while a walk runs.
const QColor kWalkingBack(239, 253, 244);
constexpr int kFolderShownMs = 100;

void paintBack(QWidget *w, const QColor &c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

// --- Starting and stopping ---

void frmHunter::cmdHunter_Click() {
  if (search_) return;
  const QString startFolder = dirList_;
  const QString fragment = txtSearchSpec->currentText();
  const QString templates = txtFilePattern->currentText();
  if (!listSearchMode_) {
    if (found_->rowCount() > 0) {
      const int answer = msgBox(clearListQuestionText(found_->rowCount()), mb::YesNoCancel | mb::Question,
                                QString::fromLatin1(kConfirmTitle), this);
      if (answer == mb::Cancel) return;
      if (answer == mb::Yes) found_->clear();
    }
    addToHistory(fragment);
  }

  FileSearchRequest request;
  request.startFolder = startFolder;
  request.templates = templates;
  request.fragment = fragment;
  request.caseSensitive = chkCase->isChecked();
  request.useDateFilter = settings_.number(line::DateFilterOn) == 1;
  request.dateBefore = settings_.number(line::DateFilterBefore) == 1;
  request.dateLimit = DateLimit;
  // The search exists from here on, so a stop pressed while the window
  // gets ready ends it at its first folder.
  FileSearch search(request);
  search_ = &search;

  lblCount->setText(QStringLiteral("0"));
  filesFound_ = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (QAction *quit = action(QStringLiteral("mnuQuit"))) quit->setEnabled(false);
  cmdHunter->hide();
  cmdStopSearch->setVisible(!fullScreen_);
  QCoreApplication::processEvents();
  cmdStopSearch->setFocus();
  setFolderLineColour(true);

  QMutex folderLock;
  QString folderNow;
  QTimer folderShown;
  connect(&folderShown, &QTimer::timeout, this, [&] {
    QMutexLocker lock(&folderLock);
    if (!folderNow.isEmpty()) txtTreeDirectory->setText(folderNow);
  });
  folderShown.start(kFolderShownMs);
  QEventLoop loop;
  FileSearchOutcome outcome;
  // The walk runs beside the window, which stays responsive: rows arrive
  // in batches in their order, and Stop ends the walk at its next folder.
  std::thread walker([&] {
    outcome = search.run(
        [this](QList<FoundFile> &&rows) {
          QMetaObject::invokeMethod(
              this,
              [this, rows = std::move(rows)]() mutable {
                filesFound_ += rows.size();
                found_->appendRows(std::move(rows));
                lblCount->setText(countText(filesFound_));
              },
              Qt::QueuedConnection);
        },
        [&](const QString &folder) {
          QMutexLocker lock(&folderLock);
          folderNow = folder;
        });
    QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
  });
  loop.exec();
  walker.join();
  folderShown.stop();
  search_ = nullptr;
  outcome_ = outcome;
  filesFound_ = outcome.rowsFound;
  setFolderLineColour(false);

  // The "All files" list keeps its pattern (a fragment typed or chosen).
  fillAllFiles(dirList_, allFilesPattern_);
  if (QAction *quit = action(QStringLiteral("mnuQuit"))) quit->setEnabled(true);
  addToHistory(fragment);
  cmdStopSearch->hide();
  cmdHunter->setVisible(!fullScreen_);

  if (closeAfterSearch_) {
    closeAfterSearch_ = false;
    QApplication::restoreOverrideCursor();
    txtTreeDirectory->setText(startFolder);
    close();
    return;
  }

  if (filesFound_ == 0) {
    if (listSearchMode_) {
      found_->appendTextRow(noFindRowText(fragment));
    } else {
      QApplication::restoreOverrideCursor();
      msgBox(noFindsText(templates, fragment, request.caseSensitive), mb::OkOnly);
      txtSearchSpec->setFocus();
    }
  }
  lblCount->setText(countText(filesFound_));
  showNotices(outcome);

  dirList_ = startFolder;
  txtTreeDirectory->setText(startFolder);
  if (!listSearchMode_) {
    ArrangePanes();
    if (found_->rowCount() > 0) {
      ListView1->selectionModel()->setCurrentIndex(found_->index(0, 0), QItemSelectionModel::ClearAndSelect |
                                                                            QItemSelectionModel::Rows);
      ListView1->scrollToTop();
      ListView1->setFocus();
    }
    // The pane shows the list's current find, not a file of the last list.
    ShowCurrentTextFile();
    if (filesFound_ == 0) {
      txtSearchSpec->setFocus();
      QLineEdit *edit = txtSearchSpec->lineEdit();
      edit->deselect();
      edit->setCursorPosition(int(edit->text().size()));
    }
  }
  QApplication::restoreOverrideCursor();
}

void frmHunter::showNotices(const FileSearchOutcome &outcome) {
  if (!outcome.longNames.isEmpty()) frmShowText::showNotice(NoticeMode::LongNames, outcome.longNames, this);
  if (!outcome.unicodeNames.isEmpty()) frmShowText::showNotice(NoticeMode::UnicodeNames, outcome.unicodeNames, this);
  if (!outcome.unreadableFolders.isEmpty())
    frmShowText::showNotice(NoticeMode::UnreadableFolders, outcome.unreadableFolders, this);
}

void frmHunter::cmdStopSearch_Click() {
  if (search_) search_->stop();
  if (listSearchMode_) abortListSearch_ = true;
}

void frmHunter::setFolderLineColour(bool running) {
  const QColor back = running ? kWalkingBack : QColor(Qt::white);
  paintBack(txtTreeDirectory, back);
  paintBack(Label1, back);
}

// --- A list of fragments ---

void frmHunter::mnuUseListForSearch_Click() {
  if (search_) return;
  frmListForSearch window(settings_, lstFileNameFragments, this);
  frmListForSearch::showModal(window);
  if (Host::current().DialogResult != 1) return;
  Host::current().DialogResult = 0;
  searchFragmentList(lstFileNameFragments);
}

void frmHunter::searchFragmentList(const QStringList &fragments) {
  if (search_) return;
  listSearchMode_ = true;
  txtSearchSpec->setEditText(QString());
  found_->clear();
  abortListSearch_ = false;
  for (const QString &fragment : fragments) {
    QCoreApplication::processEvents();
    // Closed meanwhile (also during a fragment's walk): nothing more is
    // searched or said.
    if (leaving_) break;
    updatingFragment_ = true;
    txtSearchSpec->setEditText(fragment);
    updatingFragment_ = false;
    cmdHunter_Click();
    updatingFragment_ = true;
    txtSearchSpec->setEditText(QString());
    updatingFragment_ = false;
    if (leaving_) break;
    if (abortListSearch_) {
      msgBox(QStringLiteral("Search for file name fragments aborted by user."), mb::OkOnly | mb::Information);
      break;
    }
  }
  listSearchMode_ = false;
  if (found_->rowCount() > 0) {
    ListView1->selectionModel()->setCurrentIndex(found_->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView1->setFocus();
  }
}

void frmHunter::cmdCustomTemplate_Click() {
  if (search_) return;
  Host &h = Host::current();
  h.DialogResult = 0;
  settings_.set(line::CustomTemplate, txtFilePattern->currentText());
  settings_.set(line::CustomFragment, txtSearchSpec->currentText());
  frmCustomTemplate window(settings_, fragmentHistory(), this);
  frmCustomTemplate::showModal(window);
  // The window writes its options at once, whether it proceeds or not; so
  // does it its date lists, and a date filter it leaves on takes the date
  // they show, also after a cancel.
  chkCase->setChecked(settings_.flag(line::CaseSensitive));
  DateLimit = window.dateLimit().value_or(settings_.dateLimit());
  if (h.DialogResult == 1) {
    updatingFragment_ = true;
    if (window.fragmentListEdited()) {
      txtSearchSpec->clear();
      txtSearchSpec->addItems(window.fragmentEntries());
      if (txtSearchSpec->count() > 0) txtSearchSpec->setCurrentIndex(0);
    }
    txtFilePattern->setEditText(settings_.text(line::CustomTemplate));
    txtSearchSpec->setEditText(settings_.text(line::CustomFragment));
    updatingFragment_ = false;
    fillAllFiles(allFilesFolder_, txtSearchSpec->currentText());
    if (settings_.flag(line::StartAfterTemplateWindow)) {
      h.DialogResult = 0;
      cmdHunter_Click();
    }
  }
  h.DialogResult = 0;
}

// --- The fragment box and its history ---

QStringList frmHunter::fragmentHistory() const {
  QStringList entries;
  for (int i = 0; i < txtSearchSpec->count(); ++i) entries << txtSearchSpec->itemText(i);
  return entries;
}

void frmHunter::addToHistory(const QString &fragment) {
  if (fragmentHistory().contains(fragment)) return;
  updatingFragment_ = true;
  const QString text = txtSearchSpec->currentText();
  txtSearchSpec->addItem(fragment);
  txtSearchSpec->setEditText(text);
  updatingFragment_ = false;
}

void frmHunter::fragmentTyped(const QString &text) {
  if (updatingFragment_ || loading_ == 1) return;
  if (suppressCompletion_ || text.isEmpty()) {
    suppressCompletion_ = false;
    return;
  }
  QLineEdit *edit = txtSearchSpec->lineEdit();
  if (const std::optional<QString> entry = completionFor(fragmentHistory(), text)) {
    const int typedTo = edit->cursorPosition();
    updatingFragment_ = true;
    edit->setText(*entry);
    edit->setSelection(int(entry->size()), typedTo - int(entry->size()));
    updatingFragment_ = false;
  }
  // The "All files" list follows what the box holds, completed or not.
  QCoreApplication::processEvents();
  fillAllFiles(allFilesFolder_, edit->text());
}

void frmHunter::fragmentChosen() {
  if (updatingFragment_) return;
  QCoreApplication::processEvents();
  fillAllFiles(allFilesFolder_, txtSearchSpec->currentText());
}

bool frmHunter::fragmentKey(int key, int shift) {
  QLineEdit *edit = txtSearchSpec->lineEdit();
  if ((key == vk::Backspace || key == vk::Delete) && shift == 0 && !edit->text().isEmpty()) {
    suppressCompletion_ = true;
    return false;
  }
  if (key == vk::Delete && shift == shift::Ctrl) {
    // The entry highlighted in the drop-down list, else the one shown.
    const QAbstractItemView *view = txtSearchSpec->view();
    int row = view->isVisible() && view->currentIndex().isValid() ? view->currentIndex().row()
                                                                  : txtSearchSpec->findText(edit->text(), Qt::MatchExactly);
    if (row >= 0) {
      updatingFragment_ = true;
      const QString text = edit->text();
      txtSearchSpec->removeItem(row);
      txtSearchSpec->setEditText(text);
      updatingFragment_ = false;
    }
    return true;
  }
  if (key == 'U' && (shift & (shift::Ctrl | shift::Alt))) {
    const int at = edit->cursorPosition();
    updatingFragment_ = true;
    edit->setText(SpacesToUnderscores(edit->text()));
    edit->setCursorPosition(at);
    updatingFragment_ = false;
    return true;
  }
  return false;
}

// --- Folders ---

void frmHunter::TreeView1_NodeClick(const QString &key) {
  treeFolder_ = key;
  // The bin of old Windows drives is no folder to list.
  if (key.right(8) == QLatin1String("RECYCLED")) return;
  // The folder the tree showed before keeps the sign of a visited folder
  // for when it is selected again.
  FolderTree::markSelectedPicture(TreeView1->itemForKey(dir1_), FolderTree::ShownFolder);
  dir1_ = treeFolder_;
  dirList_ = treeFolder_;
  txtTreeDirectory->setText(treeFolder_);
  fillAllFiles(treeFolder_, QStringLiteral("*.*"));
}

void frmHunter::fillAllFiles(const QString &folder, const QString &pattern) {
  allFilesPattern_ = pattern;
  allFilesFolder_ = folder;
  filListAll->clear();
  if (folder.isEmpty()) return;
  FolderWalkOptions options;
  options.recurse = false;
  options.templates = pattern;
  QStringList names;
  walkFolderTree(folder, options, [&names](const WalkedFolder &f) {
    for (const WalkedFile &file : f.files) names << file.name;
    return true;
  });
  filListAll->addItems(names);
  if (filListAll->count() > 0) filListAll->setCurrentRow(0);
}

void frmHunter::OpenFileWith() {
  QString file;
  if (foundListHasFocus_) {
    const QModelIndex current = ListView1->currentIndex();
    if (!current.isValid()) return;
    file = found_->fullPath(current.row());
  } else {
    const QListWidgetItem *item = filListAll->currentItem();
    if (!item) return;
    file = QDir(allFilesFolder_).filePath(item->text());
  }
  OpenFileWithChosenProgram(file);
}

void frmHunter::ViewAllFilesFile() {
  if (filListAll->count() == 0) {
    msgBox(QStringLiteral("No files displayed in \"All Files\" box on bottom left.\r\n\r\n"
                          "Click on a tree node to display files from that folder."),
           mb::OkOnly | mb::Information);
    return;
  }
  viewAllFilesSelection();
}

// The list's right-click menu says it in its own words.
void frmHunter::ViewAllFilesFileFromMenu() {
  if (filListAll->count() == 0) {
    msgBox(QStringLiteral("No files displayed in list box on bottom left.\r\n\r\n"
                          "Click on a folder with files to fill box."),
           mb::OkOnly | mb::Information);
    return;
  }
  viewAllFilesSelection();
}

}  // namespace vh::hunter
