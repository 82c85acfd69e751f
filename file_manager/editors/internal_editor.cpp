#include "file_manager/editors/internal_editor.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>

#include "common/file_dialogs/file_dialog_layout.h"
#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/wildcard.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/make_table_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/editors/conversion_window.h"
#include "file_manager/editors/editor_annotations.h"
#include "file_manager/editors/editor_companions.h"
#include "file_manager/editors/editor_keys.h"
#include "file_manager/editors/editor_track_changes.h"
#include "file_manager/editors/editor_formatting.h"
#include "file_manager/editors/editor_output.h"
#include "file_manager/editors/editor_text_stores.h"
#include "file_manager/editors/smart_quotes_window.h"
#include "file_manager/editors/structure_command.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/work_lists_commands.h"

namespace vh::shelver {
namespace {

const QString kEditorTextFiles = QStringLiteral("*.rtf;*.doc;*.docx;*.txt;*.asc;*.lst");
inline constexpr int kShowInfoAfterSaveLine = 697;

// The editor's settings between runs: its place (twips), view mode, text
// background, zoom and button colour.
void bindEditorSettings() {
  Host &host = Host::current();
  const std::pair<const char *, int> kept[] = {{"TextWindow.Top", 310},       {"TextWindow.Left", 311},
                                               {"TextWindow.Width", 312},     {"TextWindow.Height", 313},
                                               {"TextWindowViewMode", 176},   {"TextWindowBackColour", 199},
                                               {"LastZoom", 480},             {"EditorButtonColour", 499}};
  for (const auto &[role, line] : kept)
    if (!host.hasSetting(QLatin1String(role))) host.bindSetting(QLatin1String(role), line);
  // 0, the value of a line never written, is no colour: the text keeps the
  // desktop's background (black is never taken as a choice either).
  const QString back = QStringLiteral("TextWindowBackColour");
  if (!host.value(back).isValid() && host.setting(back, 0).toLongLong() == 0) host.setValue(back, QString());
}

// A file the editor is done with goes into the recent files; a text never
// saved has no file to go back to.
void rememberEdited(frmFileManager &main, const QString &path) {
  if (QFileInfo(path).isAbsolute() && QFileInfo(path).isFile()) main.recentFiles.add(path);
}

// The kept button colour; -1, and 0 (the value of a line never written),
// mean none.
qint64 editorButtonColour() {
  bool ok = false;
  const qint64 colour = Host::current().keptValue(QStringLiteral("EditorButtonColour")).toString().toLongLong(&ok);
  return ok && colour > 0 ? colour : -1;
}

// The tool strip and its buttons in the editor's button colour, where the
// user's button colours rule and the Windows 10/11 style is off; the exit
// button keeps its own.
void colourEditorButtons(frm_RTF_HTM &w, const QList<QPushButton *> &buttons) {
  const Host &host = Host::current();
  const qint64 colour = editorButtonColour();
  if (colour == -1 || host.keptValue(QStringLiteral("Windows10Style"), 0).toInt() == 1 ||
      host.keptValue(QStringLiteral("UseButtonColours"), 0).toInt() != 1)
    return;
  paintWidgetBackground(w.picToolbar, long(colour));
  for (QPushButton *b : buttons)
    if (b->objectName() != QLatin1String("cmdExitProg")) paintWidgetBackground(b, long(colour));
}

// The stepping of one editor window: the folder's files and the label
// that says where the edited file stands among them.
class EditorStepper : public QObject {
 public:
  EditorStepper(frm_RTF_HTM &w, frmFileManager &main) : QObject(&w), w_(w), main_(main) {
    label = new QLabel(w.picToolbar);
    label->setObjectName(QStringLiteral("lblWhichFile"));
  }
  void refresh() {
    QString folder = QFileInfo(w_.FilePath).isAbsolute() ? QFileInfo(w_.FilePath).absolutePath() : main_.dirList;
    if (folder.isEmpty()) folder = QDir::currentPath();
    files_ = steppingFiles(folder, main_.txtSearchSpec ? main_.txtSearchSpec->currentText() : QString());
    label->setText(filePositionText(files_, w_.FilePath));
  }
  void step(int which) {
    if (!w_.CheckFileForChanges()) return;
    refresh();
    const QString next = steppedFile(files_, w_.FilePath, which);
    if (next.isEmpty()) return;
    rememberEdited(main_, w_.FilePath);
    // The full path, so the step never depends on the current folder.
    if (w_.LoadFileIntoWindow(next) && loadedFromDisk) loadedFromDisk();
    refresh();
  }
  // The folder the editor works in: the edited file's, else the main
  // window's.
  QString workingFolder() const {
    return QFileInfo(w_.FilePath).isAbsolute() ? QFileInfo(w_.FilePath).absolutePath() : main_.dirList;
  }
  // A command that may put another text in the window's place: the text
  // left behind goes into the recent files when it did.
  template <class Run>
  void replacing(Run &&run) {
    const QString before = w_.FilePath;
    run();
    if (w_.FilePath != before) {
      rememberEdited(main_, before);
      if (w_.FilePath != QLatin1String("Untitled.rtf") && loadedFromDisk) loadedFromDisk();
    }
    refresh();
  }
  // A save that went through: the recent files, the access log and, where
  // asked, the file's information.
  void saved() {
    rememberEdited(main_, w_.FilePath);
    if (main_.settings.number(line::LogLoadedFiles) == 1)
      main_.accessLog.record(w_.FilePath, QDateTime::currentDateTime(), main_.settings.number(line::LogOnlyUpdate) == 1);
    if (main_.settings.number(kShowInfoAfterSaveLine) == 1) w_.InfoOnFile();
    refresh();
  }
  QLabel *label = nullptr;
  // Told when another file from disk took the text's place.
  std::function<void()> loadedFromDisk;

