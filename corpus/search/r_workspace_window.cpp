#include "corpus/search/r_workspace_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/string_find_window.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/search_menus.h"

namespace vh::corpus {

namespace {

const QString kRFilter = QStringLiteral("R files *.R)|*.R");

void runRCommand(const char *id) { CorpusCommands::shared().run(QString::fromLatin1(id)); }

// The script's text as the file holds it: plain text, CR LF line ends, in
// the encoding it came in.  A character Windows-1252 cannot hold makes the
// file UTF-8 (and `encoding` says so) rather than a "?" in its place.
QByteArray scriptBytes(const QString &text, TextEncoding &encoding) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  t.replace(u'\n', QLatin1String("\r\n"));
  return encodePlainText(t, encoding);
}

}  // namespace

QString defaultRScriptFile() { return QDir(programFolder()).filePath(QStringLiteral("R_Workspace.R")); }

QString withRExtension(const QString &path) {
  return path.right(2).toUpper() == QLatin1String(".R") ? path : path + QStringLiteral(".R");
}

frmRworkspace::frmRworkspace(CorpusSettings &settings, const QString &handOver, QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmRworkspace"));
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("menuBar"));
  QList<QAction *> actions;
  // Ctrl+1, Ctrl+Y ... are the text's keys in the original layout; here the
  // menu items carry them, once each, so that Qt never sees a key twice.
  addSearchMenu(menuBar_, this, QStringLiteral("&File"), "mnuFile",
                {{"mnuExit", QStringLiteral("E&xit"), "", [this] { close(); }},
                 {"mnuFont", QStringLiteral("F&ont"), "Ctrl+1", [this] { chooseFont(); }},
                 {"mnuCumClip", QStringLiteral("&Cumulative clipb. [Ctrl-Y]"), "Ctrl+Y", [this] { storageArea(); }},
                 {"mnuFind", QStringLiteral("&Find [Ctrl-F]"), "Ctrl+F", [this] { find(); }},
                 {"mnuOpenFile", QStringLiteral("&Open file [Ctrl-O]"), "Ctrl+O", [this] { openFile(); }},
                 {"mnuSave", QStringLiteral("&Save [Ctrl-S]"), "Ctrl+S", [this] { saveAs(); }},
                 {"mnuHelp", QStringLiteral("&Help [Ctrl-H]"), "Ctrl+H", [this] { help(); }}},
                actions);
  auto *buttons = new QHBoxLayout;
  const std::pair<const char *, const char *> buttonNames[] = {
      {"cmdOpenFile", "mnuOpenFile"}, {"cmdSave", "mnuSave"}, {"cmdFind", "mnuFind"}, {"cmdFonts", "mnuFont"},
      {"cmdCumClip", "mnuCumClip"},   {"cmdHelp", "mnuHelp"}, {"cmdExit", "mnuExit"}};
  for (const auto &[name, action] : buttonNames) {
    auto *b = new QToolButton(this);
    b->setObjectName(QLatin1String(name));
    QAction *a = menuAction(QLatin1String(action));
    b->setText(a->text().remove(u'&').section(QLatin1String(" ["), 0, 0));
    connect(b, &QToolButton::clicked, a, &QAction::trigger);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  RScriptText = new TextControl(this);
  RScriptText->setObjectName(QStringLiteral("RScriptText"));
  // The editor would take some of the menu's keys for itself (Ctrl+Y is
  // its redo): they go to the menu.
  RScriptText->editor()->installEventFilter(this);
  // ... and it would type the window's Alt keys into the script as letters.
  SharedWindowKeys::installOnly(this, {SharedWindowKey::ExploreFolder, SharedWindowKey::DirectoryLister,
                                       SharedWindowKey::Desktop, SharedWindowKey::WebsiteList});
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar_);
  layout->addLayout(buttons);
  layout->addWidget(RScriptText, 1);
  // Typing goes into the script from the moment the window opens, not into
  // the first of the buttons above it.
  RScriptText->editor()->setFocus();

  placeFromSettings(this, settings_, {r_line::WindowLeft, r_line::WindowTop, r_line::WindowWidth, r_line::WindowHeight});
  scriptFile_ = settings_.text(r_line::ScriptFile);
  // A name without a folder lies in the program folder, not in whatever
  // folder happens to be current.
  if (scriptFile_.trimmed().isEmpty()) scriptFile_ = defaultRScriptFile();
  else if (QFileInfo(scriptFile_).isRelative()) scriptFile_ = QDir(programFolder()).filePath(scriptFile_);
  // A file that holds no plain text is not the script: closing would write
  // over it.  The window then has no file until one is chosen with Ctrl+S.
  if (!loadScript(scriptFile_)) scriptFile_.clear();
  if (const QString font = settings_.text(r_line::FontName); !font.isEmpty()) RScriptText->setFontName(font);
  if (const qint64 size = settings_.number(r_line::FontSize); size > 0 && size <= 400) RScriptText->setFontSize(double(size));
  if (!handOver.isEmpty()) {
    QTextCursor cursor = RScriptText->editor()->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(handOver);
    RScriptText->editor()->setTextCursor(cursor);
  }
  renewCaption();
}

void frmRworkspace::open(CorpusSettings &settings, const QString &handOver, QWidget *parent) {
  frmRworkspace window(settings, handOver, parent);
  runModal(window);
}

QAction *frmRworkspace::menuAction(const QString &name) const { return findChild<QAction *>(name); }
QToolButton *frmRworkspace::button(const QString &name) const { return findChild<QToolButton *>(name); }

