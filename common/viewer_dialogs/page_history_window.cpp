#include "common/viewer_dialogs/page_history_window.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/viewer_dialogs/bookmark_list.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/item_grid_lines.h"

namespace vh::web_lists {

namespace {
const QString kPlace = QStringLiteral("History");
}  // namespace

frmHistory::frmHistory(QList<HistoryEntry> &list, QString &path, const HistoryEditForm &form, QWidget *parent)
    : frmHistory(list, path, true, parent, form) {}

void frmHistory::showModal(QList<HistoryEntry> &list, QString &path, const HistoryEditForm &form, QWidget *parent) {
  frmHistory window(list, path, form, parent);
  if (form.on) {
    QTreeWidgetItem *start = form.startIndex >= 1 ? window.lstVisitedSites->topLevelItem(form.startIndex - 1) : nullptr;
    window.lstVisitedSites->setCurrentItem(start);
    if (!start) {
      // No entry chosen: the boxes show none either.
      window.lstVisitedSites->clearSelection();
      window.txtName->clear();
      window.txtURL->clear();
    } else {
      window.lstVisitedSites->scrollToItem(start);
    }
  }
  runModal(window);
}

frmHistory::frmHistory(QList<HistoryEntry> &list, QString &path, bool singleSelection, QWidget *parent)
    : frmHistory(list, path, singleSelection, parent, HistoryEditForm{}) {}

frmHistory::frmHistory(QList<HistoryEntry> &list, QString &path, bool singleSelection, QWidget *parent,
                       const HistoryEditForm &form)
    : QDialog(parent), list_(list), path_(path), form_(form) {
  setObjectName(QStringLiteral("frmHistory"));
  auto *column = new QVBoxLayout(this);
  SmartMenuXP1 = new QMenuBar(this);
  column->setMenuBar(SmartMenuXP1);
  auto *bar = new QHBoxLayout;
  auto button = [this, bar](const char *name, const char *tip, QStyle::StandardPixmap picture) {
    auto *b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setIcon(style()->standardIcon(picture));
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
    return b;
  };
  cmdExit = button("cmdExit", "Exit this level", QStyle::SP_DialogCloseButton);
  cmdInfo = button("cmdInfo", "Informaton on list", QStyle::SP_MessageBoxInformation);
  cmdCopy = button("cmdCopy", "Copy list to Windows clipboard", QStyle::SP_FileDialogDetailedView);
  cmdDelete = button("cmdDelete", "Delete item(s) from list", QStyle::SP_TrashIcon);
  cmdSave = button("cmdSave", "Save list to disk", QStyle::SP_DialogSaveButton);
  cmdLoad = button("cmdLoad", "Load selected item(s)", QStyle::SP_DialogOpenButton);
  bar->addStretch(1);
  column->addLayout(bar);
  auto *frame = new QGroupBox(this);
  auto *inFrame = new QVBoxLayout(frame);
  lstVisitedSites = new QTreeWidget(frame);
  lstVisitedSites->setObjectName(QStringLiteral("lstVisitedSites"));
  lstVisitedSites->setRootIsDecorated(false);
  lstVisitedSites->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Website URL"), QStringLiteral("Date")});
  lstVisitedSites->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstVisitedSites->setSelectionMode(singleSelection ? QAbstractItemView::SingleSelection
                                                    : QAbstractItemView::ExtendedSelection);
  lstVisitedSites->header()->setSectionsClickable(true);
  showItemGridLines(lstVisitedSites);
  lstVisitedSites->installEventFilter(this);
  lstVisitedSites->viewport()->installEventFilter(this);
  inFrame->addWidget(lstVisitedSites);
  column->addWidget(frame, 1);

  QMenu *menu = SmartMenuXP1->addMenu(QStringLiteral("&File"));
  const struct {
    const char *caption;
    QPushButton *button;
    std::function<void()> run;
  } rows[] = {
      {"E&xit", cmdExit, [this] { reject(); }},
      {"&Info", cmdInfo, [this] { ShowInfo(); }},
      {"List to &clipboard", cmdCopy, [this] { CopyList(); }},
      {"&Remove item", cmdDelete, [this] { RemoveItems(); }},
      {"&Save", cmdSave, [this] { SaveList(); }},
      {"&Load item(s)", cmdLoad, [this] { LoadItems(); }},
  };
  for (const auto &row : rows) {
    QAction *action = menu->addAction(QString::fromLatin1(row.caption));
    action->setObjectName(QString::fromLatin1(row.caption));
    connect(action, &QAction::triggered, this, row.run);
    connect(row.button, &QPushButton::clicked, action, &QAction::trigger);
  }
  if (form_.on) buildEditForm(menu, frame);
  ApplyMenuFont(SmartMenuXP1);
  ApplyUserFontToControls(this, 0, UserFontReach::KeepTextBoxes);
  connect(lstVisitedSites, &QTreeWidget::itemDoubleClicked, this, [this] { LoadItems(); });
  connect(lstVisitedSites->header(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (lstVisitedSites->topLevelItemCount() < 2) return;
    // One flag for every column: the order flips at each click.
    lstVisitedSites->sortItems(section, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    descending_ = !descending_;
  });

  resize(twipsToPixels(9000), twipsToPixels(6000));
  setMinimumSize(twipsToPixels(4500), twipsToPixels(3800));
  restoreWindowPlacement(this, kPlace, parent);
  fillRows();
  setCaption();
  Altered = form_.altered;
  Host::current().DialogResult = 0;
}

void frmHistory::fillRows() {
  lstVisitedSites->clear();
  for (const HistoryEntry &entry : std::as_const(list_))
    new QTreeWidgetItem(lstVisitedSites, {entry.Name, entry.Url, entry.Date});
  if (QTreeWidgetItem *first = lstVisitedSites->topLevelItem(0)) lstVisitedSites->setCurrentItem(first);
  showCount();
  showSelected();
}

void frmHistory::buildEditForm(QMenu *menu, QGroupBox *frame) {
  frame->setTitle(QStringLiteral(" Recent browsing history "));
  lblItems = new QLabel(frame);
  lblItems->setObjectName(QStringLiteral("lblItems"));
  auto *count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("Items"), frame));
  count->addWidget(lblItems);
  count->addStretch(1);
  static_cast<QVBoxLayout *>(frame->layout())->addLayout(count);
  auto *boxes = new QGroupBox(this);
  auto *grid = new QGridLayout(boxes);
  txtName = new QLineEdit(boxes);
  txtName->setObjectName(QStringLiteral("txtName"));
  txtURL = new QLineEdit(boxes);
  txtURL->setObjectName(QStringLiteral("txtURL"));
  grid->addWidget(new QLabel(QStringLiteral("Name:"), boxes), 0, 0);
  grid->addWidget(txtName, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("URL"), boxes), 1, 0);
  grid->addWidget(txtURL, 1, 1);
  static_cast<QVBoxLayout *>(layout())->addWidget(boxes);
  const auto button = [this](const char *name, const char *tip, QStyle::StandardPixmap picture) {
    auto *b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(tip));
    b->setIcon(style()->standardIcon(picture));
    b->setFocusPolicy(Qt::NoFocus);
    static_cast<QHBoxLayout *>(static_cast<QVBoxLayout *>(layout())->itemAt(0)->layout())->insertWidget(0, b);
    return b;
  };
  // The file manager's captions of the shared commands.
  const std::pair<const char *, const char *> captions[] = {{"&Remove item", "&Delete item"},
                                                            {"&Save", "&Save list"},
                                                            {"&Load item(s)", "&Load item"},
                                                            {"&Info", "&Info about list"}};
  for (const auto &[shared, own] : captions)
    for (QAction *a : menu->actions())
      if (a->objectName() == QLatin1String(shared)) a->setText(QString::fromLatin1(own));
  lstVisitedSites->headerItem()->setText(1, QStringLiteral("URL"));
  cmdAddItem = button("cmdAddItem", "Add item to list", QStyle::SP_FileDialogNewFolder);
  cmdGetList = button("cmdGetList", "Get history list from disk", QStyle::SP_DirOpenIcon);
  QAction *add = menu->addAction(QStringLiteral("&Add item"));
  add->setObjectName(QStringLiteral("&Add item"));
  connect(add, &QAction::triggered, this, &frmHistory::AddItem);
  connect(cmdAddItem, &QPushButton::clicked, add, &QAction::trigger);
  QAction *open = menu->addAction(QStringLiteral("&Open list"));
  open->setObjectName(QStringLiteral("&Open list"));
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  addAction(open);
  connect(open, &QAction::triggered, this, &frmHistory::OpenList);
  connect(cmdGetList, &QPushButton::clicked, open, &QAction::trigger);
  const std::pair<const char *, QKeySequence> keys[] = {
      {"&Load item(s)", QKeySequence(Qt::Key_F12)},   {"&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"&Info", QKeySequence(Qt::CTRL | Qt::Key_I)},  {"E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"List to &clipboard", QKeySequence(Qt::Key_F5)}, {"&Remove item", QKeySequence(Qt::SHIFT | Qt::Key_Delete)}};
  for (const auto &[caption, key] : keys)
    for (QAction *a : menu->actions())
      if (a->objectName() == QString::fromLatin1(caption)) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
      }
  connect(lstVisitedSites, &QTreeWidget::currentItemChanged, this, [this] { showSelected(); });
  connect(txtName, &QLineEdit::textEdited, this, [this] { editSelected(); });
  connect(txtURL, &QLineEdit::textEdited, this, [this] { editSelected(); });
}

