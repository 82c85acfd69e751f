#include "file_manager/lists/sets_of_lists_window.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

const QString kGroupPattern = QStringLiteral("*.cfl");
const QString kGroupCrLf = QStringLiteral("\r\n");

}  // namespace

frmSetsOfLists::frmSetsOfLists(frmFileManager &main, QWidget *parent) : QDialog(parent), main_(main) {
  setObjectName(QStringLiteral("frmSetsOfLists"));
  setWindowTitle(QStringLiteral("Group of lists"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  Host::current().DialogResult = 0;
  lvSetsOfLists = objectNamed(new QTreeWidget(this), "lvSetsOfLists");
  lvSetsOfLists->setRootIsDecorated(false);
  lvSetsOfLists->setUniformRowHeights(true);
  lvSetsOfLists->setSelectionMode(QAbstractItemView::SingleSelection);
  lvSetsOfLists->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Folder"), QStringLiteral("Size"),
                                  QStringLiteral("Modified")});
  lvSetsOfLists->setFont(QFont(QStringLiteral("Calibri"), 11));
  lvSetsOfLists->header()->setStretchLastSection(false);
  lvSetsOfLists->installEventFilter(this);
  // The columns follow the grid's own width, known once it is laid out.
  lvSetsOfLists->viewport()->installEventFilter(this);
  connect(lvSetsOfLists, &QTreeWidget::itemDoubleClicked, this, [this] { Select(); });

  auto button = [this](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdSelect = button("cmdSelect", QStringLiteral("&Select"));
  cmdDelete = button("cmdDelete", QStringLiteral("&Delete"));
  cmdAdd = button("cmdAdd", QStringLiteral("&Add"));
  cmdInfo = button("cmdInfo", QStringLiteral("&Info"));
  cmdView = button("cmdView", QStringLiteral("&View"));
  cmdCancel = button("cmdCancel", QStringLiteral("E&xit"));
  cmdGroupView = button("cmdGroupView", QStringLiteral("Vie&w"));
  cmdGroupInfo = button("cmdGroupInfo", QStringLiteral("In&fo"));
  cmdGetGroupList = button("cmdGetGroupList", QStringLiteral("&Get group"));
  cmdSaveGroupList = button("cmdSaveGroupList", QStringLiteral("Sa&ve group"));
  connect(cmdSelect, &QPushButton::clicked, this, &frmSetsOfLists::Select);
  connect(cmdDelete, &QPushButton::clicked, this, &frmSetsOfLists::DeleteRow);
  connect(cmdAdd, &QPushButton::clicked, this, &frmSetsOfLists::AddList);
  connect(cmdInfo, &QPushButton::clicked, this, &frmSetsOfLists::InfoOnList);
  connect(cmdView, &QPushButton::clicked, this, &frmSetsOfLists::ViewList);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdGroupView, &QPushButton::clicked, this, &frmSetsOfLists::ViewGroup);
  connect(cmdGroupInfo, &QPushButton::clicked, this, &frmSetsOfLists::InfoOnGroup);
  connect(cmdGetGroupList, &QPushButton::clicked, this, &frmSetsOfLists::GetGroup);
  connect(cmdSaveGroupList, &QPushButton::clicked, this, &frmSetsOfLists::SaveGroup);

  auto *frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *gridBox = new QVBoxLayout(frame1);
  gridBox->addWidget(lvSetsOfLists);
  auto *frame2 = objectNamed(new QGroupBox(QStringLiteral("List"), this), "Frame2");
  auto *lists = new QHBoxLayout(frame2);
  for (QPushButton *b : {cmdSelect, cmdDelete, cmdAdd, cmdInfo, cmdView}) lists->addWidget(b);
  auto *frame3 = objectNamed(new QGroupBox(QStringLiteral("Group"), this), "Frame3");
  auto *group = new QHBoxLayout(frame3);
  for (QPushButton *b : {cmdCancel, cmdGroupView, cmdGroupInfo, cmdGetGroupList, cmdSaveGroupList}) group->addWidget(b);
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(frame2);
  bottom->addStretch();
  bottom->addWidget(frame3);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame1, 1);
  layout->addLayout(bottom);
  setMinimumSize(std::max(twipsToPixels(9570), layout->minimumSize().width()), twipsToPixels(3600));
  resize(std::max(minimumWidth(), twipsToPixels(11000)), twipsToPixels(5400));
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  // The group is read once, before the window is first seen.
  ReadGroup();
  lvSetsOfLists->setFocus();
}

