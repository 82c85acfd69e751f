#include "common/file_dialogs/auto_reload_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/auto_reload_list.h"
#include "common/core/auto_reload_start.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {
const QString kAtStart = QStringLiteral("AutoReload.AtStart");
const QString kSaveStartFile = QStringLiteral("AutoReload.SaveStartFile");
const QString kPreload = QStringLiteral("AutoReload.Preload");
const QString kListFile = QStringLiteral("AutoReload.ListFile");
const QString kStartFile = QStringLiteral("AutoReload.StartFile");
const QString kPlacement = QStringLiteral("AutoReloadPlacement");

bool settingOn(const QString &role) { return Host::current().setting(role, 0).toInt() == 1; }
void setSetting(const QString &role, const QVariant &value) { Host::current().setSetting(role, value); }
}  // namespace

QString autoReloadEntryPath(const QString &text) {
  const qsizetype bar = text.indexOf(QLatin1String(" | "));
  return (bar < 0 ? text : text.left(bar)).trimmed();
}

int autoReloadEntryCaret(const QString &text) {
  const qsizetype bar = text.indexOf(QLatin1String(" | "));
  if (bar < 0) return 0;
  const QString rest = text.mid(bar + 3).trimmed();
  qsizetype n = 0;
  while (n < rest.size() && n < 9 && rest[n].isDigit()) ++n;
  return rest.left(n).toInt();
}

QStringList autoReloadListEntries(const QStringList &fileLines) {
  QStringList out;
  for (const QString &line : fileLines)
    if (!line.isEmpty() && !line.startsWith(QLatin1Char(';'))) out << line;
  return out;
}