 private:
  frm_RTF_HTM &w_;
  frmFileManager &main_;
  QStringList files_;
};

void buildShelverEditor(frm_RTF_HTM &w, frmFileManager &main) {
  w.setObjectName(QStringLiteral("frm_RTF_HTM"));
  bindEditorSettings();
  bindEditorOutputSettings();
  installEditorView(w);
  w.setMinimumSize(twipsToPixels(8460), twipsToPixels(4000));
  w.directSaveAdvice = QStringLiteral("Please use \"Save as\" function (press F10).");
  // The caption is the edited path alone, after Save as too.
  w.pathCaption = true;
  // Any file may be edited here, a page or a list as well as a text.
  w.openPattern = QStringLiteral("*.*");
  w.draftKeepsTextOpen = true;
  w.confirmLargeFiles = true;
  auto *bar = new QMenuBar(&w);
  w.menuBar = bar;
  static_cast<QVBoxLayout *>(w.layout())->setMenuBar(bar);
  auto *stepper = new EditorStepper(w, main);
  // Save as starts where the text is worked on, not wherever the file
  // dialog was last.
  w.saveAsFolder = [stepper] { return stepper->workingFolder(); };
  auto item = [&w](QMenu *menu, const QString &caption, const QString &key, auto &&run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(caption);
    if (!key.isEmpty()) {
      a->setShortcut(QKeySequence(key));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(a, &QAction::triggered, &w, run);
    return a;
  };
  TextControl *t = w.ThisTextCtrl;
  auto focus = [t] { t->editor()->setFocus(); };
  [[maybe_unused]] auto tool = [&w](const char *name) { return [&w, name] { runTextWindowTool(QString::fromLatin1(name), w); }; };
  w.saveAsProposal = [t] { return fileNameFromSelection(t->selText()); };
  // A text begun here has no page of its own: before its first save as a
  // document with pages, the page size is asked for once.  A text loaded
  // from disk keeps the page it came with.
  auto asksPage = std::make_shared<bool>(Host::current().value(QStringLiteral("TextWindowMode"), 0).toInt() == 1);
  stepper->loadedFromDisk = [asksPage] { *asksPage = false; };
  w.beforeSave = [&w, asksPage](const QString &, int format) {
    if (!*asksPage || (format != textformat::Rtf && format != textformat::Doc && format != textformat::Docx)) return;
    *asksPage = false;
    EditorPageSize(w);
  };
  auto save = [&w, stepper] {
    if (w.Save()) stepper->saved();
  };
  auto saveAs = [&w, stepper] {
    if (w.SaveAs()) stepper->saved();
  };
  auto open = [&w, stepper] { stepper->replacing([&w] { w.OpenTextFile(); }); };
  auto newText = [&w, stepper] { stepper->replacing([&w] { w.NewText(); }); };
  auto recentFiles = [&w, stepper, focus] {
    Host &host = Host::current();
    host.showRecentFilesList();
    const QStringList picks = host.value(QStringLiteral("RecentFilePicks")).toStringList();
    if (host.DialogResult == 1 && !picks.isEmpty() && w.CheckFileForChanges())
      stepper->replacing([&w, path = picks.first()] { w.LoadFileIntoWindow(path); });
    focus();
  };
  auto smallExplorer = [&main] { RunSmallExplorerOnFolder(main.txtFullPath->text()); };
  auto explorer = [&w, stepper] {
    const QString folder = QDir::currentPath();
    ExploreFolder(stepper->workingFolder(), &w);
    QDir::setCurrent(folder);
  };
  // Closing leaves the file in the recent files.
  QObject::connect(&w, &QDialog::finished, &w, [&w, &main] { rememberEdited(main, w.FilePath); });

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  w.mnuNew = item(file, QStringLiteral("Ne&w"), QStringLiteral("Ctrl+N"), newText);
  w.mnuOpen = item(file, QStringLiteral("&Open file on disk"), QStringLiteral("Ctrl+O"), open);
  w.mnuOpen->setShortcuts({QKeySequence(QStringLiteral("Ctrl+O")), QKeySequence(QStringLiteral("F8")),
                           QKeySequence(QStringLiteral("F12"))});
  w.mnuSave = item(file, QStringLiteral("Sa&ve    ( Ctrl-F12 )"), QStringLiteral("Ctrl+S"), save);
  w.mnuSaveAs = item(file, QStringLiteral("Save &as    ( Ctrl-Shift-S; F10 )"), QStringLiteral("F10"), saveAs);
  w.mnuSaveAs->setShortcuts({QKeySequence(QStringLiteral("F10")), QKeySequence(QStringLiteral("Ctrl+Shift+S"))});
  item(file, QStringLiteral("Save text to draft    ( Ctrl-Shift-D )"), QStringLiteral("Ctrl+Shift+D"), [&w, &main] {
    EditorDrafts(w, main);
  });
  item(file, QStringLiteral("&Recent files"), QStringLiteral("F5"), recentFiles);
  QAction *next = item(file, QStringLiteral("&Next file"), QStringLiteral("F4"), [stepper] { stepper->step(1); });
  next->setShortcuts({QKeySequence(QStringLiteral("F4")), QKeySequence(QStringLiteral("Ctrl+PgDown"))});
  QAction *previous =
      item(file, QStringLiteral("&Previous file"), QStringLiteral("Shift+F4"), [stepper] { stepper->step(-1); });
  previous->setShortcuts({QKeySequence(QStringLiteral("Shift+F4")), QKeySequence(QStringLiteral("Ctrl+PgUp"))});
  w.mnuInfo = item(file, QStringLiteral("File &info"), QStringLiteral("Ctrl+F9"), [&w] { w.InfoOnFile(); });
  item(file, QStringLiteral("&Directory lister"), QStringLiteral("F2"), [stepper, focus] {
    ListFolderInTree(stepper->workingFolder());
    focus();
  });
  item(file, QStringLiteral("&Find text    ( Ctrl-Alt-F4 )"), QString(), [&main] { RunTextFinder(main.dirList); });
  item(file, QStringLiteral("Print"), QStringLiteral("Ctrl+P"), [&w] { EditorPrint(w); });
  item(file, QStringLiteral("Page si&ze   ( Ctrl-5 )"), QStringLiteral("Ctrl+5"), [&w] { EditorPageSize(w); });
  item(file, QStringLiteral("Se&ttings"), QStringLiteral("F3"), [focus] {
    Host::current().showUserSettings();
    focus();
  });
  w.mnuExit = item(file, QStringLiteral("E&xit    ( Alt-F4; Alt-X )"), QStringLiteral("Alt+X"), [&w] { w.close(); });

  // The text control's own find dialog, also the tool strip's "Find".
  const auto findText = [&w, t, focus] {
    FindReplaceDialog::runFind(*t, &w);
    focus();
  };
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("Un&do last steps"), QStringLiteral("Ctrl+Z"), [t, focus] {
    focus();
    t->editor()->undo();
  });
  item(edit, QStringLiteral("&Find"), QStringLiteral("Ctrl+F"), findText);
  item(edit, QStringLiteral("Custo&m find    ( Ctrl-Shift-F )"), QStringLiteral("Ctrl+Shift+F"), [&w, t, focus] {
    // The search starts at the caret: a selection is no proposed string.
    t->setSelLength(0);
    findDialogState().resultStart = -1;
    frmFindString::showFor(findTargetOf(t, [t](int position) { ScrollTextToPosition(*t, position); }), &w);
    focus();
  });
  item(edit, QStringLiteral("&Replace"), QStringLiteral("Ctrl+R"), [&w] { w.FindAndReplace(); });
  item(edit, QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), [t] {
    t->setSelStart(0);
    t->setSelLength(-1);
  });
  item(edit, QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), [t, focus] {
    focus();
    t->editor()->copy();
  });
  item(edit, QStringLiteral("C&ut"), QStringLiteral("Ctrl+X"), [&w, t, focus] {
    focus();
    t->editor()->cut();
    w.TextAltered = true;
  });
  item(edit, QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), [&w, t, focus] {
    focus();
    t->editor()->paste();
    w.TextAltered = true;
  });
  item(edit, QStringLiteral("A&ll fonts    ( Ctrl-0 )"), QString(), [&w] { w.FontDialog(); });
  item(edit, QStringLiteral("Cer&tain fonts    ( Ctrl-1 )"), QStringLiteral("Ctrl+1"), [&w] { QuickFontCommand(w); });
  item(edit, QStringLiteral("Paragrap&h    ( Ctrl-4 )"), QString(), [&w] { w.ParagraphFormatting(); });
  item(edit, QStringLiteral("Spaci&ng    ( Ctrl-Shift-4 )"), QStringLiteral("Ctrl+Shift+4"), [&w] { ShowParagraphSpacing(w); });
  item(edit, QStringLiteral("Ali&gn    ( Ctrl-2 )"), QString(), [&w] { w.AlignAndIndent(); });
  item(edit, QStringLiteral("&Indent    ( Ctrl-Shift-2 )"), QString(), [&w] { w.AlignAndIndent(1); });
  item(edit, QStringLiteral("&Set tabs"), QStringLiteral("Ctrl+T"), [&w] { w.TabsDialog(); });
  item(edit, QStringLiteral("&Quick strip line ends    ( Ctrl-Alt-U )"), QStringLiteral("Ctrl+Alt+U"), [&w] { QuickStripLineEnds(w); });
  item(edit, QStringLiteral("Track / Revi&ew changes    ( Ctrl-Shift-E )"), QStringLiteral("Ctrl+Shift+E"), [&w, &main] { TrackChangesCommand(w, main); });

  QMenu *insert = bar->addMenu(QStringLiteral("&Insert"));
  item(insert, QStringLiteral("&Bullets and numbering"), QStringLiteral("Ctrl+F5"), [&w] { w.BulletsAndNumbering(); });
  item(insert, QStringLiteral("&Make table    ( Ctrl-Shift-3 )"), QString(), [&w, t, focus] {
    frmMakeTable::showModal(*t, &w);
    focus();
  });
  item(insert, QStringLiteral("&Format table    ( Ctrl-8 )"), QStringLiteral("Ctrl+8"), [&w] { w.TableFormat(); });
  item(insert, QStringLiteral("Insert &image    ( Ctrl-Alt-I )"), QStringLiteral("Ctrl+Alt+I"), [&w] { InsertImageAtCaret(w); });
  item(insert, QStringLiteral("Insert foot&note    ( Ctrl-Alt-F )"), QStringLiteral("Ctrl+Alt+F"), [&w] { InsertFootnoteCommand(w); });
  item(insert, QStringLiteral("Insert c&omment    ( Ctrl-Alt-C )"), QStringLiteral("Ctrl+Alt+C"), [&w] { InsertCommentCommand(w); });
  installEditorAnnotations(w);
  installEditorFormatting(w);
  item(insert, QStringLiteral("Insert &date"), QStringLiteral("Ctrl+D"), [&w] { w.InsertDate(); });
  item(insert, QStringLiteral("&Style elements    ( Ctrl-3 )"), QString(), [&w] { ShowShapesAndSymbols(w); });
  item(insert, QStringLiteral("C&haracter from table"), QStringLiteral("Shift+F6"), [&w] { ShowCharacterTableFor(w); });
  item(insert, QStringLiteral("&Unicode table"), QStringLiteral("Ctrl+U"), [&w] { ShowUnicodeTableFor(w); });
  item(insert, QStringLiteral("Strings for key &combinations"), QString(), [&w] { ShowKeyStrings(w); });
  item(insert, QStringLiteral("Insert te&xt box    ( Ctrl-Shift-B )"), QString(), [&w] { w.insertTextBox(); });
  item(insert, QStringLiteral("&Word list"), QStringLiteral("Ctrl+K"), [&w] { WordListFromEditor(w); });
  item(insert, QStringLiteral("Sma&ll strings    ( Ctrl-9 )"), QString(), [&w] { ShowSmallStringsFor(w); });
  item(insert, QStringLiteral("&Topical notes    ( Ctrl-Backspace )"), QString(), [&w] { ShowTopicalNotesFor(w); });

  QMenu *structure = bar->addMenu(QStringLiteral("&Structure"));
  item(structure, QStringLiteral("&Enter ToC marker    ( Ctrl-6 )"), QStringLiteral("Ctrl+6"), [&w] { EnterToCMarker(w, false); });
  item(structure, QStringLiteral("&Structure"), QStringLiteral("Ctrl+F7"), [&w] { ShowEditorStructure(w); });
  item(structure, QStringLiteral("&Page settings    ( Ctrl-7 )"), QString(), [&w] { w.PageSetup(); });
  item(structure, QStringLiteral("C&umulative clipboard"), QStringLiteral("Ctrl+Y"), [&w] { w.CumulativeClipboard(); });
  item(structure, QStringLiteral("&View Windows clipboard    ( Ctrl-Alt-V )"), QStringLiteral("Ctrl+Alt+V"), [&w] {
    // Retrieve pastes into this text.
    Host::current().setValue(QStringLiteral("CallerCode"), 1);
    w.CopyPaste();
  });
  item(structure, QStringLiteral("&Text colours    ( Ctrl-Shift-1 )"), QStringLiteral("Ctrl+Shift+1"), [&w] { ChooseTextColours(w); });
  item(structure, QStringLiteral("Set button co&lour"), QString(), [&w, focus] {
    const qint64 current = editorButtonColour();
    const long chosen = PickColour(&w, true, current == -1 ? colourValue(255, 255, 255) : long(current));
    // A cancel keeps the colour there is.
    if (chosen != -1) {
      Host::current().keepValue(QStringLiteral("EditorButtonColour"), qint64(chosen));
      colourEditorButtons(w, w.picToolbar->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly));
    }
    focus();
  });
  item(structure, QStringLiteral("Bac&kground colour"), QString(), [&w] { w.BackgroundColour(); });
  item(structure, QStringLiteral("Ente&r field    ( Alt-Shift-F1 )"), QString(), [&w] { w.InsertField(); });
  item(structure, QStringLiteral("View/&edit field    ( Alt-Shift-F2 )"), QString(), [&w] { w.EditThisField(); });
  item(structure, QStringLiteral("List &all fields    ( Ctrl-Insert )"), QString(), [&w] { w.ListAllFields(); });
  item(structure, QStringLiteral("Count &words in text    ( Ctrl-Shift-W )"), QStringLiteral("Ctrl+Shift+W"), [&w] { CountWordsInText(w); });

  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("Zoom &in    ( Ctrl+NumPlus )"), QString(), [&w] { w.DoThisZoomIn(); });
  item(view, QStringLiteral("Zoom &out    ( Ctrl+NumMinus )"), QString(), [&w] { w.DoThisZoomOut(); });
  item(view, QStringLiteral("Text &buffers"), QStringLiteral("Alt+Backspace"), [&w] { ShowMiniTextsFor(w); });
  item(view, QStringLiteral("&Centre on screen"), QStringLiteral("Ctrl+Shift+F2"), [&w] {
    w.CentreOnScreen();
    CentreTextInWindow(w);
  });
  item(view, QStringLiteral("&Formatting"), QStringLiteral("Ctrl+F3"), [t] { t->setControlChars(!t->controlChars()); });
  item(view, QStringLiteral("View &mode    ( Alt-F3 )"), QString(), [&w] { w.ToggleViewMode(); });
  item(view, QStringLiteral("Left &offset"), QStringLiteral("Ctrl+Shift+F5"), [&w] { ShowLeftOffset(w); });
  // Ctrl+Alt+L is the key table's tag pair.
  item(view, QStringLiteral("Move to &left    ( Ctrl-Alt-L )"), QString(),
       [&w, &main] { DockFormLeftOfMain(&main, &w, 1); });
  item(view, QStringLiteral("Move to &right    ( Ctrl-Alt-R )"), QStringLiteral("Ctrl+Alt+R"),
       [&w, &main] { DockFormRightOfMain(&main, &w, 1); });

  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  item(misc, QStringLiteral("Export text to &Word    ( Ctrl-Alt-W )"), QStringLiteral("Ctrl+Alt+W"), [&w] { EditorExportToWord(w); });
  item(misc, QStringLiteral("Spell chec&ker"), QStringLiteral("Ctrl+Shift+F7"), [&w, focus] {
    runTextWindowTool(QStringLiteral("SpellCheck"), w);
    focus();
  });
  item(misc, QStringLiteral("Load &scratchpad"), QStringLiteral("Ctrl+J"), [] { RunTextEditor(); });
  item(misc, QStringLiteral("Load &your program"), QStringLiteral("F9"), [&w, &main, focus] {
    frmProgramGroups::showFrom(main, &w, true);
    focus();
  });
  // Ctrl+F1 belongs to the Point of Exit marker below.
  item(misc, QStringLiteral("&Small Explorer"), QString(), smallExplorer);
  item(misc, QStringLiteral("Windows E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), explorer);
  // The second small explorer opens on no folder.
  QAction *bareExplorer = misc->addAction(QStringLiteral("&Small Explorer"));
  QObject::connect(bareExplorer, &QAction::triggered, &w, [] { RunSmallExplorerOnFolder(QString()); });
  item(misc, QStringLiteral("&Calculator    ( Ctrl-Shift-5 )"), QString(), [&w] { CalculatorFromEditor(w); });
  // Alt+F9 is the key table's date insertion.
  item(misc, QStringLiteral("Ca&lendar    ( Alt-F9 )"), QString(), [&w, focus] {
    // A look at the calendar: nothing goes into the text.
    frmDateType::showModal(&w);
    focus();
  });
  item(misc, QStringLiteral("&Quotation marks    ( Ctrl-Shift-Q )"), QString(), [&w, focus] {
    frmParameters::showModal(w);
    focus();
  });
  item(misc, QStringLiteral("Insert \"Point of Exit\" &marker"), QStringLiteral("Ctrl+F1"), [&w] { InsertPointOfExit(w); });
  item(misc, QStringLiteral("Find \"&Point of Exit\" marker"), QStringLiteral("Ctrl+Shift+F11"), [&w] { FindPointOfExit(w); })
      ->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+F11")), QKeySequence(QStringLiteral("Ctrl+Shift+F1"))});
  item(misc, QStringLiteral("Load URL in text selection    ( Alt-U )"), QStringLiteral("Alt+U"), [t, focus] {
    FollowLinkInText(*t, 0);
    focus();
  });
  QAction *help = bar->addAction(QStringLiteral("&Help"));
  QObject::connect(help, &QAction::triggered, &w, [&w, &main, focus] {
    ShowShelverBriefHelp(main, &w);
    focus();
  });

  // The tool strip, in the order of the file manager's editor.
  QList<QPushButton *> buttons;
  auto button = [&w, &buttons](const char *name, const QString &face, auto &&run) {
    auto *b = new QPushButton(face, w.picToolbar);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(face);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QPushButton::clicked, &w, run);
    buttons << b;
    return b;
  };
  button("cmdExitProg", QStringLiteral("Exit"), [&w] { w.close(); });
  button("cmdCentreOnScreen", QStringLiteral("[ ]"), [&w] { w.CentreOnScreen(); });
  button("cmdFileNewButton", QStringLiteral("New"), newText);
  button("cmdFileFromList", QStringLiteral("Open"), open);
  button("cmdFileSaveButton", QStringLiteral("Save"), save);
  button("cmdSaveAs", QStringLiteral("Save as"), saveAs);
  button("cmdFileInfo", QStringLiteral("Info"), [&w] { w.InfoOnFile(); });
  button("cmdTextBuffers", QStringLiteral("Buffers"), [&w] { ShowMiniTextsFor(w); });
  button("cmdFind", QStringLiteral("Find"), findText);
  button("cmdTree", QStringLiteral("Structure"), [&w] { ShowEditorStructure(w); });
  button("cmdListFields", QStringLiteral("Fields"), [&w] { w.ListAllFields(); });
  button("cmdViewMode", QStringLiteral("View mode"), [&w] { w.ToggleViewMode(); });
  button("cmdPrint", QStringLiteral("Print"), [&w] { EditorPrint(w); });
  button("cmdExplorer", QStringLiteral("Explorer"), explorer);
  button("cmdScanner", QStringLiteral("Small Explorer"), smallExplorer);
  QPushButton *trackChanges = button("cmdTrackChanges", QStringLiteral("Track changes"), [] {});
  button("cmdFirstFile", QStringLiteral("|<"), [stepper] { stepper->step(-2); });
  button("cmdPreviousFile", QStringLiteral("<"), [stepper] { stepper->step(-1); });
  button("cmdNextFile", QStringLiteral(">"), [stepper] { stepper->step(1); });
  button("cmdLastFile", QStringLiteral(">|"), [stepper] { stepper->step(2); });
  w.keepCommandButtons(buttons);
  // The buttons take the program's button size: 80 twips wider and 40
  // higher a step, from 320 by 320 twips at step 0.
  const int extraTwips = buttonGrowth(int(std::clamp<qint64>(main.settings.number(line::ButtonSize), -1, 5)));
  for (QPushButton *b : buttons) b->setMinimumSize(twipsToPixels(320 + extraTwips), twipsToPixels(320 + extraTwips / 2));
  colourEditorButtons(w, buttons);
  installEditorTrackChanges(w, main, *trackChanges);
  w.picToolbar->layout()->addWidget(stepper->label);
  // First and last file by key, as the buttons.
  auto *first = new QAction(&w), *last = new QAction(&w);
  first->setObjectName(QStringLiteral("FirstFile"));
  last->setObjectName(QStringLiteral("LastFile"));
  first->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+PgUp")));
  last->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+PgDown")));
  for (QAction *a : {first, last}) {
    a->setShortcutContext(Qt::WindowShortcut);
    w.addAction(a);
  }
  QObject::connect(first, &QAction::triggered, &w, [stepper] { stepper->step(-2); });
  QObject::connect(last, &QAction::triggered, &w, [stepper] { stepper->step(2); });
  // Ctrl+F12 saves and keeps a backup copy beside the file.
  auto *backupSave = new QAction(&w);
  backupSave->setObjectName(QStringLiteral("SaveWithBackup"));
  backupSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+F12")));
  backupSave->setShortcutContext(Qt::WindowShortcut);
  w.addAction(backupSave);
  QObject::connect(backupSave, &QAction::triggered, &w, [&w, stepper] {
    if (!w.Save()) return;
    saveTextWithPage(*w.ThisTextCtrl, backupPathOf(w.FilePath), TextFormatFromExtension(w.FilePath, 0));
    stepper->saved();
  });
  installEditorKeys(w, main);
  // The file's place shows once the window has loaded it.
  QMetaObject::invokeMethod(
      stepper,
      [stepper, w = &w] {
        // The file manager's editor names a new text by its name alone.
        if (w->FilePath == QLatin1String("Untitled.rtf")) w->setWindowTitle(w->FilePath);
        stepper->refresh();
      },
      Qt::QueuedConnection);
}

}  // namespace