void frmSetsOfLists::showModal(frmFileManager &main, QWidget *parent) {
  frmSetsOfLists w(main, parent);
  CentreFormOnMain(&w, 0);
  runModal(w);
  Host &host = Host::current();
  host.setValue(QStringLiteral("SetsOfListsChosen"), w.chosenPath());
}

QString frmSetsOfLists::groupPath() const { return main_.settings.text(sets_of_lists_line::GroupPath); }

int frmSetsOfLists::currentRow() const {
  QTreeWidgetItem *item = lvSetsOfLists->currentItem();
  return item ? lvSetsOfLists->indexOfTopLevelItem(item) : -1;
}

void frmSetsOfLists::setCurrentRow(int row) {
  if (row < 0 || row >= lvSetsOfLists->topLevelItemCount()) return;
  lvSetsOfLists->setCurrentItem(lvSetsOfLists->topLevelItem(row));
}

void frmSetsOfLists::refresh() {
  lvSetsOfLists->clear();
  for (const GroupListRow &row : rows_)
    lvSetsOfLists->addTopLevelItem(new QTreeWidgetItem(QStringList{row.name, QDir::toNativeSeparators(row.folder), row.size, row.modified}));
  setColumnWidths();
}

void frmSetsOfLists::setColumnWidths() {
  const int w = lvSetsOfLists->viewport()->width();
  lvSetsOfLists->setColumnWidth(0, w * 13 / 40);
  lvSetsOfLists->setColumnWidth(1, w * 13 / 40);
  lvSetsOfLists->setColumnWidth(2, w * 7 / 80);
  lvSetsOfLists->setColumnWidth(3, w * 5 / 20);
}

void frmSetsOfLists::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  setColumnWidths();
}