frmAutoReload::frmAutoReload(const AutoReloadForm &form, QWidget *parent) : QDialog(parent), form_(form) {
  const bool tt = form_.textTool;
  setObjectName(QStringLiteral("frmAutoReload"));
  setWindowTitle(tt ? QStringLiteral("Exit and auto reload")
                    : QStringLiteral("On starting program: tick box to selected files to autoload"));
  auto *bar = new QMenuBar(this);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  QMenu *list = bar->addMenu(QStringLiteral("&List"));
  auto item = [this](QMenu *m, const char *name, const QString &caption, const QString &key, auto slot) {
    QAction *a = m->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  if (tt)
    mnuAutoReload = item(file, "mnuAutoReload", QStringLiteral("&Auto reload selected files"), QStringLiteral("F12"),
                         [this] { AutoReloadSelected(); });
  mnuLoadNow = item(file, "mnuLoadNow", QStringLiteral("Load selected files &now"),
                    tt ? QStringLiteral("F5") : QStringLiteral("F12"), [this] { LoadNow(); });
  if (tt)
    mnuLoadFromFile = item(file, "mnuFillFromFile", QStringLiteral("&Fill list from file"), QStringLiteral("F8"),
                           [this] { FillFromList(); });
  mnuSaveToList = item(file, "mnuSave", tt ? QStringLiteral("&Save list to disk") : QStringLiteral("&Save LST (and BAT) to disk"),
                       QStringLiteral("Ctrl+S"), [this] { SaveList(); });
  mnuSaveAs = item(file, "mnuSaveAs", tt ? QStringLiteral("Sa&ve as ...") : QStringLiteral("Sa&ve LST (and BAT)  as ..."),
                   QString(), [this] { SaveListAs(); });
  if (tt) file->addSeparator();
  mnuExit = item(file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  if (!tt) {
    mnuAddFile = item(list, "mnuAddFile", QStringLiteral("Add file to &list"), QStringLiteral("F8"), [this] { AddFile(); });
    mnuLoadFromFile = item(list, "mnuFillFromFile", QStringLiteral("&Fill list from file"), QStringLiteral("Ctrl+F8"),
                           [this] { FillFromList(); });
  }
  mnuSelectAll = item(list, "mnuSelectAll", QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), [this] { ChooseAll(true); });
  mnuDeSelectAll = item(list, "mnuDeselectAll", tt ? QStringLiteral("&Deselect all") : QStringLiteral("D&eselect all"),
                        tt ? QStringLiteral("Ctrl+D") : QStringLiteral("Ctrl+E"), [this] { ChooseAll(false); });
  mnuDelete = item(list, "mnuRemove", QStringLiteral("Remove selected &items"), QStringLiteral("Shift+Del"),
                   [this] { RemoveChosen(); });
  mnuClearList = item(list, "mnuClearList", QStringLiteral("Clea&r list"), QStringLiteral("Ctrl+R"), [this] { ClearList(); });
  mnuStartAgain = item(list, "mnuStartAgain", QStringLiteral("Start a&gain"), QStringLiteral("Ctrl+G"), [this] { StartAgain(); });
  if (!tt) {
    QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
    // The two captions name each other's action in the window the program
    // grew from; each here does what its caption says.
    item(misc, "mnuExplorer", QStringLiteral("E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), [this] {
      const QString folder = form_.activeFolder ? form_.activeFolder() : QString();
      if (!folder.isEmpty()) ExploreFolder(folder);
    });
    item(misc, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Shift+F1"), [this] {
      const QString folder = form_.activeFolder ? form_.activeFolder() : QString();
      if (!folder.isEmpty() && form_.smallExplorer) form_.smallExplorer(folder);
    });
    item(misc, "mnuDesktop", QStringLiteral("&Desktop"), QStringLiteral("Ctrl+Shift+F1"), [] { ToggleDesktop(); });
  }
  ApplyMenuFont(bar);

  chkAutoReloadTexts = new QCheckBox(tt ? QStringLiteral("Auto &reload selected texts next time you start VH Workbench")
                                        : QStringLiteral("Autoload selected files on next start of program"),
                                     this);
  chkAutoSaveBatchFile = new QCheckBox(tt ? QStringLiteral("Save batch file (.BAT) for command line execution")
                                          : QStringLiteral("Also save batch file (.BAT) for command line execution"),
                                       this);
  chkAutoReloadTexts->setChecked(settingOn(kAtStart));
  chkAutoSaveBatchFile->setChecked(settingOn(kSaveStartFile));
  connect(chkAutoReloadTexts, &QCheckBox::clicked, this, [](bool on) { setSetting(kAtStart, on ? 1 : 0); });
  connect(chkAutoSaveBatchFile, &QCheckBox::clicked, this, [](bool on) { setSetting(kSaveStartFile, on ? 1 : 0); });
  if (!tt) {
    chkPreloadListFile = new QCheckBox(QStringLiteral("Always preload list file"), this);
    chkPreloadListFile->setChecked(settingOn(kPreload));
    connect(chkPreloadListFile, &QCheckBox::clicked, this, [](bool on) { setSetting(kPreload, on ? 1 : 0); });
  }
  const Host &host = Host::current();
  txtListFile = new QLineEdit(host.setting(kListFile).toString(), this);
  txtBatchFile = new QLineEdit(host.setting(kStartFile).toString(), this);
  if (!tt) {
    const QString hint = QStringLiteral("Enter name(s) or find file to use on disk. A full path + file must be specified");
    txtListFile->setToolTip(hint);
    txtBatchFile->setToolTip(hint);
    connect(txtListFile, &QLineEdit::textChanged, this, [](const QString &t) { setSetting(kListFile, t); });
    connect(txtBatchFile, &QLineEdit::textChanged, this, [](const QString &t) { setSetting(kStartFile, t); });
  }
  imgListFile = new QPushButton(QStringLiteral("..."), this);
  imgBatchFile = new QPushButton(QStringLiteral("..."), this);
  imgListFile->setToolTip(QStringLiteral("Choose list file"));
  imgBatchFile->setToolTip(tt ? QStringLiteral("Choose start file") : QStringLiteral("Choose .BAT file"));
  connect(imgListFile, &QPushButton::clicked, this, [this] { ChooseListFile(false); });
  connect(imgBatchFile, &QPushButton::clicked, this, [this] { ChooseListFile(true); });

  lstLoadedFiles = new QTreeWidget(this);
  lstLoadedFiles->setColumnCount(1);
  lstLoadedFiles->setRootIsDecorated(false);
  if (tt) {
    lstLoadedFiles->setHeaderHidden(true);
    lstLoadedFiles->setSelectionMode(QAbstractItemView::MultiSelection);
  } else {
    lstLoadedFiles->setHeaderLabels({QStringLiteral("Files (tick box to autoload later)")});
    lstLoadedFiles->installEventFilter(this);
    connect(lstLoadedFiles, &QTreeWidget::itemChanged, this, [this] { altered = true; });
  }

  // The text tool's buttons carry their menu items' captions; VH_Scribe's
  // have short captions of their own.
  auto button = [this](QPushButton *&b, const QString &caption, QAction *same) {
    b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, same, &QAction::trigger);
  };
  auto caption = [tt](QAction *a, const char *own) { return tt ? a->text() : QString::fromUtf8(own); };
  if (tt) button(cmdAutoReload, mnuAutoReload->text(), mnuAutoReload);
  button(cmdLoadNow, caption(mnuLoadNow, "Load &now"), mnuLoadNow);
  button(cmdSaveToList, caption(mnuSaveToList, "&Save"), mnuSaveToList);
  button(cmdSaveAs, caption(mnuSaveAs, "Save &as ..."), mnuSaveAs);
  if (!tt) button(cmdAddFile, QStringLiteral("Add &file"), mnuAddFile);
  button(cmdLoadFromList, caption(mnuLoadFromFile, "&Fill from file"), mnuLoadFromFile);
  button(cmdSelectAll, caption(mnuSelectAll, "Select a&ll"), mnuSelectAll);
  button(cmdDeSelectAll, caption(mnuDeSelectAll, "D&eselect all"), mnuDeSelectAll);
  button(cmdDelete, caption(mnuDelete, "&Remove ticked"), mnuDelete);
  button(cmdClearList, caption(mnuClearList, "&Clear list"), mnuClearList);
  button(cmdStartAgain, mnuStartAgain->text(), mnuStartAgain);
  button(cmdCancel, mnuExit->text(), mnuExit);
  if (!tt) {
    ImageUp = new QPushButton(QStringLiteral("\u25B2"), this);
    ImageDown = new QPushButton(QStringLiteral("\u25BC"), this);
    for (QPushButton *b : {ImageUp, ImageDown}) b->setAutoDefault(false);
    connect(ImageUp, &QPushButton::clicked, this, [this] { MoveItem(-1); });
    connect(ImageDown, &QPushButton::clicked, this, [this] { MoveItem(1); });
  }

  auto *files = new QGridLayout;
  if (tt) {
    files->addWidget(
        new QLabel(QStringLiteral("Enter name(s) or find file to use on disk. A full path to file must be specified"), this),
        0, 1, 1, 2);
  }
  const int first = tt ? 1 : 0;
  if (!tt) files->addWidget(new QLabel(QStringLiteral("List file"), this), first, 0);
  files->addWidget(txtListFile, first, 1);
  files->addWidget(imgListFile, first, 2);
  if (!tt) files->addWidget(new QLabel(QStringLiteral(".BAT file"), this), first + 1, 0);
  files->addWidget(txtBatchFile, first + 1, 1);
  files->addWidget(imgBatchFile, first + 1, 2);
  auto *side = new QVBoxLayout;
  for (QPushButton *b : {cmdAutoReload, cmdLoadNow, cmdLoadFromList, cmdSaveToList, cmdSaveAs, cmdAddFile, cmdSelectAll,
                         cmdDeSelectAll, cmdDelete, cmdClearList, cmdStartAgain})
    if (b) side->addWidget(b);
  if (!tt) {
    auto *moves = new QHBoxLayout;
    moves->addWidget(ImageUp);
    moves->addWidget(ImageDown);
    moves->addWidget(new QLabel(QStringLiteral("Ctrl-U; Ctrl-D"), this));
    side->addLayout(moves);
  }
  side->addStretch(1);
  side->addWidget(cmdCancel);
  auto *middle = new QHBoxLayout;
  middle->addWidget(lstLoadedFiles, 1);
  middle->addLayout(side);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(files);
  layout->addWidget(chkAutoReloadTexts);
  layout->addWidget(chkAutoSaveBatchFile);
  if (chkPreloadListFile) layout->addWidget(chkPreloadListFile);
  layout->addLayout(middle, 1);

  setMinimumSize(twipsToPixels(tt ? 9500 : 9000), twipsToPixels(tt ? 4800 : 5000));
  if (tt) resize(twipsToPixels(9500), twipsToPixels(6000));
  else resize(std::max(minimumWidth(), 760), std::max(minimumHeight(), 480));
  const TwipsRect place = keptWindowPlacement(kPlacement);
  if (place.width > 0 && place.height > 0) restoreWindowPlacement(this, place, Host::current().mainWindow());
  ApplyWindowStyle(this);
  if (tt) {
    ApplyUserFontToControls(this, 0);
    // The list starts from the texts loaded now, rebuilt at each opening.
    AddLoadedFiles();
  }
  Host::current().DialogResult = 0;
}

