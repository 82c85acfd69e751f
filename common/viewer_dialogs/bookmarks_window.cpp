#include "common/viewer_dialogs/bookmarks_window.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/item_grid_lines.h"

namespace vh {

namespace {
const QString kListFilter = QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*");
constexpr int kIndexRole = Qt::UserRole;

QPushButton *pictureButton(QWidget *parent, const char *name, const char *tip, QStyle::StandardPixmap picture) {
  auto *b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(QString::fromLatin1(tip));
  b->setIcon(parent->style()->standardIcon(picture));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}
}  // namespace

frmBookmarks::frmBookmarks(QList<BookmarkEntry> &list, QString &path, QWidget *parent)
    : QDialog(parent), list_(list), path_(path) {
  setObjectName(QStringLiteral("frmBookmarks"));
  setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
  auto *column = new QVBoxLayout(this);
  SmartMenuXP1 = new QMenuBar(this);
  column->setMenuBar(SmartMenuXP1);
  auto *bar = new QHBoxLayout;
  cmdLoad = pictureButton(this, "cmdLoad", "Load selected item", QStyle::SP_DialogOpenButton);
  cmdGetList = pictureButton(this, "cmdGetList", "Get bookmark list from disk", QStyle::SP_DirOpenIcon);
  cmdSave = pictureButton(this, "cmdSave", "Save list to disk", QStyle::SP_DialogSaveButton);
  cmdInfo = pictureButton(this, "cmdInfo", "Informaton on list", QStyle::SP_MessageBoxInformation);
  cmdExit = pictureButton(this, "cmdExit", "Exit this level", QStyle::SP_DialogCloseButton);
  cmdCopy = pictureButton(this, "cmdCopy", "Copy list to Windows clipboard", QStyle::SP_FileDialogDetailedView);
  cmdAddItem = pictureButton(this, "cmdAddItem", "Add item to list", QStyle::SP_FileDialogNewFolder);
  cmdDelete = pictureButton(this, "cmdDelete", "Delete item from list", QStyle::SP_TrashIcon);
  for (QPushButton *b : {cmdLoad, cmdGetList, cmdSave, cmdInfo, cmdExit, cmdCopy, cmdAddItem, cmdDelete}) bar->addWidget(b);
  bar->addStretch(1);
  column->addLayout(bar);

  auto *listFrame = new QGroupBox(this);
  auto *listColumn = new QVBoxLayout(listFrame);
  lstBookmarks = new QTreeWidget(listFrame);
  lstBookmarks->setObjectName(QStringLiteral("lstBookmarks"));
  lstBookmarks->setRootIsDecorated(false);
  lstBookmarks->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Website URL")});
  lstBookmarks->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstBookmarks->setSelectionMode(QAbstractItemView::SingleSelection);
  lstBookmarks->header()->setSectionsClickable(true);
  showItemGridLines(lstBookmarks);
  lstBookmarks->installEventFilter(this);
  lstBookmarks->viewport()->installEventFilter(this);
  listColumn->addWidget(lstBookmarks);
  column->addWidget(listFrame, 1);

  auto *editFrame = new QGroupBox(this);
  auto *edits = new QGridLayout(editFrame);
  txtName = new QLineEdit(editFrame);
  txtName->setObjectName(QStringLiteral("txtName"));
  txtURL = new QLineEdit(editFrame);
  txtURL->setObjectName(QStringLiteral("txtURL"));
  edits->addWidget(new QLabel(QStringLiteral("Name:"), editFrame), 0, 0);
  edits->addWidget(txtName, 0, 1);
  edits->addWidget(new QLabel(QStringLiteral("URL"), editFrame), 1, 0);
  edits->addWidget(txtURL, 1, 1);
  column->addWidget(editFrame);

  struct Row {
    const char *menu;
    const char *caption;
    QPushButton *button;
    void (frmBookmarks::*command)();
    bool separatorAfter;
  };
  const Row rows[] = {
      {"&File", "&Load item", cmdLoad, &frmBookmarks::LoadItem, true},
      {"&File", "&Open list", cmdGetList, &frmBookmarks::OpenList, false},
      {"&File", "&Save list", cmdSave, nullptr, false},
      {"&File", "&Info", cmdInfo, &frmBookmarks::ShowInfo, true},
      {"&File", "E&xit", cmdExit, nullptr, false},
      {"&Edit", "List to &clipboard", cmdCopy, &frmBookmarks::CopyList, true},
      {"&Edit", "&Add item", cmdAddItem, &frmBookmarks::AddItem, false},
      {"&Edit", "&Delete item", cmdDelete, &frmBookmarks::DeleteItem, false},
  };
  QMenu *menu = nullptr;
  for (const Row &row : rows) {
    const QString menuCaption = QString::fromLatin1(row.menu);
    if (!menu || menu->title() != menuCaption) menu = SmartMenuXP1->addMenu(menuCaption);
    QAction *action = menu->addAction(QString::fromLatin1(row.caption));
    action->setObjectName(QString::fromLatin1(row.caption));
    if (row.command)
      connect(action, &QAction::triggered, this, row.command);
    else if (row.button == cmdSave)
      connect(action, &QAction::triggered, this, [this] { SaveList(); });
    else
      connect(action, &QAction::triggered, this, [this] { close(); });
    // Each button runs the menu command of its row.
    connect(row.button, &QPushButton::clicked, action, &QAction::trigger);
    if (row.separatorAfter) menu->addSeparator();
  }
  ApplyMenuFont(SmartMenuXP1);

  connect(lstBookmarks, &QTreeWidget::itemDoubleClicked, this, [this] { LoadItem(); });
  connect(lstBookmarks, &QTreeWidget::currentItemChanged, this, [this] { showSelected(); });
  connect(lstBookmarks->header(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (lstBookmarks->topLevelItemCount() < 2) return;
    lstBookmarks->sortItems(section, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    descending_ = !descending_;
  });
  connect(txtName, &QLineEdit::textEdited, this, [this] { editSelected(); });
  connect(txtURL, &QLineEdit::textEdited, this, [this] { editSelected(); });

  resize(twipsToPixels(9000), twipsToPixels(6000));
  setMinimumSize(twipsToPixels(4500), twipsToPixels(3800));
  restoreWindowPlacement(this, QStringLiteral("Bookmarks"), parent);
  fillRows();
  setCaption();
  Altered = false;
  Host::current().DialogResult = 0;
}

void frmBookmarks::showModal(QList<BookmarkEntry> &list, QString &path, QWidget *parent) {
  frmBookmarks window(list, path, parent);
  runModal(window);
}

void frmBookmarks::showModal(QList<BookmarkEntry> &list, QString &path, const FileManagerForm &form, QWidget *parent) {
  frmBookmarks window(list, path, parent);
  window.pickFile_ = form.pickFile;
  window.Altered = form.altered;
  window.DockKeys = true;
  window.FieldsInTurn = true;
  window.lstBookmarks->headerItem()->setText(1, QStringLiteral("URL"));
  for (QAction *a : window.SmartMenuXP1->findChildren<QAction *>())
    if (a->objectName() == QLatin1String("&Info")) a->setText(QStringLiteral("&Info about list"));
  const std::pair<const char *, QKeySequence> keys[] = {
      {"&Load item", QKeySequence(Qt::Key_F12)},          {"&Open list", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"&Save list", QKeySequence(Qt::CTRL | Qt::Key_S)}, {"&Info", QKeySequence(Qt::CTRL | Qt::Key_I)},
      {"E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)},      {"List to &clipboard", QKeySequence(Qt::Key_F5)},
      {"&Delete item", QKeySequence(Qt::SHIFT | Qt::Key_Delete)}};
  for (const auto &[caption, key] : keys)
    for (QAction *a : window.SmartMenuXP1->findChildren<QAction *>())
      if (a->objectName() == QString::fromLatin1(caption)) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        window.addAction(a);
      }
  QTreeWidgetItem *start = form.startIndex >= 1 ? window.lstBookmarks->topLevelItem(form.startIndex - 1) : nullptr;
  window.lstBookmarks->setCurrentItem(start);
  if (!start) window.lstBookmarks->clearSelection();
  if (start) window.lstBookmarks->scrollToItem(start);
  runModal(window);
}

void frmBookmarks::setCaption() {
  setWindowTitle(QStringLiteral("Bookmarks   (") + QDir::toNativeSeparators(path_) + QLatin1Char(')'));
}

void frmBookmarks::fillRows() {
  lstBookmarks->clear();
  for (int i = 0; i < list_.size(); ++i) {
    auto *row = new QTreeWidgetItem(lstBookmarks, {list_[i].Name, list_[i].Url});
    row->setData(0, kIndexRole, i);
  }
  if (QTreeWidgetItem *first = lstBookmarks->topLevelItem(0)) lstBookmarks->setCurrentItem(first);
  showSelected();
}

void frmBookmarks::showSelected() {
  QTreeWidgetItem *row = lstBookmarks->currentItem();
  txtName->setText(row ? row->text(0) : QString());
  txtURL->setText(row ? row->text(1) : QString());
}

void frmBookmarks::editSelected() {
  // The row's own entry, wherever a sort, an addition or a deletion has
  // put the row.
  QTreeWidgetItem *row = lstBookmarks->currentItem();
  if (!row) return;
  const int index = row->data(0, kIndexRole).toInt();
  if (index < 0 || index >= list_.size()) return;
  row->setText(0, txtName->text());
  row->setText(1, txtURL->text());
  list_[index] = {txtName->text(), txtURL->text()};
  Altered = true;
}

void frmBookmarks::LoadItem() {
  QTreeWidgetItem *row = lstBookmarks->currentItem();
  if (!row) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("ChosenAddresses"), QStringList{row->text(1)});
  host.DialogResult = 1;
  close();
}

void frmBookmarks::AddItem() {
  if (list_.size() >= kMaxBookmarkEntries) return;
  list_.append({QStringLiteral("(add Name)"), QStringLiteral("(add URL)")});
  auto *row = new QTreeWidgetItem(lstBookmarks, {list_.last().Name, list_.last().Url});
  row->setData(0, kIndexRole, int(list_.size() - 1));
  lstBookmarks->setCurrentItem(row);
  Altered = true;
}

void frmBookmarks::DeleteItem() {
  QTreeWidgetItem *row = lstBookmarks->currentItem();
  if (!row) return;
  if ((FieldsInTurn || Host::current().setting(QStringLiteral("ConfirmDeletions"), 0).toInt() == 1) &&
      msgBox(QStringLiteral("Remove this item from the list?") + kCrLf + kCrLf + row->text(0) + kCrLf + row->text(1) + kCrLf,
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  delete row;
  // The list takes the rows' order; each row keeps pointing at its entry.
  list_.clear();
  for (int i = 0; i < lstBookmarks->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = lstBookmarks->topLevelItem(i);
    list_.append({item->text(0), item->text(1)});
    item->setData(0, kIndexRole, i);
  }
  showSelected();
  Altered = true;
}

bool frmBookmarks::WriteBookmarkFile(int mode) {
  QList<BookmarkEntry> rows;
  for (int i = 0; i < lstBookmarks->topLevelItemCount(); ++i)
    rows.append({lstBookmarks->topLevelItem(i)->text(0), lstBookmarks->topLevelItem(i)->text(1)});
  int leftOut = 0;
  QString error;
  if (!writeListFile(path_, FieldsInTurn ? bookmarkLinesInTurn(rows) : bookmarkLines(rows, &leftOut), &error)) {
    if (mode == 1) ReportSaveDeleteFailure(path_, false, error);
    return false;
  }
  Altered = false;
  if (leftOut > 0)
    msgBox(QString::number(leftOut) + QStringLiteral(" item(s) without a website address were left out of ") +
               QDir::toNativeSeparators(path_) + QLatin1Char('.'),
           mb::OkOnly | mb::Exclamation);
  return true;
}

std::optional<QString> frmBookmarks::chooseListFile(const QString &title, bool save) {
  if (pickFile_) {
    const QString picked = pickFile_(title, QStringLiteral("*.lst;*.txt;*.asc"), path_, save);
    if (picked.isEmpty()) return std::nullopt;
    return picked;
  }
  FileDialogRequest request;
  request.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
  request.title = title;
  request.filters = dialogFilters(kListFilter);
  request.fileName = path_;
  if (save) request.defaultSuffix = QStringLiteral("lst");
  return RunFileDialog(request);
}

bool frmBookmarks::SaveList() {
  const std::optional<QString> chosen = chooseListFile(QStringLiteral("Save bookmark list to disk"), true);
  if (!chosen || chosen->isEmpty()) return false;
  // A failed save keeps the old path, so that the exit writes where the
  // list came from.
  const QString kept = path_;
  path_ = *chosen;
  if (!WriteBookmarkFile(1)) {
    path_ = kept;
    return false;
  }
  setCaption();
  return true;
}

void frmBookmarks::OpenList() {
  if (Altered) {
    if (msgBox(QStringLiteral("Save altered list before loading new one?") + kCrLf + kCrLf +
                   QDir::toNativeSeparators(path_),
               mb::YesNo | mb::Question) == mb::Yes) {
      SaveList();
      if (Altered) return;
    }
  }
  const std::optional<QString> chosen = chooseListFile(QStringLiteral("Get bookmark list from disk"), false);
  if (!chosen || chosen->isEmpty()) return;
  const PageListRead read = FieldsInTurn ? readPageListLines(*chosen) : readPageListFields(*chosen);
  if (read.status != PageListRead::Ok) {
    // The list and its path stay, so the exit does not write them over a
    // file that could not be read.
    msgBox(QStringLiteral("This bookmark list cannot be read:") + kCrLf + kCrLf + QDir::toNativeSeparators(*chosen) +
               kCrLf + kCrLf + (read.status == PageListRead::Missing ? QStringLiteral("The file does not exist.") : read.error) +
               kCrLf + kCrLf + QStringLiteral("The list shown is kept."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  // A file of more bookmarks than the list holds is shown in part and never
  // written back, which would lose the rest.
  if (!FieldsInTurn && pageListOverfull(read.fields, 2, kMaxBookmarkEntries)) {
    withholdListFile(*chosen);
    msgBox(QStringLiteral("This bookmark list cannot be read whole:") + kCrLf + kCrLf + QDir::toNativeSeparators(*chosen) +
               kCrLf + kCrLf + overfullPageListReason(kMaxBookmarkEntries, QStringLiteral("bookmarks")) + kCrLf + kCrLf +
               QStringLiteral("It is left as it is and will not be written over."),
           mb::OkOnly | mb::Exclamation);
  }
  path_ = *chosen;
  list_ = FieldsInTurn ? bookmarksInTurn(read.fields) : bookmarksFromFields(read.fields);
  fillRows();
  setCaption();
  Altered = false;
}

void frmBookmarks::ShowInfo() {
  ShowFileInformationTexts(listFileInfoTexts(path_, QDateTime::currentDateTime()), this, {});
}

void frmBookmarks::CopyList() {
  QString text;
  for (int i = 0; i < lstBookmarks->topLevelItemCount(); ++i)
    text += lstBookmarks->topLevelItem(i)->text(0) + kCrLf + lstBookmarks->topLevelItem(i)->text(1) + kCrLf;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

bool frmBookmarks::mayClose() {
  if (Altered && !WriteBookmarkFile(0) &&
      msgBox(QStringLiteral("Error saving ") + QDir::toNativeSeparators(path_) + kCrLf + kCrLf +
                 QStringLiteral("Close the window nonetheless?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return false;
  saveWindowPlacement(this, QStringLiteral("Bookmarks"));
  return true;
}

void frmBookmarks::done(int r) {
  if (closing_) return;
  if (!mayClose()) {
    Host::current().DialogResult = 0;
    return;
  }
  closing_ = true;
  QDialog::done(r);
}

void frmBookmarks::closeEvent(QCloseEvent *event) {
  event->ignore();
  done(Host::current().DialogResult == 1 ? Accepted : Rejected);
}

bool frmBookmarks::eventFilter(QObject *watched, QEvent *event) {
  // The columns take their shares of the list's width as it is laid out.
  if (watched == lstBookmarks->viewport() && event->type() == QEvent::Resize) fitColumns();
  if (watched == lstBookmarks && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      LoadItem();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    if (DockKeys) {
      const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
      if (key->key() == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        CentreFormOnScreen(this, parentWidget());
        return true;
      }
      if ((key->key() == Qt::Key_L || key->key() == Qt::Key_R) && (mods & Qt::ControlModifier) &&
          DockFormByKey(Host::current().mainWindow(), this, key->key(), mods))
        return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmBookmarks::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitColumns();
}

void frmBookmarks::fitColumns() {
  const int width = lstBookmarks->viewport()->width();
  lstBookmarks->setColumnWidth(0, std::max(width * 12 / 32, lstBookmarks->header()->sectionSizeHint(0)));
  lstBookmarks->setColumnWidth(1, std::max(width * 18 / 32, lstBookmarks->header()->sectionSizeHint(1)));
}

}  // namespace vh
