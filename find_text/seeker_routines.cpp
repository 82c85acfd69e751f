#include "find_text/seeker_routines.h"

#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_information_window.h"

#include <QBoxLayout>
#include <QToolButton>

#include <array>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QFileInfo>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/plain_text_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/suite_paths.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/sound_window/sound_window.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/browser_window/browser_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "find_text/search/file_kinds.h"
#include "find_text/image_viewer_window.h"
#include "find_text/search/search_engine.h"
#include "find_text/search/search_text.h"
#include "find_text/seeker_settings.h"
#include "find_text/show_text_window.h"

namespace vh::seeker {

namespace {

const QString kTextTool = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Workbench\\VH_Workbench.exe");

TextWindowRunner &textWindowRunner() {
  static TextWindowRunner runner;
  return runner;
}


}  // namespace

// --- Messages ---

void ShowOptionUnavailable() { Host::current().showOptionUnavailable(); }

void ShowSeekerFileInformation(const QStringList &texts, QWidget *parent, const std::function<void()> &view) {
  ShortFormLayout layout;
  layout.clipButton = true;
  layout.scanCaption = QStringLiteral("&Survey");
  layout.scan = [] { ShowOptionUnavailable(); };
  layout.view = view;
  ShowFileInformationTexts(texts, parent, layout);
}

void WarnNoTicks() { msgBox(QStringLiteral("No ticks in any check boxes."), mb::OkOnly | mb::Information); }

QString recycleBinNoteText(qint64 count) {
  return QStringLiteral("The deleted files  [ ") + QString::number(count) +
         QStringLiteral(" ]  can be retrieved from the Windows Recycle Bin\r\nvia the Windows Explorer\r\n");
}

void ShowRecycleBinNote(qint64 count) {
  QApplication::beep();
  msgBox(recycleBinNoteText(count), mb::OkOnly | mb::Information);
}

bool AskOpenWithAccess() {
  return msgBox(joinLines({QStringLiteral("File has the extension .MDB / .ACCDB."), QString(),
                           QStringLiteral("Do you wish to load it with Microsoft Access ?"), QString(), QString()}),
                mb::YesNo | mb::Question) == mb::Yes;
}

bool ConfirmAllFilesTemplate(const QString &templates) {
  if (templates.trimmed() != QLatin1String("*.*")) return true;
  const QString text = QStringLiteral("The file template is set to \"All Files\" ( *.* )\t\r\n\r\n") +
                       QStringLiteral("Please confirm that this is what you intend.\r\n");
  return msgBox(text, mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes;
}

// --- Opening files ---

void setTextWindowRunner(TextWindowRunner runner) { textWindowRunner() = std::move(runner); }

void ShowFileInTextWindow(const QString &path, qint64 position, qint64 length) {
  if (textWindowRunner()) {
    textWindowRunner()(path, position, length);
    return;
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("TextWindowFile"), path);
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  frm_RTF_HTM window(host.mainWindow());
  // The find is shown selected, a quarter of the text's height from its top.
  if (position > 0) {
    window.ThisTextCtrl->setSelStart(int(position - 1));
    window.ThisTextCtrl->setSelLength(int(std::max<qint64>(length, 0)));
    QTimer::singleShot(0, &window, [&window, position] { window.MovePosToFirstLine(int(position - 1)); });
  }
  frm_RTF_HTM::run(window);
}

bool ShowFindOfSearch(const QString &path, qint64 position, const QString &findString) {
  if (textWindowRunner()) {
    textWindowRunner()(path, position, findString.size());
    return true;
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("TextWindowFile"), path);
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  frm_RTF_HTM window(host.mainWindow());
  window.ShowSearchBar(findString);
  if (position > 0) {
    window.ThisTextCtrl->setSelStart(int(position - 1));
    window.ThisTextCtrl->setSelLength(int(findString.size()));
    QTimer::singleShot(0, &window, [&window, position] { window.MovePosToFirstLine(int(position - 1)); });
  }
  frm_RTF_HTM::run(window);
  return !window.searchCancelled();
}

bool ChooseQuickFontLines(SeekerSettings &settings, int nameLine, int sizeLine, QWidget *parent) {
  // "-----" keeps the font, "0" the size.
  const QuickFontFormResult c = frmQuickNameSize::showForm(finderQuickFontForm(), parent);
  const bool sized = sizeLine > 0 && c.size > 0;
  if (!c.applied || (c.fontName.isEmpty() && !sized)) return false;
  if (!c.fontName.isEmpty()) settings.set(nameLine, c.fontName);
  if (sized) settings.set(sizeLine, c.size);
  return true;
}

bool RunMyProgram(SeekerSettings &settings) {
  const QString command = settings.text(line::MyProgram).trimmed();
  if (command.isEmpty()) {
    ShowCannotLocate(command);
    return false;
  }
  // A line that names a program whole is that program, blanks in its path
  // and all ("&Browse" keeps such a path as it is).
  if (const QString whole = userProgramPath(command); !whole.isEmpty())
    return startProgramOrTell({whole, {}, QString()});
  // Else the program is the part in double quotes, or the part up to the
  // first blank, and its own arguments follow.
  QString named, rest;
  if (command.startsWith(QLatin1Char('"')) && command.indexOf(QLatin1Char('"'), 1) > 0) {
    const qsizetype close = command.indexOf(QLatin1Char('"'), 1);
    named = command.mid(1, close - 1);
    rest = command.mid(close + 1).trimmed();
  } else {
    const qsizetype blank = command.indexOf(QLatin1Char(' '));
    named = blank < 0 ? command : command.left(blank);
    rest = blank < 0 ? QString() : command.mid(blank + 1);
  }
  // Found by its path, or on PATH by its bare name; never in the current
  // folder, which holds whatever files the folder searched brought.
  QString program = userProgramPath(named);
  if (program.isEmpty()) {
    const QString other = MapDriveFolderPath(named);
    program = other == named ? QString() : userProgramPath(other);
    if (program.isEmpty()) {
      ShowCannotLocate(named);
      return false;
    }
    const QString kept = other.contains(QLatin1Char(' ')) ? QLatin1Char('"') + other + QLatin1Char('"') : other;
    settings.set(line::MyProgram, rest.isEmpty() ? kept : kept + QLatin1Char(' ') + rest);
  }
  // Its own arguments as a shell would split them; no shell runs them.
  return startProgramOrTell({program, QProcess::splitCommand(rest), QString()});
}

void ShowHelpTree(QWidget *parent) {
  const QString help = QDir(programFolder()).filePath(QStringLiteral("VH_Seeker_Help.rtf"));
  if (!QFileInfo(help).isFile()) {
    ShowCannotLocate(help);
    return;
  }
  frmTreeHelp::showModal(help, parent, HelpLayout::Headings);
}

struct ReplaceView::State {
  QPointer<frm_RTF_HTM> window;
  QString path;
};

ReplaceView::ReplaceView() : state_(std::make_unique<State>()) {}

ReplaceView::~ReplaceView() { close(); }

QWidget *ReplaceView::show(const QString &path, const QString &findString, const QString &replaceString,
                           const QString &controlText, qint64 position, qint64 length) {
  if (state_->window && state_->path != path) close();
  if (!state_->window) {
    Host &host = Host::current();
    host.setValue(QStringLiteral("TextWindowFile"), path);
    host.setValue(QStringLiteral("TextWindowMode"), 0);
    auto *window = new frm_RTF_HTM(host.mainWindow());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->ShowReplaceBar(findString, replaceString);
    window->show();
    window->raise();
    state_->window = window;
    state_->path = path;
  }
  state_->window->ShowReplacementFind(controlText, int(position), int(length));
  return state_->window;
}

void ReplaceView::replaced(const QString &replaceString) {
  if (state_->window) state_->window->TakeReplacement(controlTextOfPlain(expandReplaceCodes(replaceString)));
}

void ReplaceView::close() {
  if (state_->window) state_->window->CloseReplaceView();
  state_->window = nullptr;
  state_->path.clear();
}

QWidget *ReplaceView::window() const { return state_->window; }

void CopyFilesOfFolders(const QStringList &names, const QStringList &paths, const QString &notedFolder, QWidget *parent) {
  Host &h = Host::current();
  if (paths.isEmpty()) {
    WarnNoTicks();
    return;
  }
  h.MarkedFileCount = int(paths.size());
  h.setValue(QStringLiteral("CopyMoveMode"), 1);
  h.setValue(QStringLiteral("CopyMoveSourceFolder"), notedFolder);
  h.setValue(QStringLiteral("CopyMoveFromTreePicker"), 0);
  h.setValue(QStringLiteral("MarkedFileNames"), names);
  h.setValue(QStringLiteral("MarkedFilePaths"), paths);
  CopyMoveOptions options;
  options.beeps = true;
  options.finderForm = true;
  frmCopyMove::showModal(options, parent);
  // The next caller's files are of one folder again.
  h.setValue(QStringLiteral("MarkedFilePaths"), QStringList());
}

bool ShowSourceOfFile(const QString &path, const QString &findString, bool searchBar, Qt::CaseSensitivity findCase) {
  if (textWindowRunner()) {
    textWindowRunner()(path, -1, findString.size());
    return true;
  }
  frm_RTF_ASC window(path, Host::current().mainWindow());
  if (searchBar) window.ShowSearchBar(findString);
  if (!findString.isEmpty()) {
    const qsizetype at = window.ThisTextCtrl->toPlainText().indexOf(findString, 0, findCase);
    if (at >= 0) window.selectFind(at, findString.size());
  }
  frm_RTF_ASC::run(window);
  return !window.searchCancelled();
}

namespace {
// The place in a plain box's text (one character a line end) of a place in
// the search's text, where each line end is CR LF.
qint64 boxPositionOf(const QString &boxText, qint64 searchPosition) {
  qint64 counted = 0, at = 0;
  for (; at < boxText.size() && counted < searchPosition; ++at)
    counted += boxText[at] == QLatin1Char('\n') ? 2 : 1;
  return at;
}
}  // namespace

void ShowLocateFind(const QString &path, qint64 start, qint64 length, const SeekerSettings &settings) {
  const QString lower = path.toLower();
  const bool html = lower.contains(QLatin1String(".htm")) || lower.contains(QLatin1String(".xhtm"));
  if (settings.number(line::HtmlAsHtml) != 0 || !html) {
    ShowFileInTextWindow(path, start + 1, length);
    return;
  }
  frm_RTF_ASC window(path, Host::current().mainWindow());
  window.selectFind(boxPositionOf(window.ThisTextCtrl->toPlainText(), start), length);
  frm_RTF_ASC::run(window);
}

void ShowInternalBrowser(const QString &address) {
  static BrowserState state;
  state.finderForm = true;
  state.homeAddress = address;
  QWidget *main = Host::current().mainWindow();
  // The work area less a margin of 360 twips on every side.
  state.place = [main](QWidget &w) {
    if (const std::optional<TwipsRect> area = workAreaOf(&w, main))
      restoreWindowPlacement(&w, insetBy(*area, 360), main);
  };
  state.chooseFile = [] {
    FileDialogRequest ask;
    ask.kind = FileDialogRequest::Open;
    ask.title = QStringLiteral("Load an internet file from disk");
    ask.filters = {QStringLiteral("Internet files (*.htm;*.html;*.xhtml)"), QStringLiteral("All files (*.*)")};
    const std::optional<QString> chosen = RunFileDialog(ask);
    return chosen ? *chosen : QString();
  };
  frmBrowser::showModal(state, address, 0, ActiveModalOr(main));
}

void ShowImageViewer(const QString &path) {
  // The picture's folder is current while the viewer lists it, so that
  // its neighbours are the ones stepped through.
  const QString kept = QDir::currentPath();
  QDir::setCurrent(QFileInfo(path).absolutePath());
  imageViewerState().currentFile = QFileInfo(path).absoluteFilePath();
  frmQuickImageViewer::showModal(ActiveModalOr(Host::current().mainWindow()));
  QDir::setCurrent(kept);
}

bool opensInInternalBrowser(const QString &path, const SeekerSettings &settings) {
  return settings.number(line::HtmlAsHtml) == 1 &&
         endsWithAnyOf(path, {".HTM", ".PHP", ".ASP", ".CGI", ".HTML", ".XHTML"});
}

bool ViewFileByType(const QString &path, qint64 position, const QString &findString,
                    const SeekerSettings &settings) {
  const QString upper = path.toUpper();
  if (upper.endsWith(QLatin1String(".PDF"))) {
    const QString current = QDir::currentPath();
    startUserProgramWith(settings.text(line::PdfViewer), path);
    QDir::setCurrent(current);
    return false;
  }
  auto office = [&](const char *program) {
    StartOfficeProgram(QLatin1String(program), path);
    return false;
  };
  if (endsWithAnyOf(path, {".DOC", ".DOCX"})) return office("WINWORD.EXE");
  if (endsWithAnyOf(path, {".PPT", ".PPTX"})) return office("POWERPNT.EXE");
  if (upper.endsWith(QLatin1String(".PUB"))) return office("MSPUB.EXE");
  if (endsWithAnyOf(path, {".MDB", ".ACCDB"})) {
    if (AskOpenWithAccess()) StartOfficeProgram(QStringLiteral("MSACCESS.EXE"), path);
    return false;
  }
  if (endsWithAnyOf(path, {".XLS", ".XLSX", ".DBF"})) return office("EXCEL.EXE");
  if (endsWithAnyOf(path, {".WAV", ".MP3"})) {
    ShowSoundWindow(path, true);
    return false;
  }
  if (endsWithAnyOf(path, {".BMP", ".JPG", ".JPE", ".JPEG", ".ICO", ".GIF", ".WMF", ".PNG", ".TIF"})) {
    ShowImageViewer(path);
    return false;
  }
  const bool html = isHtmlName(path);
  const bool htmlAsHtml = settings.number(line::HtmlAsHtml) == 1;
  if (html && htmlAsHtml) ShowInternalBrowser(path);
  if (!htmlAsHtml && (path.toLower().contains(QLatin1String(".htm")) || path.toLower().contains(QLatin1String(".xhtm")))) {
    ShowSourceOfFile(path, findString, false);
    return true;
  }
  ShowFileInTextWindow(path, position, position > 0 ? findString.size() : 0);
  return true;
}

void EditWithUserEditor(const QString &path, const SeekerSettings &settings) {
  const QString editor = userProgramPath(settings.text(line::TextEditor));
  if (!editor.isEmpty()) {
    startProgramOrTell({editor, {path}, QString()});
    return;
  }
  // Without an editor of the user's the text tool edits it.
  RunSuiteProgram(kTextTool, path);
}

std::optional<QString> askListFile(bool save, const QString &title, const QString &fileName, const QString &listFilter,
                                   const QString &suffix) {
  FileDialogRequest ask;
  if (save) ask.defaultSuffix = suffix;
  ask.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
  ask.title = title;
  ask.fileName = fileName;
  ask.filters = {listFilter, QStringLiteral("All files (*.*)")};
  const std::optional<QString> chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  return chosen;
}

// --- Search summary ---

QString searchInfoText(const SearchSummary &s, const QDateTime &now) {
  auto count = [](qint64 n) -> QString { return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n); };
  const QString br = QStringLiteral("\r\n");
  QString t = br;
  if (s.collectOnly) {
    t += QStringLiteral("(only file search)") + br + br + QStringLiteral("- - -") + br + br +
         QStringLiteral("Matching files  ") + count(s.filesWithFinds) + br + br;
  } else {
    t += QStringLiteral("Search string   \t\"") + s.findString + QLatin1Char('"') + br;
    t += QStringLiteral("Replace string \t\"") + s.replaceString + QLatin1Char('"') + br + br;
    t += QStringLiteral("Files with search string ") + count(s.filesWithFinds) +
         QStringLiteral("     ( replacement total: ") + QString::number(s.replacementCount) + QStringLiteral(" )") + br +
         br;
  }
  t += QStringLiteral("Folders searched through   ") + count(s.foldersSearched) + br + br;
  if (s.stopped) t += kSearchStoppedNote + br + br;
  t += QStringLiteral("Start folder  ") + s.startFolder + br + br;
  t += QStringLiteral("Time \t") + formatTime(now.time(), QStringLiteral("hh:mm:ss")) + br;
  t += QStringLiteral("Date \t") + formatDate(now.date(), QStringLiteral("dddd, mmmm d yyyy")) + br + br;
  return t;
}

void ShowSearchInfo(const SearchSummary &summary, QWidget *parent) {
  frmShowText::showText(QStringLiteral("Information on last search"), searchInfoText(summary, QDateTime::currentDateTime()),
                        parent);
}

// --- Appearance ---

void ApplyButtonColour(QWidget *mainWindow, qint64 colour) {
  static const QStringList kept = {"cmdEscape", "cmdStart", "cmdExit", "cmdFileTemplates", "cmdHistory", "cmdSpecial",
                                   "cmdEnterFindReplace", "cmdSetOptions", "cmdReplaceSections", "cmdExclusions",
                                   "cmdWildCardSearch", "lblThisFile", "Label3", "lblListBar"};
  vh::ApplyButtonColour(mainWindow, colour, kept, QStringLiteral("filToolbar"));
}

QToolButton *addToolButton(QWidget *parent, QBoxLayout *row, const char *name, const QString &face,
                           const QString &tip) {
  auto *b = objectNamed(new QToolButton(parent), name);
  b->setText(face);
  b->setToolTip(tip);
  row->addWidget(b);
  return b;
}

}  // namespace vh::seeker