QStringList frmAutoReload::showModal(const AutoReloadForm &form, QWidget *parent) {
  frmAutoReload w(form, parent);
  runModal(w);
  return w.ChosenEntries;
}

void frmAutoReload::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (activated_ || form_.textTool) return;
  activated_ = true;
  if (chkPreloadListFile->isChecked()) ReadListFile();
  AddLoadedFiles();
  altered = false;
}

QStringList frmAutoReload::entries() const {
  QStringList out;
  for (int i = 0; i < lstLoadedFiles->topLevelItemCount(); ++i) out << lstLoadedFiles->topLevelItem(i)->text(0);
  return out;
}

bool frmAutoReload::isChosen(int row) const {
  const QTreeWidgetItem *it = lstLoadedFiles->topLevelItem(row);
  if (!it) return false;
  return form_.textTool ? it->isSelected() : it->checkState(0) == Qt::Checked;
}

int frmAutoReload::chosenCount() const {
  int n = 0;
  for (int i = 0; i < lstLoadedFiles->topLevelItemCount(); ++i) n += isChosen(i) ? 1 : 0;
  return n;
}

void frmAutoReload::addEntry(const QString &text, bool chosen) {
  auto *it = new QTreeWidgetItem({text});
  if (!form_.textTool) {
    it->setData(0, Qt::UserRole, QStringLiteral("K_%1").arg(nextKey_++));
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
  }
  lstLoadedFiles->addTopLevelItem(it);
  if (form_.textTool && chosen) it->setSelected(true);
  altered = true;
}

