#include "word_processor/lists_and_settings/auto_reload_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
constexpr int kPreloadLine = 1120, kSaveStartFileLine = 673, kStartFileLine = 672;
const QString kListPattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
QString listLine() { return G().settings.text(line::AutoReloadListFile); }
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

frmAutoReload::frmAutoReload(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAutoReload"));
  setWindowTitle(QStringLiteral("On starting program: tick box to selected files to autoload"));
  auto *bar = new QMenuBar(this);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  QMenu *list = bar->addMenu(QStringLiteral("&List"));
  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  auto item = [this](QMenu *m, const char *name, const QString &caption, const QString &key, auto slot) {
    QAction *a = m->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    connect(a, &QAction::triggered, this, slot);
  };
  item(file, "mnuLoadNow", QStringLiteral("Load selected files &now"), QStringLiteral("F12"), [this] { LoadNow(); });
  item(file, "mnuSave", QStringLiteral("&Save LST (and BAT) to disk"), QStringLiteral("Ctrl+S"), [this] { SaveList(); });
  item(file, "mnuSaveAs", QStringLiteral("Sa&ve LST (and BAT)  as ..."), QString(), [this] { SaveListAs(); });
  item(file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  item(list, "mnuAddFile", QStringLiteral("Add file to &list"), QStringLiteral("F8"), [this] { AddFile(); });
  item(list, "mnuFillFromFile", QStringLiteral("&Fill list from file"), QStringLiteral("Ctrl+F8"), [this] { FillFromList(); });
  item(list, "mnuSelectAll", QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), [this] { TickAll(true); });
  item(list, "mnuDeselectAll", QStringLiteral("D&eselect all"), QStringLiteral("Ctrl+E"), [this] { TickAll(false); });
  item(list, "mnuRemove", QStringLiteral("Remove selected &items"), QStringLiteral("Shift+Del"), [this] { RemoveTicked(); });
  item(list, "mnuClearList", QStringLiteral("Clea&r list"), QStringLiteral("Ctrl+R"), [this] { ClearList(); });
  item(list, "mnuStartAgain", QStringLiteral("Start a&gain"), QStringLiteral("Ctrl+G"), [this] { StartAgain(); });
  // The two captions name each other's action in the window the program
  // grew from; each here does what its caption says.
  item(misc, "mnuExplorer", QStringLiteral("E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), [] {
    const QString folder = FolderOfActiveText();
    if (!folder.isEmpty()) ExploreFolder(folder);
  });
  item(misc, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Shift+F1"), [] {
    const QString folder = FolderOfActiveText();
    if (!folder.isEmpty()) OpenSmallExplorer(folder);
  });
  item(misc, "mnuDesktop", QStringLiteral("&Desktop"), QStringLiteral("Ctrl+Shift+F1"), [] { ToggleDesktop(); });

  const ScribeSettings &s = G().settings;
  chkAutoReloadTexts = new QCheckBox(QStringLiteral("Autoload selected files on next start of program"), this);
  chkAutoSaveBatchFile = new QCheckBox(QStringLiteral("Also save batch file (.BAT) for command line execution"), this);
  chkPreloadListFile = new QCheckBox(QStringLiteral("Always preload list file"), this);
  chkAutoReloadTexts->setChecked(s.number(line::AutoReloadAtStart) == 1);
  chkAutoSaveBatchFile->setChecked(s.number(kSaveStartFileLine) == 1);
  chkPreloadListFile->setChecked(s.number(kPreloadLine) == 1);
  connect(chkAutoReloadTexts, &QCheckBox::clicked, this, [](bool on) { G().settings.set(line::AutoReloadAtStart, on ? 1 : 0); });
  connect(chkAutoSaveBatchFile, &QCheckBox::clicked, this, [](bool on) { G().settings.set(kSaveStartFileLine, on ? 1 : 0); });
  connect(chkPreloadListFile, &QCheckBox::clicked, this, [](bool on) { G().settings.set(kPreloadLine, on ? 1 : 0); });
  txtListFile = new QLineEdit(listLine(), this);
  txtBatchFile = new QLineEdit(s.text(kStartFileLine), this);
  const QString hint = QStringLiteral("Enter name(s) or find file to use on disk. A full path + file must be specified");
  txtListFile->setToolTip(hint);
  txtBatchFile->setToolTip(hint);
  connect(txtListFile, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(line::AutoReloadListFile, t); });
  connect(txtBatchFile, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.set(kStartFileLine, t); });
  imgListFile = new QPushButton(QStringLiteral("..."), this);
  imgBatchFile = new QPushButton(QStringLiteral("..."), this);
  imgListFile->setToolTip(QStringLiteral("Choose list file"));
  imgBatchFile->setToolTip(QStringLiteral("Choose .BAT file"));
  connect(imgListFile, &QPushButton::clicked, this, [this] { ChooseListFile(false); });
  connect(imgBatchFile, &QPushButton::clicked, this, [this] { ChooseListFile(true); });

  lstLoadedFiles = new QTreeWidget(this);
  lstLoadedFiles->setColumnCount(1);
  lstLoadedFiles->setHeaderLabels({QStringLiteral("Files (tick box to autoload later)")});
  lstLoadedFiles->setRootIsDecorated(false);
  lstLoadedFiles->installEventFilter(this);
  connect(lstLoadedFiles, &QTreeWidget::itemChanged, this, [this] { altered = true; });

  auto button = [this](QPushButton *&b, const QString &caption, auto slot) {
    b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, slot);
  };
  button(cmdLoadNow, QStringLiteral("Load &now"), [this] { LoadNow(); });
  button(cmdSaveToList, QStringLiteral("&Save"), [this] { SaveList(); });
  button(cmdSaveAs, QStringLiteral("Save &as ..."), [this] { SaveListAs(); });
  button(cmdAddFile, QStringLiteral("Add &file"), [this] { AddFile(); });
  button(cmdLoadFromList, QStringLiteral("&Fill from file"), [this] { FillFromList(); });
  button(cmdSelectAll, QStringLiteral("Select a&ll"), [this] { TickAll(true); });
  button(cmdDeSelectAll, QStringLiteral("D&eselect all"), [this] { TickAll(false); });
  button(cmdDelete, QStringLiteral("&Remove ticked"), [this] { RemoveTicked(); });
  button(cmdClearList, QStringLiteral("&Clear list"), [this] { ClearList(); });
  button(cmdStartAgain, QStringLiteral("Start a&gain"), [this] { StartAgain(); });
  button(ImageUp, QStringLiteral("\u25B2"), [this] { MoveItem(-1); });
  button(ImageDown, QStringLiteral("\u25BC"), [this] { MoveItem(1); });
  button(cmdCancel, QStringLiteral("E&xit"), [this] { close(); });

  auto *files = new QGridLayout;
  files->addWidget(new QLabel(QStringLiteral("List file"), this), 0, 0);
  files->addWidget(txtListFile, 0, 1);
  files->addWidget(imgListFile, 0, 2);
  files->addWidget(new QLabel(QStringLiteral(".BAT file"), this), 1, 0);
  files->addWidget(txtBatchFile, 1, 1);
  files->addWidget(imgBatchFile, 1, 2);
  auto *side = new QVBoxLayout;
  for (QPushButton *b : {cmdLoadNow, cmdSaveToList, cmdSaveAs, cmdAddFile, cmdLoadFromList, cmdSelectAll, cmdDeSelectAll,
                         cmdDelete, cmdClearList, cmdStartAgain})
    side->addWidget(b);
  auto *moves = new QHBoxLayout;
  moves->addWidget(ImageUp);
  moves->addWidget(ImageDown);
  moves->addWidget(new QLabel(QStringLiteral("Ctrl-U; Ctrl-D"), this));
  side->addLayout(moves);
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
  layout->addWidget(chkPreloadListFile);
  layout->addLayout(middle, 1);
  setMinimumSize(twipsToPixels(9000), twipsToPixels(5000));
  resize(std::max(minimumWidth(), 760), std::max(minimumHeight(), 480));
  const TwipsRect place = keptWindowPlacement(QStringLiteral("AutoReloadPlacement"));
  if (place.width > 0 && place.height > 0) restoreWindowPlacement(this, place, Host::current().mainWindow());
  Host::current().DialogResult = 0;
}