bool frmSetsOfLists::ReadGroup() {
  const QString path = groupPath();
  if (path.trimmed().isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return false;
  }
  QByteArray bytes;
  QString error;
  ListReadRules rules{QStringLiteral("The file is not a list of paths.")};
  rules.tooLarge = QStringLiteral("The file is too large to be a list of paths.");
  if (readListBytes(path, &bytes, &error, rules) != ListFileStatus::Ok) {
    // Never written over while it stays as it is; the grid keeps what it
    // shows.
    withholdListFile(path);
    msgBox(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(path) + kGroupCrLf + kGroupCrLf + error,
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  const QStringList lines = parseGroupFile(bytes);
  rows_.clear();
  for (const QString &line : lines) rows_.append(groupListRow(line));
  altered_ = false;
  refresh();
  setWindowTitle(QStringLiteral("Group of lists: ") + QDir::toNativeSeparators(path));
  setCurrentRow(0);
  return true;
}

bool frmSetsOfLists::WriteGroup() {
  const QString path = groupPath();
  QStringList lines;
  for (const GroupListRow &row : rows_) lines << row.path();
  QString error;
  if (isListFileWithheld(path)) error = QStringLiteral("The file could not be read, so it is not written over.");
  if (!error.isEmpty() || !writeListFile(path, lines, &error)) {
    ReportFailedSave(QDir::toNativeSeparators(path), error);
    return false;
  }
  altered_ = false;
  return true;
}

bool frmSetsOfLists::mayDropUnfiledGroup() {
  if (!altered_ || rows_.isEmpty()) return true;
  return msgBox(QStringLiteral("The group of lists has no group file yet, so it was not saved.") + kGroupCrLf + kGroupCrLf +
                    QStringLiteral("Close all the same and lose the changes?"),
                mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

bool frmSetsOfLists::settleGroupForClosing() {
  const QString path = groupPath();
  // Nothing to write to: rows the user added are not dropped unasked.  A
  // group file that could not be read is left as it is, unless the grid
  // holds rows of the user's that would be lost.
  if (path.trimmed().isEmpty()) return mayDropUnfiledGroup();
  if (isListFileWithheld(path) && !altered_) return true;
  if (WriteGroup()) return true;
  return msgBox(QStringLiteral("The group of lists was not saved.") + kGroupCrLf + kGroupCrLf +
                    QStringLiteral("Close all the same and lose the changes?"),
                mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

void frmSetsOfLists::done(int r) {
  if (!closing_) {
    if (!settleGroupForClosing()) return;
    closing_ = true;
  }
  // A "&Select" that stayed in the window (its group not settled) hands
  // nothing back when the window is left another way later.
  if (r != QDialog::Accepted) {
    chosen_.clear();
    Host::current().DialogResult = 0;
  }
  QApplication::restoreOverrideCursor();
  QDialog::done(r);
}

void frmSetsOfLists::Select() {
  const int row = currentRow();
  if (row < 0) return;
  chosen_ = rows_[row].path();
  Host::current().DialogResult = 1;
  accept();
}

void frmSetsOfLists::DeleteRow() {
  const int row = currentRow();
  if (row < 0) return;
  if (msgBox(QStringLiteral("Delete this item from list?") + kGroupCrLf + kGroupCrLf + rows_[row].name,
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  rows_.removeAt(row);
  altered_ = true;
  refresh();
  setCurrentRow(std::max(0, row - 1));
  lvSetsOfLists->setFocus();
}

QString frmSetsOfLists::chooseFile(const QString &title, const QString &start, bool save) {
  const QString kept = QDir::currentPath();
  const QString chosen = IsFormLoaded(QStringLiteral("frmGetFileFromTree"))
                             ? chooseListFile(this, title, kGroupPattern, start, save)
                             : pickShelverFile(main_, title, kGroupPattern, start, save);
  QDir::setCurrent(kept);
  return chosen;
}

void frmSetsOfLists::AddList() {
  const QString chosen = chooseFile(QStringLiteral("Add a list of current files"), QString(), false);
  if (chosen.isEmpty()) return;
  for (const GroupListRow &row : rows_) {
    if (row.path() == chosen) {
      msgBox(QStringLiteral("This list is already in the grid:") + kGroupCrLf + kGroupCrLf + QDir::toNativeSeparators(chosen),
             mb::OkOnly | mb::Exclamation);
      return;
    }
  }
  // A name with a line break would be two lines of the group file.
  if (chosen.contains(QLatin1Char('\n')) || chosen.contains(QLatin1Char('\r'))) {
    msgBox(QStringLiteral("This path holds a line break and cannot be kept in a group file:") + kGroupCrLf + kGroupCrLf +
               QString(chosen).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  lastAdded_ = chosen;
  rows_.append(groupListRow(chosen));
  altered_ = true;
  refresh();
  setCurrentRow(int(rows_.size()) - 1);
}

void frmSetsOfLists::ViewList() {
  const int row = currentRow();
  if (row >= 0) EditInTextEditor(rows_[row].path());
}

void frmSetsOfLists::ViewGroup() { EditInTextEditor(groupPath()); }

void frmSetsOfLists::InfoOnList() {
  const int row = currentRow();
  if (row < 0) return;
  ShowFileInformationTexts(listFileInfoTexts(rows_[row].path(), QDateTime::currentDateTime()), this);
}

void frmSetsOfLists::InfoOnGroup() {
  ShowFileInformationTexts(listFileInfoTexts(groupPath(), QDateTime::currentDateTime()), this);
}

void frmSetsOfLists::GetGroup() {
  const QString chosen = chooseFile(QStringLiteral("Load a list of current files"), groupPath(), false);
  if (chosen.isEmpty()) return;
  // Only a file holds a group: the grid stays when the name chosen is no
  // file, or a pipe, device or folder.
  if (!QFileInfo(chosen).isFile()) {
    QByteArray none;
    QString why;
    if (readListFileBytes(chosen, &none, &why) == ListFileStatus::Missing) {
      ShowCannotLocate(QDir::toNativeSeparators(chosen));
    } else {
      msgBox(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(chosen) + kGroupCrLf + kGroupCrLf + why,
             mb::OkOnly | mb::Exclamation);
    }
    return;
  }
  // The group shown is written as closing would write it before another
  // takes its place; one that cannot be written keeps the window on it.
  const QString before = groupPath();
  if (altered_ && (before.trimmed().isEmpty() ? !mayDropUnfiledGroup() : !WriteGroup())) return;
  main_.settings.set(sets_of_lists_line::GroupPath, chosen);
  if (!ReadGroup()) main_.settings.set(sets_of_lists_line::GroupPath, before);
}

void frmSetsOfLists::SaveGroup() {
  const QString before = groupPath();
  const QString chosen = chooseFile(QStringLiteral("Save a list of current files"), before, true);
  if (chosen.isEmpty()) return;
  main_.settings.set(sets_of_lists_line::GroupPath, chosen);
  // A group that was not written keeps its old file, and stays altered.
  if (!WriteGroup()) {
    main_.settings.set(sets_of_lists_line::GroupPath, before);
    altered_ = true;
    return;
  }
  setWindowTitle(QStringLiteral("Group of lists: ") + QDir::toNativeSeparators(chosen));
}

bool frmSetsOfLists::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lvSetsOfLists->viewport() && event->type() == QEvent::Resize) setColumnWidths();
  if (watched == lvSetsOfLists && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return Select(), true;
      if (key->key() == Qt::Key_Escape) return reject(), true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::shelver