void frmAutoReload::AddLoadedFiles() {
  const QStringList texts = form_.loadedTexts ? form_.loadedTexts() : QStringList();
  if (form_.textTool) {
    for (const QString &t : texts) addEntry(t, false);
    return;
  }
  if (!texts.isEmpty() &&
      msgBox(QStringLiteral("Add %1 currently loaded files to list?").arg(texts.size()),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) == mb::Yes)
    for (const QString &t : texts) addEntry(t, false);
  lstLoadedFiles->setFocus();
}

void frmAutoReload::ReadListFile() {
  const QString path = txtListFile->text();
  if (path.trimmed().isEmpty()) return;
  const ListFileContents file = readListFile(path);
  if (file.status == ListFileStatus::Missing) {
    if (form_.reportMissing) form_.reportMissing(path);
    return;
  }
  if (!file.ok()) {
    msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly, QString(), this);
    return;
  }
  const bool was = altered;
  for (const QString &line : file.lines)
    if (line.startsWith(QLatin1Char(';')) && !comments_.contains(line)) comments_ << line;
  if (form_.textTool) {
    for (const QString &line : autoReloadListEntries(file.lines)) addEntry(line, false);
  } else {
    for (const QString &line : file.lines)
      if (const std::optional<AutoReloadItem> item = autoReloadItemFromLine(line)) addEntry(item->text, item->ticked);
  }
  altered = was;
  lstLoadedFiles->setFocus();
}

void frmAutoReload::FillFromList() {
  const QString path = txtListFile->text();
  if (path.trimmed().isEmpty()) return;
  // The text tool names a missing list before it asks anything; a pipe, a
  // device or a folder by the list's name is there, but is no list file it
  // can open.
  if (form_.textTool && !QFileInfo(path).isFile()) {
    if (!QFileInfo::exists(path)) {
      if (form_.reportMissing) form_.reportMissing(path);
    } else {
      msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly, QString(), this);
    }
    return;
  }
  const QString question = form_.textTool ? QStringLiteral("Clear existing list before loading one from list?")
                                          : QStringLiteral("Clear existing list before loading one from disk?");
  if (msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) == mb::Yes) {
    lstLoadedFiles->clear();
    altered = true;
  }
  ReadListFile();
}

bool frmAutoReload::refuseOpenText(const QString &path) {
  // A list or start script is a text like any other: written over the file
  // an open window holds (the list being edited, a link to it), it would
  // leave that window's text and its file apart, and its next save would
  // write the list away again.
  return SayIfDocumentWindowHolds(QFileInfo(path).absoluteFilePath(), this);
}