bool frmRworkspace::loadScript(const QString &path) {
  if (fileTextKind(path) == TextFileKind::Binary) {
    msgBox(QStringLiteral("This file holds no plain text and cannot be edited here:\r\n\r\n") + path, mb::Exclamation,
           QString(), this);
    return false;
  }
  QFile file(path);
  // A script written on this system is most likely UTF-8: it is read by its
  // byte-order mark or as UTF-8 where its bytes are, else as Windows-1252,
  // and saved the same way.
  const DecodedText decoded = decodePlainText(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  QString text = decoded.text;
  encoding_ = decoded.encoding;
  // A lone LF is a line break inside one paragraph, and one paragraph of a
  // long script is laid out at a cost in the square of its length: the
  // lines of an LF-only script go in as paragraphs.  The save writes every
  // line end as CR LF either way.
  if (text.contains(u'\n') && !text.contains(u'\r')) text.replace(u'\n', u'\r');
  RScriptText->setText(text);
  return true;
}

void frmRworkspace::renewCaption() { setWindowTitle(QStringLiteral("R workspace; file: ") + scriptFile_); }

void frmRworkspace::openFile() {
  const QString folder = QDir::currentPath();
  FileDialogAsk ask;
  ask.title = QStringLiteral("Open R file");
  ask.filter = kRFilter;
  ask.proposedName = scriptFile_;
  const QStringList chosen = askStandardFileDialog(ask);
  QDir::setCurrent(folder);
  if (chosen.isEmpty()) return;
  const QString path = withRExtension(chosen.first());
  if (fileTextKind(path) == TextFileKind::Binary) {
    loadScript(path);  // says so, and takes nothing
    return;
  }
  // The text in the window goes to its file first, as closing would save
  // it: the other file must not take the place of work never saved.
  if (!saveToScriptFile()) return;
  scriptFile_ = path;
  settings_.set(r_line::ScriptFile, scriptFile_);
  loadScript(scriptFile_);
  renewCaption();
}

void frmRworkspace::saveAs() {
  const QString folder = QDir::currentPath();
  FileDialogAsk ask;
  ask.title = QStringLiteral("Save text to file");
  ask.filter = kRFilter;
  ask.proposedName = scriptFile_;
  ask.saving = true;
  // The extension goes on before the dialog looks for a file to replace,
  // so that an existing script is not overwritten unasked.
  ask.defaultSuffix = QStringLiteral("R");
  const QStringList chosen = askStandardFileDialog(ask);
  QDir::setCurrent(folder);
  if (chosen.isEmpty()) return;
  scriptFile_ = withRExtension(chosen.first());
  settings_.set(r_line::ScriptFile, scriptFile_);
  saveToScriptFile();
  renewCaption();
}

bool frmRworkspace::saveToScriptFile() {
  if (scriptFile_.isEmpty()) {
    msgBox(QStringLiteral("The default file name is empty. Press Ctrl-S to enter a file name and save the workspace."),
           mb::Information, QString(), this);
    return false;
  }
  scriptFile_ = withRExtension(scriptFile_);
  QString error;
  if (writeWholeFile(scriptFile_, scriptBytes(RScriptText->text(), encoding_), &error)) return true;
  msgBox(QStringLiteral("The R workspace could not be saved:\r\n\r\n") + scriptFile_ + QStringLiteral("\r\n\r\n") +
             error + QStringLiteral("\r\n\r\nPress Ctrl-S to save it under another name."),
         mb::Exclamation, QString(), this);
  return false;
}

void frmRworkspace::chooseFont() {
  // The program's font dialog, as every other font choice of the program.
  const std::optional<QFont> chosen = askFont(RScriptText->editor()->font(), this);
  if (chosen && !chosen->family().isEmpty()) {
    RScriptText->setFontName(chosen->family());
    RScriptText->setFontSize(chosen->pointSizeF());
    settings_.set(r_line::FontName, chosen->family());
    settings_.set(r_line::FontSize, qRound(chosen->pointSizeF()));
  }
  RScriptText->editor()->setFocus();
}

void frmRworkspace::storageArea() {
  const QString selected = RScriptText->selText();
  Host::current().setValue(QStringLiteral("StorageAreaText"), selected);
  Host::current().setValue(QStringLiteral("StorageAreaMode"), selected.isEmpty() ? 9 : 1);
  runRCommand("StorageArea");
}

void frmRworkspace::find() { frmQuickStringFind::showFor(*RScriptText, FindTargetKind::TextViewer, settings_, this); }

void frmRworkspace::help() { runRCommand("ContextHelp"); }

void frmRworkspace::closeEvent(QCloseEvent *event) {
  event->ignore();
  reject();
}

void frmRworkspace::reject() {
  keepPlaceInSettings(this, settings_, {r_line::WindowLeft, r_line::WindowTop, r_line::WindowWidth, r_line::WindowHeight});
  if (!saveToScriptFile()) return;
  settings_.set(r_line::ScriptFile, scriptFile_);
  QDialog::reject();
}

bool frmRworkspace::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride) {
    if (actionForKey(menuBar_->findChildren<QAction *>(), static_cast<QKeyEvent *>(event), false)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmRworkspace::keyPressEvent(QKeyEvent *event) {
  const KeyCode code = keyCodeOf(*event);
  if (code.key == vk::Escape && code.shift == 0) {
    close();
    return;
  }
  if (handleSharedWindowKey(this, code)) return;
  QDialog::keyPressEvent(event);
}

}  // namespace vh::corpus

#include "moc_r_workspace_window.cpp"