QStringList frmAutoReload::showModal(QWidget *parent) {
  frmAutoReload w(parent);
  runModal(w);
  return w.FilesToReload;
}

void frmAutoReload::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  if (chkPreloadListFile->isChecked()) ReadListFile();
  AddLoadedFiles();
  altered = false;
}

QList<AutoReloadItem> frmAutoReload::items() const {
  QList<AutoReloadItem> out;
  for (int i = 0; i < lstLoadedFiles->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *it = lstLoadedFiles->topLevelItem(i);
    out.append({it->text(0), it->checkState(0) == Qt::Checked});
  }
  return out;
}

void frmAutoReload::addItem(const AutoReloadItem &item) {
  auto *it = new QTreeWidgetItem({item.text});
  it->setData(0, Qt::UserRole, QStringLiteral("K_%1").arg(nextKey_++));
  it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
  it->setCheckState(0, item.ticked ? Qt::Checked : Qt::Unchecked);
  lstLoadedFiles->addTopLevelItem(it);
  altered = true;
}

void frmAutoReload::AddLoadedFiles() {
  QList<DocumentWindowBase *> texts;
  for (int slot = 1; slot <= G().DocumentSlots.size(); ++slot) {
    DocumentWindowBase *w = DocumentInSlot(slot);
    if (w && w->TXTextControl1 && w->TXTextControl1->textLength() > 0 &&
        !w->caption().contains(QLatin1String("Untitled")))
      texts.append(w);
  }
  if (!texts.isEmpty() &&
      msgBox(QStringLiteral("Add %1 currently loaded files to list?").arg(texts.size()),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) == mb::Yes)
    for (DocumentWindowBase *w : texts)
      addItem({w->caption() + QStringLiteral(" | ") + QString::number(w->TXTextControl1->selStart()), false});
  lstLoadedFiles->setFocus();
}