bool frmAutoReload::writeList(const QString &path) {
  if (refuseOpenText(path)) return false;
  QString error;
  bool ok = false;
  if (form_.textTool) {
    QStringList lines = comments_;
    for (int i = 0; i < lstLoadedFiles->topLevelItemCount(); ++i)
      if (isChosen(i)) lines << lstLoadedFiles->topLevelItem(i)->text(0);
    ok = writeListFile(path, lines, &error);
  } else {
    QList<AutoReloadItem> items;
    for (int i = 0; i < lstLoadedFiles->topLevelItemCount(); ++i)
      items.append({lstLoadedFiles->topLevelItem(i)->text(0), isChosen(i)});
    ok = writeAutoReloadItems(path, items, &error, comments_);
  }
  if (!ok && form_.reportWriteFailure) form_.reportWriteFailure(path, error);
  return ok;
}

bool frmAutoReload::writeStartScript(const QString &listPath) {
  if (txtBatchFile->text().trimmed().isEmpty()) txtBatchFile->setText(startFileForList(listPath));
  const QString startPath = withListEnding(txtBatchFile->text(), QStringLiteral(".sh"));
  if (startPath != txtBatchFile->text()) txtBatchFile->setText(startPath);
  setSetting(kStartFile, startPath);
  if (refuseOpenText(startPath)) return false;
  QString error;
  // The program and the list each go as one quoted word: a blank or "$("
  // in a path is never read by the shell as more than a name.
  if (!writeAutoReloadStartFile(startPath, form_.program, QFileInfo(listPath).absoluteFilePath(), &error)) {
    if (form_.reportWriteFailure) form_.reportWriteFailure(startPath, error);
    return false;
  }
  return true;
}

