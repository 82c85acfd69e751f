#include "common/file_dialogs/templates_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_endings.h"
#include "common/core/rename_window.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"

namespace vh {

namespace {
QString templateListPath() {
  QString path = Host::current().keptValue(QStringLiteral("TemplateListPath")).toString();
  if (path.isEmpty()) path = programFolder() + QStringLiteral("/Templates.lst");
  return path;
}
QString fileNameOfPath(const QString &path) {
  const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return slash < 0 ? path : path.mid(slash + 1);
}
QString bareCaption(QString caption) {
  caption.remove(QLatin1Char('&'));
  return caption;
}
}  // namespace

frmTemplates::frmTemplates(QWidget *parent, TemplatesForm form) : QDialog(parent), form_(std::move(form)) {
  setObjectName(QStringLiteral("frmTemplates"));
  txtDescription = new QLineEdit(this);
  txtDescription->setObjectName(QStringLiteral("txtDescription"));
  lstDescription = new QListWidget(this);
  lstDescription->setObjectName(QStringLiteral("lstDescription"));
  lstFiles = new QListWidget(this);
  lstFiles->setObjectName(QStringLiteral("lstFiles"));
  if (form_.buttons) buildButtons();
  else buildMenus();

  connect(lstDescription, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_) return;
    lstFiles->setCurrentRow(row);
    const bool divider = row >= 0 && row < entries.size() && entries[row].isDivider();
    txtDescription->setText(row >= 0 && row < entries.size() && !divider ? entries[row].description : QString());
  });
  connect(lstFiles, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_) lstDescription->setCurrentRow(row);
  });
  connect(lstDescription, &QListWidget::itemDoubleClicked, this, [this] { Choose(0); });
  connect(lstFiles, &QListWidget::itemDoubleClicked, this, [this] { Choose(0); });
  lstDescription->installEventFilter(this);

  ReadTemplateList();
  const int index = Host::current().value(QStringLiteral("TemplateListIndex"), 0).toInt();
  if (index >= 0 && index < entries.size()) lstDescription->setCurrentRow(index);
  const TwipsRect place = keptWindowPlacement(QStringLiteral("TemplatesPlacement"));
  if (form_.buttons) {
    ApplyUserFontToControls(this, 0);
    CentreFormOnScreen(this, parent);
  } else if (place.width > 0 && place.height > 0) {
    restoreWindowPlacement(this, place, Host::current().mainWindow());
  }
  ListAltered = 0;
  ApplyWindowStyle(this);
  if (form_.fileManager && menuBar) ApplyMenuFont(menuBar);
  if (form_.buttonColour > 0) {
    paintWidgetBackground(this, long(form_.buttonColour));
    for (QPushButton *b : findChildren<QPushButton *>()) paintWidgetBackground(b, long(form_.buttonColour));
  }
  lstDescription->setFocus();
}

std::optional<QString> frmTemplates::pick(const QString &title, const QString &pattern, const QString &proposed, bool save) {
  if (form_.pickFile) {
    const QString chosen = form_.pickFile(title, pattern, proposed, save);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  }
  return pickTextWindowFile({save, pattern, title, proposed, QString()});
}