void frmAutoReload::ReadListFile() {
  const QString path = txtListFile->text();
  if (path.trimmed().isEmpty()) return;
  const AutoReloadRead read = readAutoReloadItems(path);
  if (read.status == ListFileStatus::Missing) {
    ReportMissingFile(path, 0);
    return;
  }
  if (read.status == ListFileStatus::ReadError) {
    msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly, QString(), this);
    return;
  }
  const bool was = altered;
  for (const AutoReloadItem &item : read.items) addItem(item);
  altered = was;
  lstLoadedFiles->setFocus();
}

void frmAutoReload::FillFromList() {
  if (txtListFile->text().trimmed().isEmpty()) return;
  if (msgBox(QStringLiteral("Clear existing list before loading one from disk?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) == mb::Yes)
    lstLoadedFiles->clear();
  ReadListFile();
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
  QString error;
  if (!writeAutoReloadItems(listPath, items(), &error)) {
    ReportFileError(listPath, false, error, true);
    return false;
  }
  altered = false;
  h.DialogResult = 1;
  if (chkAutoSaveBatchFile->isChecked()) {
    if (txtBatchFile->text().trimmed().isEmpty()) txtBatchFile->setText(startFileForList(listPath));
    const QString startPath = withListEnding(txtBatchFile->text(), QStringLiteral(".sh"));
    if (startPath != txtBatchFile->text()) txtBatchFile->setText(startPath);
    const QString program = QFileInfo(programFolder() + QStringLiteral("/VH_Scribe")).absoluteFilePath();
    if (!writeAutoReloadStartFile(startPath, program, QFileInfo(listPath).absoluteFilePath(), &error))
      ReportFileError(startPath, false, error, true);
  }
  if (chkAutoReloadTexts->isChecked()) {
    QStringList names;
    for (const AutoReloadItem &item : items()) {
      if (!item.ticked) continue;
      QString name = item.text.mid(item.text.lastIndexOf(QLatin1Char('/')) + 1);
      if (const qsizetype bar = name.indexOf(QLatin1Char('|')); bar >= 0) name = name.left(bar);
      names << name;
    }
    msgBox(QStringLiteral("%1 items for autoload:\r\n\r\n").arg(names.size()) + names.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Information, QString(), this);
  }
  return true;
}

void frmAutoReload::SaveListAs() {
  const QString chosen = PickFileFromTree(this, QStringLiteral("Save list as..."), kListPattern, txtListFile->text(), true);
  if (chosen.isEmpty()) return;
  txtListFile->setText(chosen);
  txtBatchFile->setText(startFileForList(chosen));
  SaveList();
}

void frmAutoReload::AddFile() {
  const QString chosen = PickFileFromTree(this, QStringLiteral("Add file to list"), QStringLiteral("*.*"), QString(), false);
  if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) addItem({chosen, false});
}

void frmAutoReload::LoadNow() {
  const QList<AutoReloadItem> all = items();
  const int ticked = int(std::count_if(all.begin(), all.end(), [](const AutoReloadItem &i) { return i.ticked; }));
  if (msgBox(QStringLiteral("Load %1 selected files now?").arg(ticked), mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  FilesToReload = QStringList(all.size() + 1);
  for (int i = 0; i < all.size(); ++i)
    if (all[i].ticked) FilesToReload[i + 1] = all[i].text;
  Host::current().DialogResult = 33;
  // The list stays as it was on disk; loading is no reason to ask.
  altered = false;
  leaving_ = true;
  close();
}

void frmAutoReload::RemoveTicked() {
  const QList<AutoReloadItem> all = items();
  const int ticked = int(std::count_if(all.begin(), all.end(), [](const AutoReloadItem &i) { return i.ticked; }));
  if (msgBox(QStringLiteral("Remove %1 selected items from list?").arg(ticked), mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) != mb::Yes)
    return;
  for (int i = lstLoadedFiles->topLevelItemCount() - 1; i >= 0; --i)
    if (lstLoadedFiles->topLevelItem(i)->checkState(0) == Qt::Checked) delete lstLoadedFiles->takeTopLevelItem(i);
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

void frmAutoReload::TickAll(bool on) {
  for (int i = 0; i < lstLoadedFiles->topLevelItemCount(); ++i)
    lstLoadedFiles->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void frmAutoReload::MoveItem(int step) {
  QTreeWidgetItem *current = lstLoadedFiles->currentItem();
  if (!current) return;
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
  const QString chosen = PickFileFromTree(this, batch ? QStringLiteral("Choose .BAT file") : QStringLiteral("Choose list file"),
                                          kListPattern, (batch ? txtBatchFile : txtListFile)->text(), false);
  if (!chosen.isEmpty()) (batch ? txtBatchFile : txtListFile)->setText(chosen);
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
  // An altered list is not dropped unasked: Yes saves it (a failed save
  // keeps the window open), No leaves it, Cancel stays.
  if (!leaving_ && altered) {
    const int answer = msgBox(QStringLiteral("The list has been altered. Save it to disk?"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes && !SaveList()) return;
  }
  if (chkAutoReloadTexts->isChecked()) G().settings.set(line::StartWindow, 0);
  keepWindowPlacement(this, QStringLiteral("AutoReloadPlacement"));
  QDialog::done(result);
}

void ShowAutoReloadWindow(QWidget *owner) {
  Host::current().DialogResult = 0;
  const QStringList entries = frmAutoReload::showModal(owner);
  if (Host::current().DialogResult != 33) return;
  bool opened = false;
  for (const QString &entry : entries) {
    if (entry.isEmpty()) continue;
    const QString path = autoReloadEntryPath(entry);
    if (!QFileInfo(path).isFile()) continue;
    LoadTextFiles(path);
    if (DocumentWindowBase *w = ActiveDocument(); w && SameFile(w->caption(), path)) {
      const int caret = autoReloadEntryCaret(entry);
      if (caret < w->TXTextControl1->textLength()) w->TXTextControl1->setSelStart(caret);
      opened = true;
    }
  }
  if (opened && G().frame) {
    G().frame->ListLoadedDocuments();
    ChooseLoadedText();
  }
}

}  // namespace vh::scribe