QString fileNameFromSelection(const QString &selected) {
  if (selected.isEmpty() || selected.size() > 63) return QString();
  QString name = selected;
  for (QChar &c : name) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) c = QLatin1Char('_');
    else if (c == QLatin1Char('\'') || c == QChar(0x2019)) c = QLatin1Char('-');
    // A separator or a line end would make the name a path, or two lines.
    else if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control ||
             c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
      c = QLatin1Char('_');
  }
  return name + QStringLiteral(".rtf");
}

QString backupPathOf(const QString &path) {
  const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const QString backup = QStringLiteral("_(backup)");
  if (dot < nameStart) return path + backup;
  return path.left(dot) + backup + path.mid(dot);
}

QStringList steppingFiles(const QString &folder, const QString &mainPattern) {
  const QString pattern =
      mainPattern.trimmed().isEmpty() || mainPattern.trimmed() == QLatin1String("*.*") ? kEditorTextFiles : mainPattern;
  QStringList names;
  const QDir dir(folder);
  // A pipe, a device or a dangling link is no text to show: stepped to, it
  // would stop every further step at itself.
  for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
    if (entry.isFile() && matchesPatternList(entry.fileName(), pattern)) names << entry.fileName();
  QCollator order;
  order.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(names.begin(), names.end(), [&order](const QString &a, const QString &b) { return order.compare(a, b) < 0; });
  QStringList paths;
  paths.reserve(names.size());
  for (const QString &name : names) paths << dir.absoluteFilePath(name);
  return paths;
}