bool frmAutoReload::SaveList() {
  Host &h = Host::current();
  h.DialogResult = 0;
  if (txtListFile->text().trimmed().isEmpty()) {
    msgBox(QStringLiteral("No list file named: enter a full path + file name."), mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  const QString listPath = withListEnding(txtListFile->text(), QStringLiteral(".lst"));
  if (listPath != txtListFile->text()) txtListFile->setText(listPath);
  setSetting(kListFile, listPath);
  if (!writeList(listPath)) return false;
  altered = false;
  h.DialogResult = 1;
  // A start script that could not be written is said so; the text tool's
  // window then stays, so the choice is not lost with it (VH_Scribe's list
  // is written all the same).
  if (chkAutoSaveBatchFile->isChecked() && !writeStartScript(listPath) && form_.textTool) {
    h.DialogResult = 0;
    return false;
  }
  if (!form_.textTool && chkAutoReloadTexts->isChecked()) {
    QStringList names;
    for (int i = 0; i < lstLoadedFiles->topLevelItemCount(); ++i) {
      if (!isChosen(i)) continue;
      const QString text = lstLoadedFiles->topLevelItem(i)->text(0);
      QString name = text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
      if (const qsizetype bar = name.indexOf(QLatin1Char('|')); bar >= 0) name = name.left(bar);
      names << name;
    }
    msgBox(QStringLiteral("%1 items for autoload:\r\n\r\n").arg(names.size()) + names.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Information, QString(), this);
  }
  return true;
}

void frmAutoReload::SaveListAs() {
  const QString pattern =
      form_.textTool ? QStringLiteral("*.lst;*.txt;*.asc;*.tar") : QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
  auto pick = [&](const QString &proposed) {
    return form_.pickFile ? form_.pickFile(this, QStringLiteral("Save list as..."), pattern, proposed, true) : QString();
  };
  QString chosen = pick(txtListFile->text());
  // The picker asked about the name as typed; the list goes under its
  // ending, so a list already standing under that name is asked about too.
  for (;;) {
    if (chosen.isEmpty()) return;
    const QString listPath = withListEnding(chosen, QStringLiteral(".lst"));
    if (listPath == chosen || !QFileInfo::exists(listPath)) break;
    const int answer = AskOverwrite(QFileInfo(listPath).absoluteFilePath());
    if (answer == mb::Yes) break;
    if (answer != mb::No) return;
    chosen = pick(listPath);
  }
  chosen = withListEnding(chosen, QStringLiteral(".lst"));
  txtListFile->setText(chosen);
  txtBatchFile->setText(startFileForList(chosen));
  SaveList();
}

void frmAutoReload::AddFile() {
  const QString chosen =
      form_.pickFile ? form_.pickFile(this, QStringLiteral("Add file to list"), QStringLiteral("*.*"), QString(), false)
                     : QString();
  if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) addEntry(chosen, false);
}

void frmAutoReload::LoadNow() {
  if (msgBox(QStringLiteral("Load %1 selected files now?").arg(chosenCount()), mb::YesNo | mb::Question, QString(), this) !=
      mb::Yes)
    return;
  ChosenEntries.clear();
  for (int i = 0; i < lstLoadedFiles->topLevelItemCount(); ++i)
    ChosenEntries << (isChosen(i) ? lstLoadedFiles->topLevelItem(i)->text(0) : QString());
  Host::current().DialogResult = 33;
  // The list stays as it was on disk; loading is no reason to ask.
  altered = false;
  leaving_ = true;
  done(QDialog::Accepted);
}

void frmAutoReload::AutoReloadSelected() {
  if (!chkAutoReloadTexts->isChecked()) {
    close();
    return;
  }
  const int count = chosenCount();
  if (count == 0) {
    msgBox(QStringLiteral("No items selected for auto reloading!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Save autoload list with %1 selected items?").arg(count), mb::YesNo | mb::Question, QString(),
             this) == mb::Yes) {
    // A list that could not be written keeps the window, so the choice is
    // not lost with it.
    if (!SaveList()) return;
  }
  close();
}

void frmAutoReload::RemoveChosen() {
  if (msgBox(QStringLiteral("Remove %1 selected items from list?").arg(chosenCount()),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  for (int i = lstLoadedFiles->topLevelItemCount() - 1; i >= 0; --i)
    if (isChosen(i)) delete lstLoadedFiles->takeTopLevelItem(i);
  altered = true;
}

void frmAutoReload::ClearList() {
  if (msgBox(QStringLiteral("Clear list of all items?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  lstLoadedFiles->clear();
  altered = true;
}

void frmAutoReload::StartAgain() {
  if (msgBox(QStringLiteral("Clear list and insert names of current loaded files?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  lstLoadedFiles->clear();
  altered = true;
  AddLoadedFiles();
}

void frmAutoReload::ChooseAll(bool on) {
  if (form_.textTool) {
    on ? lstLoadedFiles->selectAll() : lstLoadedFiles->clearSelection();
    return;
  }
  for (int i = 0; i < lstLoadedFiles->topLevelItemCount(); ++i)
    lstLoadedFiles->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void frmAutoReload::MoveItem(int step) {
  QTreeWidgetItem *current = lstLoadedFiles->currentItem();
  if (!current || form_.textTool) return;
  const int row = lstLoadedFiles->indexOfTopLevelItem(current);
  const int other = row + step;
  if (other < 0 || other >= lstLoadedFiles->topLevelItemCount()) return;
  QTreeWidgetItem *neighbour = lstLoadedFiles->topLevelItem(other);
  const QString text = current->text(0);
  const Qt::CheckState state = current->checkState(0);
  current->setText(0, neighbour->text(0));
  current->setCheckState(0, neighbour->checkState(0));
  neighbour->setText(0, text);
  neighbour->setCheckState(0, state);
  lstLoadedFiles->setCurrentItem(neighbour);
  altered = true;
}

void frmAutoReload::ChooseListFile(bool batch) {
  QLineEdit *box = batch ? txtBatchFile : txtListFile;
  const QString title = form_.textTool ? (batch ? QStringLiteral("Choose start file") : QStringLiteral("Choose list file"))
                                       : (batch ? QStringLiteral("Choose .BAT file") : QStringLiteral("Choose list file"));
  const QString pattern = form_.textTool ? QStringLiteral("*.*") : QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
  const QString chosen = form_.pickFile ? form_.pickFile(this, title, pattern, box->text(), false) : QString();
  if (!chosen.isEmpty()) box->setText(chosen);
}

bool frmAutoReload::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstLoadedFiles && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) return true;
    if (key->key() == Qt::Key_Space && mods == Qt::NoModifier) {
      if (QTreeWidgetItem *it = lstLoadedFiles->currentItem())
        it->setCheckState(0, it->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      return true;
    }
    if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
      close();
      return true;
    }
    if ((key->key() == Qt::Key_U || key->key() == Qt::Key_D) && mods == Qt::ControlModifier) {
      MoveItem(key->key() == Qt::Key_U ? -1 : 1);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmAutoReload::done(int result) {
  // VH_Scribe's altered list is not dropped unasked: Yes saves it (a failed
  // save keeps the window open), No leaves it, Cancel stays.
  if (!form_.textTool && !leaving_ && altered) {
    const int answer = msgBox(QStringLiteral("The list has been altered. Save it to disk?"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes && !SaveList()) return;
  }
  keepWindowPlacement(this, kPlacement);
  QDialog::done(result);
}

}  // namespace vh