void frmHistory::showCount() {
  if (lblItems) lblItems->setText(QString::number(lstVisitedSites->topLevelItemCount()));
}

void frmHistory::showSelected() {
  if (!txtName) return;
  const QTreeWidgetItem *row = lstVisitedSites->currentItem();
  // No entry selected: the boxes stay as they are.
  if (!row) return;
  txtName->setText(row->text(0));
  txtURL->setText(row->text(1));
}

void frmHistory::editSelected() {
  QTreeWidgetItem *row = lstVisitedSites->currentItem();
  if (!row) return;
  row->setText(0, txtName->text());
  row->setText(1, txtURL->text());
  list_ = rows();
  Altered = true;
}

void frmHistory::AddItem() {
  if (list_.size() >= kMaxHistoryEntries) return;
  auto *row = new QTreeWidgetItem(lstVisitedSites, {QStringLiteral("(add Name)"), QStringLiteral("(add URL)"),
                                                    QStringLiteral("- - -")});
  lstVisitedSites->setCurrentItem(row);
  list_ = rows();
  Altered = true;
  showCount();
}

void frmHistory::OpenList() {
  if (Altered) {
    if (msgBox(QStringLiteral("Save altered list before loading new one?") + kCrLf + kCrLf +
                   QDir::toNativeSeparators(path_),
               mb::YesNo | mb::Question) == mb::Yes) {
      SaveList();
      if (Altered) return;
    }
  }
  const std::optional<QString> chosen = chooseListFile(QStringLiteral("Get history list from disk"), false);
  if (!chosen || chosen->isEmpty()) return;
  const PageListRead read = readPageListLines(*chosen);
  if (read.status != PageListRead::Ok) {
    msgBox(QStringLiteral("This history list cannot be read:") + kCrLf + kCrLf + QDir::toNativeSeparators(*chosen) +
               kCrLf + kCrLf + (read.status == PageListRead::Missing ? QStringLiteral("The file does not exist.") : read.error) +
               kCrLf + kCrLf + QStringLiteral("The list shown is kept."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  path_ = *chosen;
  list_ = historyInTurn(read.fields);
  fillRows();
  setCaption();
  Altered = false;
}

void frmHistory::showModal(QList<HistoryEntry> &list, QString &path, bool singleSelection, QWidget *parent) {
  frmHistory window(list, path, singleSelection, parent);
  runModal(window);
}

void frmHistory::setCaption() {
  setWindowTitle(QStringLiteral("History   (") + QDir::toNativeSeparators(path_) + QLatin1Char(')'));
}

QList<HistoryEntry> frmHistory::rows() const {
  QList<HistoryEntry> shown;
  for (int i = 0; i < lstVisitedSites->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *row = lstVisitedSites->topLevelItem(i);
    shown.append({row->text(0), row->text(1), row->text(2)});
  }
  return shown;
}

void frmHistory::LoadItems() {
  QStringList chosen;
  for (int i = 0; i < lstVisitedSites->topLevelItemCount(); ++i)
    if (lstVisitedSites->topLevelItem(i)->isSelected()) chosen << lstVisitedSites->topLevelItem(i)->text(1);
  Host &host = Host::current();
  host.setValue(QStringLiteral("ChosenAddresses"), chosen);
  host.DialogResult = 1;
  accept();
}

void frmHistory::RemoveItems() {
  const QList<QTreeWidgetItem *> selected = lstVisitedSites->selectedItems();
  if (selected.isEmpty()) return;
  if (form_.on) {
    // The file manager's form always asks, naming the entry.
    const QTreeWidgetItem *row = selected.first();
    if (msgBox(QStringLiteral("Remove this item from the list?") + kCrLf + kCrLf + row->text(0) + kCrLf + row->text(1) + kCrLf,
               mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
      return;
  } else if (Host::current().setting(QStringLiteral("ConfirmDeletions"), 0).toInt() == 1 &&
             msgBox(QStringLiteral("Remove ") + QString::number(selected.size()) + QStringLiteral(" item froms the list?") + kCrLf,
                    mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
    return;
  }
  int last = -1;
  for (int i = lstVisitedSites->topLevelItemCount() - 1; i >= 0; --i)
    if (lstVisitedSites->topLevelItem(i)->isSelected()) {
      delete lstVisitedSites->takeTopLevelItem(i);
      last = i;
    }
  const int count = lstVisitedSites->topLevelItemCount();
  if (count > 0 && last >= 0) lstVisitedSites->setCurrentItem(lstVisitedSites->topLevelItem(std::min(last, count - 1)));
  lstVisitedSites->setFocus();
  // A sort made before becomes the order of the list and of its file.
  list_ = rows();
  Altered = true;
  showCount();
}

std::optional<QString> frmHistory::chooseListFile(const QString &title, bool save) {
  if (form_.pickFile) {
    const QString picked = form_.pickFile(title, QStringLiteral("*.lst;*.txt;*.asc"), path_, save);
    if (picked.isEmpty()) return std::nullopt;
    return picked;
  }
  FileDialogRequest request;
  request.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
  request.title = title;
  request.filters = dialogFilters(save ? QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*")
                                       : QStringLiteral("List files (*.lst;*.txt;*.asc)|*.lst;*.txt;*.asc|All files (*.*)|*.*"));
  request.fileName = path_;
  if (save) request.defaultSuffix = QStringLiteral("lst");
  return RunFileDialog(request);
}

bool frmHistory::SaveList() {
  const std::optional<QString> chosen = chooseListFile(QStringLiteral("Save history list to disk"), true);
  if (!chosen || chosen->isEmpty()) return false;
  QString error;
  // Whole or not at all; a failure keeps the path the list came from, so
  // the exit still writes there.
  if (!writeListFile(*chosen, form_.on ? historyLinesInTurn(rows()) : historyLines(rows()), &error)) {
    ReportSaveDeleteFailure(*chosen, false, error);
    return false;
  }
  path_ = *chosen;
  setCaption();
  Altered = false;
  showCount();
  return true;
}

void frmHistory::CopyList() {
  QString text;
  for (const HistoryEntry &row : rows()) text += row.Name + kCrLf + row.Url + kCrLf;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmHistory::ShowInfo() {
  // The file manager's form: the list file's own information.
  if (form_.on) {
    ShowFileInformationTexts(listFileInfoTexts(path_, QDateTime::currentDateTime()), this, {});
    return;
  }
  msgBox(QStringLiteral("There are ") + QString::number(lstVisitedSites->topLevelItemCount()) +
             QStringLiteral(" items in the list."),
         mb::OkOnly | mb::Information);
}

void frmHistory::done(int r) {
  if (closing_) return;
  if (form_.on && Altered) {
    QString error;
    const bool written = writeListFile(path_, historyLinesInTurn(rows()), &error);
    if (!written) {
      if (msgBox(QStringLiteral("Error saving ") + QDir::toNativeSeparators(path_) + kCrLf + kCrLf +
                     QStringLiteral("Close the window nonetheless?"),
                 mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
        Host::current().DialogResult = 0;
        return;
      }
    } else {
      Altered = false;
    }
  }
  closing_ = true;
  saveWindowPlacement(this, kPlace);
  QDialog::done(r);
}

bool frmHistory::eventFilter(QObject *watched, QEvent *event) {
  // The columns take their shares of the list's width as it is laid out.
  if (watched == lstVisitedSites->viewport() && event->type() == QEvent::Resize) fitColumns();
  if (watched == lstVisitedSites && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      LoadItems();
      return true;
    }
    if (key == Qt::Key_Delete) {
      RemoveItems();
      return true;
    }
    const Qt::KeyboardModifiers mods =
        static_cast<QKeyEvent *>(event)->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (form_.on && key == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
      CentreFormOnMain(this, 0);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmHistory::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitColumns();
}

void frmHistory::fitColumns() {
  const int width = lstVisitedSites->viewport()->width();
  lstVisitedSites->setColumnWidth(0, width * 12 / 26);
  lstVisitedSites->setColumnWidth(1, width * 10 / 26);
  lstVisitedSites->setColumnWidth(2, width * 2 / 26);
  // No column narrower than its header's caption.
  for (int c = 0; c < 3; ++c)
    lstVisitedSites->setColumnWidth(c, std::max(lstVisitedSites->columnWidth(c), lstVisitedSites->header()->sectionSizeHint(c)));
}

void frmHistory::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  lstVisitedSites->setFocus();
}

}  // namespace vh::web_lists