QString steppedFile(const QStringList &files, const QString &current, int which) {
  if (files.isEmpty()) return QString();
  if (which == -2) return files.first();
  if (which == 2) return files.last();
  const qsizetype i = files.indexOf(QFileInfo(current).absoluteFilePath());
  if (i < 0) return QString();
  const qsizetype j = which > 0 ? i + 1 : i - 1;
  return j >= 0 && j < files.size() ? files.at(j) : QString();
}

QString filePositionText(const QStringList &files, const QString &current) {
  const qsizetype i = QFileInfo(current).isAbsolute() ? files.indexOf(QFileInfo(current).absoluteFilePath()) : -1;
  const qsizetype n = i < 0 ? files.size() + 1 : i + 1;
  return QStringLiteral("  File ") + QString::number(n) + QStringLiteral(" of ") + QString::number(files.size());
}

void installEditorCommands(frmFileManager &main) {
  setProgramTextWindowForm([&main](frm_RTF_HTM &w) { buildShelverEditor(w, main); });
  main.commands.provide(QStringLiteral("Con&vert file type    ( Ctrl-Shift-V )"), [&main] {
    if (main.warnTreeOnly()) return;
    QStringList files;
    for (const QString &name : main.selectedNames())
      if (!name.trimmed().isEmpty()) files << QDir(main.dirList).absoluteFilePath(name);
    if (files.isEmpty()) {
      msgBox(QStringLiteral("You must select at least one file for conversion"), mb::OkOnly | mb::Exclamation);
      return;
    }
    frmConvert::showModal(main.settings, files, &main);
    main.RereadDir();
  });
}

}  // namespace vh::shelver