std::optional<QString> frmTemplates::pickWithTree(const QString &title, const QString &pattern, const QString &proposed,
                                                  bool save) {
  if (form_.pickFile) return pick(title, pattern, proposed, save);
  // The tree file picker, which shows what is asked for in its title; the
  // current folder is the same afterwards.
  const QString kept = QDir::currentPath();
  const QString chosen = chooseListFile(this, title, pattern, proposed, save);
  QDir::setCurrent(kept);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

void frmTemplates::OpenWithProgram() {
  const int row = lstDescription->currentRow();
  if (row < 0 || row >= entries.size() || entries[row].isDivider()) return;
  const QString path = resolvedPath(row);
  if (path.isEmpty()) return;
  // The program gets the path as one argument of its own: no blank or
  // quote in it changes what runs.
  if (OpenFileWithChosenProgram(path) && form_.openedWithProgram) form_.openedWithProgram(path);
}

void frmTemplates::buildButtons() {
  auto button = [this](const char *name, const char *caption) {
    auto *b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  cmdOk = button("cmdOk", "&Load selected file");
  cmdInsert = button("cmdInsert", "&Insert file into current text");
  cmdViewFile = button("cmdViewFile", "&View selected file");
  cmdGetTemplate = button("cmdGetTemplate", "&Get template list");
  cmdCopyAlteredText = button("cmdCopyAlteredText", "C&opy text to list");
  cmdGetFile = button("cmdGetFile", "Get &file");
  cmdDeleteItem = button("cmdDeleteItem", "&Delete item");
  cmdSaveList = button("cmdSaveList", "&Save list");
  cmdCancel = button("cmdCancel", "&Cancel");
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, [this] { Choose(0); });
  connect(cmdInsert, &QPushButton::clicked, this, [this] { Choose(1); });
  connect(cmdViewFile, &QPushButton::clicked, this, [this] { ViewFile(); });
  connect(cmdGetTemplate, &QPushButton::clicked, this, [this] { OpenTemplateList(); });
  connect(cmdCopyAlteredText, &QPushButton::clicked, this, [this] { CopyTextToList(); });
  connect(cmdGetFile, &QPushButton::clicked, this, [this] { AddFile(); });
  connect(cmdDeleteItem, &QPushButton::clicked, this, [this] { DeleteEntry(); });
  connect(cmdSaveList, &QPushButton::clicked, this, [this] { SaveTemplateList(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseTemplateList(0); });
  // Enter in the box copies its text and goes no further: passed on, it
  // would press the default button and close the window with a template.
  txtDescription->installEventFilter(this);

  auto *lists = new QHBoxLayout;
  lists->addWidget(lstDescription, 1);
  lists->addWidget(lstFiles, 1);
  auto *edit = new QHBoxLayout;
  edit->addWidget(txtDescription, 1);
  edit->addWidget(cmdCopyAlteredText);
  auto *rowOne = new QHBoxLayout;
  for (QPushButton *b : {cmdOk, cmdInsert, cmdViewFile, cmdGetTemplate}) rowOne->addWidget(b);
  auto *rowTwo = new QHBoxLayout;
  for (QPushButton *b : {cmdGetFile, cmdDeleteItem, cmdSaveList, cmdCancel}) rowTwo->addWidget(b);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(edit);
  layout->addLayout(rowOne);
  layout->addLayout(rowTwo);
  resize(760, 460);
}

void frmTemplates::CopyTextToList() {
  const int row = lstDescription->currentRow();
  if (row < 0 || row >= entries.size() || entries[row].isDivider()) return;
  const QString text = txtDescription->text();
  // An empty description or one beginning ";" would be read back as a
  // comment and shift every later entry.
  if (const QString problem = templateDescriptionProblem(text); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    txtDescription->setText(entries[row].description);
    return;
  }
  entries[row].description = text;
  lstDescription->item(row)->setText(text);
  ListAltered = 1;
  lstDescription->setFocus();
}

void frmTemplates::buildMenus() {
  menuBar = new QMenuBar(this);
  auto item = [this](QMenu *m, const QString &caption, const QString &key, auto slot) {
    QAction *a = m->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  if (form_.fileManager) {
    item(file, QStringLiteral("Au&to load file"), QStringLiteral("Ctrl+T"), [this] { Choose(0); });
    item(file, QStringLiteral("Se&lect program for file"), QStringLiteral("Ctrl+L"), [this] { OpenWithProgram(); });
  } else {
    item(file, QStringLiteral("&Load selected file"), QStringLiteral("Ctrl+L"), [this] { Choose(0); });
    item(file, QStringLiteral("Insert file into &text"), QStringLiteral("Ctrl+T"), [this] { Choose(1); });
  }
  item(file, QStringLiteral("&Information on file"), QStringLiteral("Ctrl+I"), [this] { FileInfo(); });
  file->addSeparator();
  item(file, QStringLiteral("&Open template list"), QStringLiteral("Ctrl+O"), [this] { OpenTemplateList(); });
  item(file, QStringLiteral("&Save template list"), QStringLiteral("Ctrl+S"), [this] { SaveTemplateList(); });
  file->addSeparator();
  item(file, QStringLiteral("&Close window"), QStringLiteral("Ctrl+Q"), [this] { CloseTemplateList(0); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("Vie&w selected file"), QStringLiteral("Ctrl+W"), [this] { ViewFile(); });
  edit->addSeparator();
  item(edit, QStringLiteral("&Add file to list"), QStringLiteral("Ctrl+A"), [this] { AddFile(); });
  item(edit, QStringLiteral("&Delete file from list"), QStringLiteral("Shift+Del"), [this] { DeleteEntry(); });
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("Item &up"), QStringLiteral("Ctrl+U"), [this] { MoveEntry(-1); });
  item(view, QStringLiteral("Item &down"), QStringLiteral("Ctrl+D"), [this] { MoveEntry(1); });
  item(view, QStringLiteral("Dividin&g line"), QStringLiteral("Ctrl+G"), [this] { AddDivider(); });

  auto *buttons = new QHBoxLayout;
  struct ButtonRow {
    const char *caption;
    const char *menu;
    const char *name;
  };
  const QList<ButtonRow> kButtons =
      form_.fileManager
          ? QList<ButtonRow>{{"Load", "Auto load file", "cmdInsertFile"}, {"Program", "Select program for file", "cmdLoadFile"},
                             {"View", "View selected file", "cmdView"}, {"Open list", "Open template list", "cmdFileOpen"},
                             {"Info", "Information on file", "cmdFileInfo"}, {"Add", "Add file to list", "cmdAddFile"},
                             {"Save list", "Save template list", "cmdFileSave"}, {"Delete", "Delete file from list", "cmdDelete"},
                             {"Divider", "Dividing line", "cmdDivider"}, {"Up", "Item up", "cmdUp"},
                             {"Down", "Item down", "cmdDown"}, {"Exit", "Close window", "cmdExitProg"}}
          : QList<ButtonRow>{{"Load", "Load selected file", ""}, {"Insert", "Insert file into text", ""},
                             {"Info", "Information on file", ""}, {"Open list", "Open template list", ""},
                             {"Save list", "Save template list", ""}, {"View", "View selected file", ""},
                             {"Add", "Add file to list", ""}, {"Delete", "Delete file from list", ""},
                             {"Up", "Item up", ""}, {"Down", "Item down", ""}, {"Divider", "Dividing line", ""},
                             {"Exit", "Close window", ""}};
  for (const ButtonRow &b : kButtons) {
    auto *button = new QPushButton(QString::fromLatin1(b.caption), this);
    button->setObjectName(QLatin1String(b.name));
    button->setAutoDefault(false);
    const QString menu = QString::fromLatin1(b.menu);
    connect(button, &QPushButton::clicked, this, [this, menu] {
      if (QAction *a = action(menu)) a->trigger();
    });
    buttons->addWidget(button);
  }
  auto *lists = new QHBoxLayout;
  lists->addWidget(lstDescription, 1);
  lists->addWidget(lstFiles, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(txtDescription);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);
  resize(760, 460);

  txtDescription->installEventFilter(this);
  connect(txtDescription, &QLineEdit::textEdited, this, [this](const QString &text) {
    const int row = lstDescription->currentRow();
    if (row < 0 || row >= entries.size() || entries[row].isDivider() || text.isEmpty()) return;
    if (text.startsWith(QLatin1Char(';'))) {
      msgBox(templateDescriptionProblem(text), mb::OkOnly | mb::Exclamation, QString(), this);
      txtDescription->setText(entries[row].description);
      return;
    }
    entries[row].description = text;
    lstDescription->item(row)->setText(text);
    ListAltered = 1;
  });
}

void frmTemplates::showModal(QWidget *parent, TemplatesForm form) {
  frmTemplates w(parent, std::move(form));
  runModal(w);
  if (!w.closing_) w.done(QDialog::Rejected);
}

QAction *frmTemplates::action(const QString &caption) const {
  if (!menuBar) return nullptr;
  for (QAction *a : menuBar->findChildren<QAction *>())
    if (bareCaption(a->text()) == caption) return a;
  return nullptr;
}

void frmTemplates::showCaption() {
  setWindowTitle(templateListPath() + QStringLiteral("  |  ") + QString::number(entries.size()) +
                 QStringLiteral(" items"));
}

void frmTemplates::fillLists(int select) {
  filling_ = true;
  lstDescription->clear();
  lstFiles->clear();
  for (const TemplateEntry &e : entries) {
    lstDescription->addItem(e.description);
    lstFiles->addItem(e.isDivider() ? e.path : fileNameOfPath(e.path));
  }
  filling_ = false;
  if (select >= 0 && select < entries.size()) lstDescription->setCurrentRow(select);
  showCaption();
}

void frmTemplates::ReadTemplateList() {
  Host &host = Host::current();
  QString path = templateListPath();
  // Only a name that is not there is missing: a pipe, a device or a folder
  // of that name goes to the reader, which says what it is.
  if (!QFileInfo::exists(path)) {
    // A list kept the Windows way (a settings file from Windows) is named
    // through the drive table before its other drive-folder form is tried.
    const QString native = nativeListPath(path);
    const QString other = QFileInfo(native).isFile() ? native : MapDriveFolderPath(path);
    if (!QFileInfo(other).isFile()) {
      ShowCannotLocate(other.isEmpty() ? path : other);
      showCaption();
      return;
    }
    path = other;
  }
  QList<TemplateEntry> read;
  QString error;
  if (!readTemplateList(path, read, &error)) {
    msgBox(QStringLiteral("Cannot read this file :") + kCrLf + kCrLf + path + kCrLf + kCrLf + error,
           mb::OkOnly | mb::Exclamation, QString(), this);
    // The caption still names the list the window stands for, with no items.
    showCaption();
    return;
  }
  host.keepValue(QStringLiteral("TemplateListPath"), path);
  entries = read;
  fillLists(0);
  ListAltered = 0;
}

void frmTemplates::Choose(int insert) {
  const int row = lstDescription->currentRow();
  if (row < 0 || row >= entries.size() || entries[row].isDivider()) return;
  Host::current().keepValue(QStringLiteral("TemplateInsertFlag"), insert);
  CloseTemplateList(1);
}

void frmTemplates::CloseTemplateList(int mode) {
  const int row = lstDescription->currentRow();
  if (mode == 1 && row >= 0 && row < entries.size() && !entries[row].isDivider()) {
    Host::current().setValue(QStringLiteral("TemplateListIndex"), row);
    // An entry without a folder lies beside its list, as the window's own
    // view and information take it: the opener gets the path it can open.
    Host::current().setValue(QStringLiteral("ChosenTemplatePath"),
                             templateFileOnDisk(entries[row].path, templateListPath()));
  }
  done(QDialog::Accepted);
}

void frmTemplates::AddFile() {
  std::optional<QString> chosen;
  if (form_.buttons) {
    FileDialogRequest r;
    r.title = QStringLiteral("Select text template");
    r.filters = dialogFilters(QStringLiteral("RTF Format (*.rtf)|*.rtf|All files (*.*)|*.*"));
    chosen = RunFileDialog(r);
  } else {
    chosen = pickWithTree(QStringLiteral("Select text template"),
                          form_.fileManager ? QStringLiteral("*.tpl") : QStringLiteral("*.*"), QString(), false);
  }
  if (!chosen || !QFileInfo::exists(*chosen)) return;
  entries.append({templateDescriptionOf(*chosen), *chosen});
  fillLists(int(entries.size()) - 1);
  ListAltered = 1;
}

void frmTemplates::DeleteEntry() {
  const int row = lstDescription->currentRow();
  if (row < 0 || row >= entries.size()) return;
  if (msgBox(QStringLiteral("Remove the following item?") + kCrLf + kCrLf + entries[row].description + kCrLf +
                 fileNameOfPath(entries[row].path) + kCrLf + kCrLf,
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes) {
    // The button form asks about the list at closing after either answer.
    if (form_.buttons) ListAltered = 1;
    return;
  }
  entries.removeAt(row);
  fillLists(std::min(row, int(entries.size()) - 1));
  ListAltered = 1;
}

void frmTemplates::MoveEntry(int step) {
  const int row = lstDescription->currentRow();
  const int other = row + step;
  if (row < 0 || other < 0 || other >= entries.size()) return;
  entries.swapItemsAt(row, other);
  fillLists(other);
  ListAltered = 1;
}

void frmTemplates::AddDivider() {
  entries.append({templateDivider(), templateDivider()});
  fillLists(int(entries.size()) - 1);
  ListAltered = 1;
}

QString frmTemplates::resolvedPath(int row) {
  if (row < 0 || row >= entries.size() || entries[row].isDivider()) return QString();
  const QString path = templateFileOnDisk(entries[row].path, templateListPath());
  if (QFileInfo::exists(path)) return path;
  const QString other = MapDriveFolderPath(path);
  if (!other.isEmpty() && QFileInfo::exists(other)) return other;
  ShowCannotLocate(path);
  return QString();
}

void frmTemplates::ViewFile() {
  const int row = lstDescription->currentRow();
  // A shortcut, an address or a dial-up entry goes to the desktop's opener.
  if (form_.buttons && row >= 0 && row < entries.size()) {
    const QString link = entries[row].path;
    if (endsWithAnyOf(link, {".lnk", ".url", ".pbk"})) {
      Host::current().SelectedFileName = link;
      openWithDesktop(QUrl::fromLocalFile(link));
      return;
    }
  }
  const QString path = resolvedPath(row);
  if (path.isEmpty()) return;
  if (form_.viewFile) {
    form_.viewFile(path);
    return;
  }
  Host &host = Host::current();
  host.SelectedFileName = path;
  host.setValue(QStringLiteral("TextWindowFile"), path);
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  host.showTextWindow();
}

void frmTemplates::FileInfo() {
  const QString path = resolvedPath(lstDescription->currentRow());
  if (!path.isEmpty()) ShowFileInformation(path, this);
}

bool frmTemplates::askSaveAltered() {
  while (ListAltered == 1) {
    if (msgBox(QStringLiteral("Save altered template list before exiting?") + kCrLf + kCrLf + templateListPath() + kCrLf,
               mb::YesNo | mb::Question, QString(), this) != mb::Yes)
      return true;
    SaveTemplateList();
  }
  return true;
}

void frmTemplates::OpenTemplateList() {
  // Edits of the list shown are not dropped unasked.
  if (ListAltered == 1) {
    const int answer = msgBox(QStringLiteral("Save altered template list before another is opened?") + kCrLf + kCrLf +
                                  templateListPath() + kCrLf,
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes && !SaveTemplateList()) return;
  }
  const std::optional<QString> chosen =
      form_.chooseList ? form_.chooseList()
      : form_.fileManager
          ? pick(QStringLiteral("Select list of templates"), QStringLiteral("*.lst;*.txt;*.asc"), QString(), false)
          : pick(QStringLiteral("Open template list"), QStringLiteral("*.*"), QString(), false);
  if (!chosen || chosen->isEmpty()) return;
  const QString before = templateListPath();
  Host::current().keepValue(QStringLiteral("TemplateListPath"), *chosen);
  QList<TemplateEntry> read;
  QString error;
  if (!readTemplateList(*chosen, read, &error)) {
    Host::current().keepValue(QStringLiteral("TemplateListPath"), before);
    msgBox(QStringLiteral("Cannot read this file :") + kCrLf + kCrLf + *chosen + kCrLf + kCrLf + error,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  entries = read;
  fillLists(0);
  ListAltered = 0;
}

bool frmTemplates::SaveTemplateList() {
  std::optional<QString> chosen;
  if (form_.buttons) {
    FileDialogRequest r;
    r.kind = FileDialogRequest::Save;
    r.title = QStringLiteral("Save template list to disk");
    r.fileName = templateListPath();
    r.filters = dialogFilters(QStringLiteral("Template list files (*.lst)|*.lst|All files (*.*)|*.*"));
    chosen = RunFileDialog(r);
  } else {
    chosen = pickWithTree(QStringLiteral("Save template list to disk"),
                          form_.fileManager ? QStringLiteral("*.lst;*.txt;*.asc") : QStringLiteral("*.lst;*.cfl;*.txt;*.asc"),
                          templateListPath(), true);
  }
  if (!chosen) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  // Written whole: the old list stays until the new one is complete.
  const bool ok = writeTemplateList(*chosen, entries, &error);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    if (form_.saveFailed)
      form_.saveFailed(*chosen, error);
    else
      msgBox(QStringLiteral("Cannot save this file :") + kCrLf + kCrLf + *chosen + kCrLf + kCrLf + error,
             mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  Host::current().keepValue(QStringLiteral("TemplateListPath"), *chosen);
  ListAltered = 0;
  showCaption();
  return true;
}

bool frmTemplates::eventFilter(QObject *watched, QEvent *event) {
  if (form_.buttons && watched == txtDescription && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      CopyTextToList();
      return true;
    }
  }
  // The menu's shortcuts act in the whole window, ahead of the box's own
  // editing keys (Ctrl+A would select its text, Shift+Del cut it).
  if (menuBar && watched == txtDescription && event->type() == QEvent::ShortcutOverride) {
    if (actionForKey(menuBar->findChildren<QAction *>(), static_cast<QKeyEvent *>(event), false)) {
      event->ignore();
      return true;
    }
  }
  if (watched == lstDescription && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    const auto mods = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      if (form_.buttons && mods == Qt::ControlModifier) CloseTemplateList(0);
      else Choose(mods == Qt::ControlModifier && !form_.fileManager ? 1 : 0);
      return true;
    }
    if (k->key() == Qt::Key_Escape) return CloseTemplateList(0), true;
    if (k->key() == Qt::Key_Delete && mods == Qt::NoModifier) return DeleteEntry(), true;
    if (k->key() == Qt::Key_Space) return ViewFile(), true;
    if (k->key() == Qt::Key_F5) return OpenTemplateList(), true;
    if (k->key() == Qt::Key_F10) return SaveTemplateList(), true;
    if (k->key() == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) return CentreFormOnMain(this, 0), true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmTemplates::done(int result) {
  if (!closing_) {
    closing_ = true;
    askSaveAltered();
    keepWindowPlacement(this, QStringLiteral("TemplatesPlacement"));
  }
  QDialog::done(result);
}

// --- frmCustomTemplate ---------------------------------------------------------

namespace {
struct TemplateGroup {
  const char *caption, *text;
  QStringList singles;
};
const QList<TemplateGroup> &templateGroups() {
  static const QList<TemplateGroup> groups = {
      {"HTML files", "*.htm;*.html;*.xhtml", {"*.xhtml", "*.html", "*.htm"}},
      {"PDF files", "*.pdf", {}},
      {"Text files", "*.rtf;*.txt;*.lst;*.asc", {"*.rtf", "*.txt", "*.lst", "*.asc"}},
      {"Office files", "*.doc;*.docx;*.ppt;*.pptx;*.xls;*.xlsx", {"*.doc", "*.docx", "*.ppt", "*.pptx", "*.xls", "*.xlsx"}},
      {"Images", "*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.ico", {"*.jpg", "*.jpeg", "*.png", "*.gif", "*.bmp", "*.ico"}},
      {"Audio files", "*.mp3;*.wav", {"*.mp3", "*.wav"}},
      {"Videos", "*.flv;*.mpg;*.mpeg;*.mp4;*.wmv", {"*.flv", "*.mpg", "*.mpeg", "*.mp4", "*.wmv"}},
  };
  return groups;
}
}  // namespace

QString rebuildCustomTemplate(const QString &box, const QList<bool> &ticked) {
  QString t = box == QLatin1String("*.*") ? QString() : box;
  for (int g = 0; g < templateGroups().size(); ++g) {
    const TemplateGroup &group = templateGroups()[g];
    const QString text = QString::fromLatin1(group.text);
    const qsizetype at = t.indexOf(text);
    if (at >= 0) t.remove(at, text.size());
    if (!ticked.value(g)) continue;
    bool present = false;
    for (const QString &single : group.singles) present = present || t.contains(single);
    if (present) continue;
    if (t.size() > 1) t += QLatin1Char(';');
    t += text;
  }
  if (t.isEmpty()) return QStringLiteral("*.*");
  while (t.startsWith(QLatin1Char(';'))) t.remove(0, 1);
  while (t.contains(QLatin1String(";;"))) t.replace(QLatin1String(";;"), QLatin1String(";"));
  if (t.endsWith(QLatin1Char(';'))) t.chop(1);
  return t.isEmpty() ? QStringLiteral("*.*") : t;
}

frmCustomTemplate::frmCustomTemplate(const QString &listPath, QWidget *parent) : QDialog(parent), path_(listPath) {
  setObjectName(QStringLiteral("frmCustomTemplate"));
  lstTemplates = new QListWidget(this);
  auto *Frame1 = new QGroupBox(this);
  auto *label = new QLabel(QStringLiteral("Enter template to be used"), Frame1);
  txtCustomTemplate = new QLineEdit(Frame1);
  cmdGetTemplate = new QPushButton(QStringLiteral("&Take from list"), Frame1);
  cmdStoreTemplate = new QPushButton(QStringLiteral("&Store in list"), Frame1);
  cmdDelete = new QPushButton(QStringLiteral("&Delete from list"), this);
  cmdPorceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdPorceed->setDefault(true);
  auto *frameLayout = new QVBoxLayout(Frame1);
  frameLayout->addWidget(label);
  frameLayout->addWidget(txtCustomTemplate);
  auto *frameButtons = new QHBoxLayout;
  frameButtons->addWidget(cmdGetTemplate);
  frameButtons->addWidget(cmdStoreTemplate);
  frameLayout->addLayout(frameButtons);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdDelete);
  buttons->addStretch();
  buttons->addWidget(cmdPorceed);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstTemplates, 1);
  layout->addWidget(Frame1);
  Host &host = Host::current();
  if (host.value(QStringLiteral("CustomTemplateGroups"), 0).toInt() == 1) {
    auto *bar = new QMenuBar(this);
    bar->addAction(QStringLiteral("&Cancel"), this, &frmCustomTemplate::Cancel);
    bar->addAction(QStringLiteral("&Proceed"), this, &frmCustomTemplate::Proceed);
    bar->addAction(QStringLiteral("C&lear"), this, &frmCustomTemplate::Clear);
    layout->setMenuBar(bar);
    auto *groups = new QGridLayout;
    for (int g = 0; g < templateGroups().size(); ++g) {
      auto *box = new QCheckBox(QString::fromLatin1(templateGroups()[g].caption), this);
      box->setObjectName(QStringLiteral("chkGroup") + QString::number(g));
      box->setChecked(host.setting(QStringLiteral("CustomTemplate.Group") + QString::number(g), 0).toInt() == 1);
      connect(box, &QCheckBox::clicked, this, [this, g](bool on) {
        Host::current().setSetting(QStringLiteral("CustomTemplate.Group") + QString::number(g), on ? 1 : 0);
        if (!clearing_) rebuild();
      });
      groupBoxes << box;
      groups->addWidget(box, g / 4, g % 4);
    }
    layout->addLayout(groups);
    cmdClear = new QPushButton(QStringLiteral("C&lear"), this);
    cmdClear->setAutoDefault(false);
    buttons->insertWidget(1, cmdClear);
    connect(cmdClear, &QPushButton::clicked, this, &frmCustomTemplate::Clear);
  }
  layout->addLayout(buttons);
  resize(460, 420);

  // Something else where the list should be (a folder) is a list that
  // cannot be read, never one to write.
  if (path_.isEmpty() || !QFileInfo::exists(path_)) {
    ShowCannotLocate(path_);
  } else {
    // A list an editor saved again as UTF-16 or UTF-32 is read by its
    // characters; one whose bytes make no lines of text (a zero byte, wide
    // units that make no characters) is not taken, as its items would be
    // written back as garbage over it.
    const QString notText = QStringLiteral("Its bytes are not lines of text.");
    QByteArray text;
    QString error;
    ListReadRules rules{notText};
    rules.notText = notText;
    const ListFileStatus status = readListBytes(path_, &text, &error, rules);
    if (status == ListFileStatus::Ok) {
      read_ = splitListLines(text);
    } else {
      // A list not read whole is never written back over.
      readFailed_ = true;
      withholdListFile(path_);
      msgBox(QStringLiteral("Cannot read this file :") + kCrLf + kCrLf + path_ + kCrLf + kCrLf + error,
             mb::OkOnly | mb::Exclamation, QString(), this);
    }
  }
  lstTemplates->addItems(read_);
  showItemCount();
  if (!read_.isEmpty()) lstTemplates->setCurrentRow(0);
  txtCustomTemplate->setText(Host::current().value(QStringLiteral("TemplatePattern")).toString());
  applyNameBoxFont(txtCustomTemplate);

  connect(cmdGetTemplate, &QPushButton::clicked, this, &frmCustomTemplate::TakeTemplate);
  connect(lstTemplates, &QListWidget::itemDoubleClicked, this, &frmCustomTemplate::TakeTemplate);
  connect(cmdStoreTemplate, &QPushButton::clicked, this, [this] {
    lstTemplates->addItem(txtCustomTemplate->text());
    showItemCount();
  });
  connect(cmdDelete, &QPushButton::clicked, this, &frmCustomTemplate::DeleteTemplate);
  connect(cmdPorceed, &QPushButton::clicked, this, &frmCustomTemplate::Proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &frmCustomTemplate::Cancel);
  // Enter and Delete in the list are the list's own: Enter must not reach
  // the default button and close the window.
  lstTemplates->installEventFilter(this);
  ApplyWindowStyle(this);
}

void frmCustomTemplate::TakeTemplate() {
  const QListWidgetItem *it = lstTemplates->currentItem();
  if (it && !it->text().isEmpty()) txtCustomTemplate->setText(it->text());
}

void frmCustomTemplate::DeleteTemplate() {
  QListWidgetItem *it = lstTemplates->currentItem();
  if (!it) return;
  if (msgBox(QStringLiteral("Remove this item?") + kCrLf + kCrLf + it->text(), mb::YesNo | mb::Question, QString(),
             this) == mb::Yes) {
    delete it;
    showItemCount();
  }
}

void frmCustomTemplate::showItemCount() {
  setWindowTitle(fileNameOfPath(path_) + QStringLiteral("   [ ") + QString::number(lstTemplates->count()) +
                 QStringLiteral(" items ]"));
}

bool frmCustomTemplate::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstTemplates && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return TakeTemplate(), true;
      if (key->key() == Qt::Key_Delete) return DeleteTemplate(), true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<QString> frmCustomTemplate::ask(const QString &listPath, const QString &pattern, QWidget *parent) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("TemplatePattern"), pattern);
  h.DialogResult = -1;
  frmCustomTemplate w(listPath, parent);
  runModal(w);
  if (!w.written_) w.done(QDialog::Rejected);
  if (h.DialogResult != 1) return std::nullopt;
  return h.value(QStringLiteral("TemplatePattern")).toString();
}

void frmCustomTemplate::Proceed() {
  Host &h = Host::current();
  h.DialogResult = 1;
  if (!txtCustomTemplate->text().trimmed().isEmpty()) h.setValue(QStringLiteral("TemplatePattern"), txtCustomTemplate->text());
  done(QDialog::Accepted);
}

void frmCustomTemplate::rebuild() {
  if (Host::current().setting(QStringLiteral("CustomTemplate.Rebuild"), 0).toInt() != 1) return;
  QList<bool> ticked;
  for (QCheckBox *b : groupBoxes) ticked << b->isChecked();
  txtCustomTemplate->setText(rebuildCustomTemplate(txtCustomTemplate->text(), ticked));
}

void frmCustomTemplate::Clear() {
  clearing_ = true;
  for (QCheckBox *b : groupBoxes)
    if (b->isChecked()) b->click();
  clearing_ = false;
  txtCustomTemplate->clear();
}

void frmCustomTemplate::Cancel() {
  Host::current().DialogResult = -1;
  done(QDialog::Rejected);
}

void frmCustomTemplate::done(int result) {
  if (!written_) {
    written_ = true;
    QStringList lines;
    for (int i = 0; i < lstTemplates->count(); ++i) lines << lstTemplates->item(i)->text();
    // Written whole, and only when changed; a list that was missing is
    // made, so that the next opening finds it.
    const bool due = lines != read_ || !QFileInfo::exists(path_);
    QString error;
    if (due && !path_.isEmpty() && !readFailed_ && !writeListFile(path_, lines, &error))
      msgBox(QStringLiteral("Cannot save this file :") + kCrLf + kCrLf + path_ + kCrLf + kCrLf + error,
             mb::OkOnly | mb::Exclamation, QString(), this);
  }
  QDialog::done(result);
}

}  // namespace vh
