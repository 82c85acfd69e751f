// The document window's public commands, as the menus, the tool bar, the
// side bar and the keys call them by name, and the keys, typing and mouse
// of the source box and the text pad.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "common/core/backup_window.h"
#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/quick_undelete.h"
#include "common/core/text_receivers.h"
#include "common/format_dialogs/spell_check_windows.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/spell_checker.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "html_editor/document/colour_code.h"
#include "html_editor/document/doc_form.h"
#include "html_editor/document/aid_windows.h"
#include "html_editor/document/html_tools.h"
#include "html_editor/document/key_tables.h"
#include "html_editor/document/pad_tables.h"
#include "html_editor/document/source_edits.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/document/graphical_editor.h"
#include "html_editor/frame/calculator_window.h"
#include "html_editor/frame/set_directory_window.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {

// Typing goes on in the automatic colour.
void typeInAutomaticColour(TextControl *box) {
  QTextCharFormat plain = box->editor()->currentCharFormat();
  plain.clearForeground();
  box->editor()->setCurrentCharFormat(plain);
}

void unavailable(Pagewright &g) {
  Host::current().showOptionUnavailable();
  g.FocusActiveEditor();
}

// A file larger than this is not put into a text.
constexpr qint64 kLargestInsertedFile = 64LL * 1024 * 1024;

// Why a file cannot be put into a text as `format`, or "" when it can.
QString insertRefusal(const QString &path, int format) {
  const QFileInfo info(path);
  // A name that is there but no file is told why, not only that it failed.
  if (!info.isFile())
    return QStringLiteral("Cannot read this file :\r\n\r\n") + path +
           (info.exists() ? QStringLiteral("\r\n\r\n") + notAFileReason(info) : QString());
  if (info.size() > kLargestInsertedFile)
    return QStringLiteral("This file is too large to be inserted into the text :\r\n\r\n") + path;
  if (format == 1) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("Cannot read this file :\r\n\r\n") + path;
    // Zero bytes say binary data unless a byte-order mark says two or four
    // bytes a character: a UTF-16 page is text like any other.
    if (textFileKind(f.read(64 * 1024)) == TextFileKind::Binary)
      return QStringLiteral("This file holds binary data and is not inserted :\r\n\r\n") + path;
  }
  if (format == 5) {
    QFile f(path);
    // Rich text whose groups never close has lost its end.
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("Cannot read this file :\r\n\r\n") + path;
    const QByteArray rtf = f.readAll();
    int depth = 0;
    bool closed = false;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
      const char c = rtf.at(i);
      if (c == '\\') {
        ++i;
      } else if (c == '{') {
        ++depth;
      } else if (c == '}' && --depth == 0) {
        closed = true;
      }
    }
    if (!rtf.startsWith("{\\rtf") || depth != 0 || !closed)
      return QStringLiteral("This file is not readable rich text :\r\n\r\n") + path;
  }
  return QString();
}

const char *const kQuickCommands[24] = {
    nullptr,
    "Start &new file",       "Open &HTML file",       "&Save file to disk",  "Save file &as ...",
    "&List of loaded files", "Show &recent files",    "Direc&tory lister",   "Toggle &view mode",
    "&Copy selected text",   "C&ut selected text",    "&Paste selected text", "Select a&ll",
    "&Delete selected text", "Cumulative cl&ipboard", "&Fast find string",   "Font name and si&ze",
    "Symbol from ta&ble",    "Select ta&g",           "C&ode database",      "Text arra&y",
    "Insert &Java/HTML file", "Load t&emplate",       "E&xit program"};

const char *const kQuickCommandMembers[24] = {
    nullptr,
    "QuickNewDocument",           "QuickOpenDocuments",        "mnuFile_Save_Clack",
    "mnuFile_SaveAs_Clack",       "mnuFile_AreLoaded_Clack",   "mnuFile_Recent_Clack",
    "mnuFile_DirList_Clack",      "mnuFormat_ToggleViewMode_Clack", "mnuEdit_Copy_Clack",
    "mnuEdit_Cut_Clack",          "mnuEdit_Paste_Clack",       "mnuEdit_SelectAll_Clack",
    "mnuEdit_Delete_Clack",       "mnuEdit_ViewClipboard_Clack", "mnuEdit_FastFind_Clack",
    "mnuEdit_NameSize_Clack",     "mnuInsert_Symbol_Clack",    "mnuMacro_Tag_Clack",
    "mnuMacro_Dictionary_Clack",  "mnuMacro_TxtArr_Clack",     "mnuMacro_Java_Clack",
    "mnuMacro_Template_Clack",    "mnuFile_Exit_Clack"};

}  // namespace

// --- The quick-command menu -----------------------------------------------------------

frmQuickCommands::frmQuickCommands(QWidget *parent) : QMenu(parent) {
  setObjectName(QStringLiteral("frmQuickCommands"));
  for (int i = 1; i <= 23; ++i) {
    QAction *a = addAction(QString::fromUtf8(kQuickCommands[i]));
    a->setObjectName(QStringLiteral("mnuQuick%1").arg(i));
    connect(a, &QAction::triggered, this, [this, i] { Result = i; });
    if (i == 7 || i == 8 || i == 14 || i == 18 || i == 22) addSeparator();
  }
}

int frmQuickCommands::choose(const QPoint &at, QWidget *parent) {
  frmQuickCommands menu(parent);
  // The menu font of the main window's menus.
  if (auto *main = parent ? qobject_cast<QMainWindow *>(parent->window()) : nullptr)
    menu.setFont(main->menuBar()->font());
  menu.move(at);
  runModal(menu);
  return menu.Result;
}

const char *mdiDocForm::quickCommandOf(int entry) {
  return entry >= 1 && entry <= 23 ? kQuickCommandMembers[entry] : nullptr;
}

// --- The commands by name ---------------------------------------------------------------

bool mdiDocForm::runClack(const QString &name) {
  const auto it = commands_.constFind(name);
  if (it == commands_.constEnd()) return false;
  // A command may close this very window (an opened file replaces the
  // empty untitled one): it runs from a copy that outlives the table.
  const std::function<void()> run = it.value();
  run();
  return true;
}

void mdiDocForm::applySourceEdit(const SourceEdit &edit) {
  const QString text = rtfText->text();
  if (!edit.changes(text) && edit.length == 0 && edit.insert.isEmpty()) return;
  QTextCursor cursor = rtfText->editor()->textCursor();
  cursor.beginEditBlock();
  rtfText->setSelStart(positionOfIndex(text, edit.start));
  rtfText->setSelLength(positionOfIndex(text, edit.start + edit.length) - positionOfIndex(text, edit.start));
  rtfText->setSelText(edit.insert);
  cursor.endEditBlock();
  const QString after = rtfText->text();
  rtfText->setSelStart(positionOfIndex(after, edit.caret));
  if (edit.selLength > 0)
    rtfText->setSelLength(positionOfIndex(after, edit.caret + edit.selLength) - positionOfIndex(after, edit.caret));
}

void mdiDocForm::buildCommands() {
  Pagewright &g = g_;
  auto &c = commands_;
  const auto sourceOnly = [&g] {
    if (g.ViewMode == view::Source) return true;
    Pagewright::WarnNotInTxtPadOrPreview();
    return false;
  };
  const auto notInPreview = [&g] {
    if (g.ViewMode != view::WebPage) return true;
    Pagewright::WarnNotInTxtPadOrPreview();
    return false;
  };
  // A command whose window is not built yet: its view test, then the
  // not-available text.
  const auto windowNotBuilt = [&g, sourceOnly](bool sourceViewOnly) {
    return [&g, sourceOnly, sourceViewOnly] {
      if (sourceViewOnly && !sourceOnly()) return;
      unavailable(g);
    };
  };

  // File.
  c[QStringLiteral("mnuFile_Save_Clack")] = [this] { mnuFile_Save_Clack(); };
  c[QStringLiteral("mnuFile_SaveAs_Clack")] = [this] { mnuFile_SaveAs_Clack(); };
  c[QStringLiteral("mnuFile_DirList_Clack")] = [this] { mnuFile_DirList_Clack(); };
  c[QStringLiteral("mnuFile_SaveAll_Clack")] = [&g, sourceOnly] {
    if (!sourceOnly()) return;
    g.SaveAllAlteredTexts();
    g.main().ListLoadedDocuments();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuFile_Recent_Clack")] = [&g, sourceOnly] {
    if (!sourceOnly()) return;
    g.OpenFromRecentList();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuFile_Exit_Clack")] = [&g] { g.main().close(); };
  c[QStringLiteral("mnuFile_Info_Clack")] = [this, &g, sourceOnly] {
    if (!sourceOnly()) return;
    g.ShowFileInformation(Caption());
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuFile_AreLoaded_Clack")] = [&g] {
    g.ShowLoadedFilesList();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuInternet_Browser_Clack")] = [&g] {
    g.RunBrowser(QString());
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuWindow_MyProg_Clack")] = [&g] {
    g.ShowYourProgramWindow();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("ShowBrowserChoice")] = [&g] {
    g.ShowBrowserWindow();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuFile_DosShell_Clack")] = [this, &g] {
    OpenCommandPrompt(QFileInfo(Caption()).isAbsolute() ? QFileInfo(Caption()).absolutePath() : QString());
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuFile_CheckForFile_Clack")] = [this, &g] {
    if (rtfText->selLength() <= 0) {
      Pagewright::WarnNoTextSelected();
      return;
    }
    // The picker looks for the selected name in the folder it lists.
    g.FileToFind = rtfText->selText();
    g.FileDialogKind = 44;
    g.FileDialogPattern = QStringLiteral("*.*");
    g.FileDialogSaveMode = 0;
    g.ShowOwnFileDialog();
    g.FileToFind.clear();
    g.FileDialogKind = 0;
  };
  c[QStringLiteral("mnuFile_Filecalls_Clack")] = [&g] { ShowFileCallsOfActiveDocument(g); };
  c[QStringLiteral("mnuFile_Backup_Clack")] = [&g] {
    frmBackup::showModal(&g.main());
    g.FocusActiveEditor();
  };
  c[QStringLiteral("MnuMisc_SpellCheck_Clack")] = [this] { spellCheck(); };

  // Edit.
  c[QStringLiteral("mnuEdit_Copy_Clack")] = [&g, notInPreview] {
    if (!notInPreview()) return;
    if (TextControl *t = g.activeEditor(); t && t->selLength() > 0) {
      QApplication::clipboard()->clear();
      QApplication::clipboard()->setText(t->selText());
    }
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuEdit_Cut_Clack")] = [&g, notInPreview] {
    if (!notInPreview()) return;
    if (TextControl *t = g.activeEditor(); t && t->selLength() > 0) {
      QApplication::clipboard()->clear();
      QApplication::clipboard()->setText(t->selText());
      t->setSelText(QString());
      t->setDataChanged(true);
      g.ShowDocumentAltered();
    }
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuEdit_Paste_Clack")] = [this, &g, notInPreview] {
    if (!notInPreview()) return;
    const QString clip = QApplication::clipboard()->text();
    if (g.ViewMode == view::TextPad) {
      TxtPad->paste();
    } else {
      PasteIntoSource(clip);
    }
    g.FocusActiveEditor();
    g.ShowDocumentAltered();
  };
  c[QStringLiteral("mnuEdit_Delete_Clack")] = [&g, notInPreview] {
    if (!notInPreview()) return;
    TextControl *t = g.activeEditor();
    const bool selected = t && t->selLength() > 0;
    g.DeleteSelection();
    g.FocusActiveEditor();
    if (selected) {
      t->setDataChanged(true);
      g.ShowDocumentAltered();
    }
  };
  c[QStringLiteral("mnuEdit_SelectAll_Clack")] = [&g, notInPreview] {
    if (notInPreview()) g.SelectAllText();
  };
  c[QStringLiteral("mnuEdit_CaseConvert_Clack")] = [&g] { ConvertSelectionCase(g); };
  c[QStringLiteral("mnuEdit_ClipWithoutUnderscores_Clack")] = [this] {
    // Nothing selected, nothing to put there: what the clipboard holds stays.
    if (!rtfText->isVisible() || rtfText->selLength() <= 0) return;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(withoutUnderscores(rtfText->selText()));
    rtfText->setSelLength(0);
  };
  c[QStringLiteral("EnterCommentLine")] = [this] { EnterCommentLine(); };
  c[QStringLiteral("CleanSelectedText")] = [this] { CleanSelectedText(); };
  // The two change the source from the caret or its selection: in another
  // view they would change it unseen.
  c[QStringLiteral("mnuFormat_TabbedTextToTable_Clack")] = [this, &g, sourceOnly] {
    if (!sourceOnly()) return;
    QString table;
    if (!tabbedTextToTable(rtfText->selText(), &table)) {
      msgBox(QStringLiteral("You must select tabbed text for table conversion"), mb::OkOnly | mb::Exclamation);
      g.FocusActiveEditor();
      return;
    }
    const int start = rtfText->selStart();
    rtfText->setSelStart(start);
    ColorCode::InsertColouredHtml(*this, g, table, 0);
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuEdit_TextFore_Clack")] = [this, &g, sourceOnly] {
    if (!sourceOnly()) return;
    const QString colour = frmRGBHex::pick(&g.main());
    if (!colour.isEmpty()) {
      const QString open = QStringLiteral("<Font Color=") + colour + QLatin1Char('>');
      if (rtfText->selLength() > 0) WrapSourceSelection(g, open, QStringLiteral("</Font>"));
      else rtfText->setSelText(open + QStringLiteral("</Font>"));
      g.RecolourActiveDocument();
    }
    rtfText->setFocus();
  };
  c[QStringLiteral("mnuEdit_BackColour_Clack")] = [this, &g, sourceOnly] {
    if (!sourceOnly()) return;
    const QString colour = frmRGBHex::pick(&g.main());
    if (!colour.isEmpty()) {
      rtfText->setSelStart(rtfText->selStart());
      rtfText->setSelText(QStringLiteral("<BODY bgColor=") + colour + QStringLiteral("></BODY>"));
      g.RecolourActiveDocument();
    }
    rtfText->setFocus();
  };
  c[QStringLiteral("mnuFormat_Banner_Clack")] = [this, &g, sourceOnly] {
    if (!sourceOnly()) return;
    if (frmBanner::showModal(&g.main())) {
      const auto &b = toolState().BannerSettings;
      rtfText->setSelStart(rtfText->selStart());
      {
        const SourceEditStep step(rtfText);
        rtfText->setSelText(bannerTable(b.Align, b.BackColour, b.FontSize, b.TextColour));
      }
      g.RecolourActiveDocument();
    }
    rtfText->setFocus();
  };
  c[QStringLiteral("mnuEdit_BackImage_Clack")] = [this, &g, sourceOnly] {
    if (!sourceOnly()) return;
    const QString kept = QDir::currentPath();
    g.FileToOpen.clear();
    g.FileDialogKind = 2;
    g.FileDialogPattern = QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico");
    g.FileDialogSaveMode = 0;
    g.DialogResult() = 1;
    g.ShowFileDialog();
    g.FileDialogKind = 0;
    const QString chosen = g.DialogResult() == 1 ? g.FileToOpen : QString();
    if (QFileInfo(kept).isDir()) QDir::setCurrent(kept);
    if (!chosen.isEmpty()) {
      const int answer = msgBox(QStringLiteral("When on a server, a background image should not contain\r\n"
                                               "a full path reference. Do you wish to remove the path\r\n"
                                               "from the following file ?\r\n") +
                                    chosen,
                                mb::YesNo | mb::Question);
      const QString name = answer == mb::Yes ? QFileInfo(chosen).fileName() : chosen;
      // At the caret, as the background colour goes: a selection stays.
      rtfText->setSelStart(rtfText->selStart());
      ColorCode::InsertColouredHtml(*this, g, backgroundImageBody(name), 0);
      g.RecolourActiveDocument();
    }
    rtfText->setFocus();
  };
  c[QStringLiteral("mnuCustomFunction_Clack")] = [this, &g, sourceOnly] {
    if (!sourceOnly()) return;
    if (msgBox(QStringLiteral("Convert spaces to underscores in links?"), mb::YesNo | mb::Question) != mb::Yes) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text = rtfText->text();
    const int caret = rtfText->selStart();
    SourceEdit edit = linkCleanup(text, indexOfPosition(text, caret));
    if (edit.length > 0) {
      const bool colouring = g.settings.number(line::SyntaxColouringOn) == 1;
      applySourceEdit(edit);
      rtfText->setSelStart(caret);
      if (colouring) g.RecolourActiveDocument();
    }
    QApplication::restoreOverrideCursor();
  };
  c[QStringLiteral("mnuInsert_Text_Clack")] = [this] { insertTextFile(); };
  c[QStringLiteral("mnuTextPad_InsertText_Clack")] = [this] { insertTextFile(); };
  c[QStringLiteral("mnuExit_GraphicEdit_Clack")] = [this, &g] {
    // The source goes on the clipboard as the user may want it there; the
    // editor itself takes the text read now.
    const QString source = rtfText->text();
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(source);
    // The caret goes to the start with nothing selected.
    rtfText->setSelStart(0);
    rtfText->setSelLength(0);
    frmGraphicalEdit::showModal(g, Caption(), source, &g.main());
    g.FocusActiveEditor();
  };

  c[QStringLiteral("mnuEdit_TextBoxFont_Clack")] = windowNotBuilt(false);

  // Positions, finding and file facts.
  c[QStringLiteral("mnuFormat_PositionInfo_Clack")] = [this, &g] {
    const QTextCursor cursor = rtfText->editor()->textCursor();
    msgBox(positionInformation(cursor.blockNumber() + 1, rtfText->document()->blockCount(), rtfText->selStart(),
                               rtfText->textLength()),
           mb::OkOnly | mb::Information);
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuFormat_SetCurDir_Clack")] = [&g] {
    // The folder chosen becomes the current one.
    const QString folder = frmSetDirectory::choose(&g.main());
    if (!folder.isEmpty() && QDir::setCurrent(folder)) g.ShowCurrentFolder();
    g.FocusActiveEditor();
  };
  // The command table of the window.
  c[QStringLiteral("mnuInsert_Date_Clack")] = [&g] { g.InsertDateStamp(); };
  c[QStringLiteral("mnuInsert_QuickCal_Clack")] = [&g] {
    Host::current().DialogResult = 0;
    frmDateType::showModal(&g.main());
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuMacro_WebPages_Clack")] = [&g] { g.InsertWebAddress(); };
  c[QStringLiteral("mnuMacro_Email_Clack")] = [&g] { g.InsertOrMailEmailAddress(); };
  c[QStringLiteral("mnuEdit_ViewAndPaste_Clack")] = [&g] {
    g.ShowViewAndPaste();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuWindow_Calculator_Clack")] = [this, &g, notInPreview] {
    if (!notInPreview()) return;
    // The readout goes into the editor shown: in the text pad the hidden
    // source would change without the user seeing it.
    frmCalculator::showModal(
        [this, &g](const QString &readout) {
          TextControl *shown = g.ViewMode == view::TextPad ? TxtPad : rtfText;
          shown->setSelText(readout);
          shown->setDataChanged(true);
          g.ShowDocumentAltered();
        },
        &g.main());
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuMisc_About_Clack")] = [&g] {
    g.ShowAbout();
    g.FocusActiveEditor();
  };
  buildToolCommands();
  c[QStringLiteral("mnuMacro_Macros_Clack")] = [&g] { RunMacroWindow(g); };
  c[QStringLiteral("mnuMacro_Dictionary_Clack")] = [this, &g] {
    if (g.ViewMode == view::WebPage) {
      Pagewright::WarnNotInTxtPadOrPreview();
      return;
    }
    if (frmDictionary::showModal(g, &g.main())) {
      (g.ViewMode == view::TextPad ? TxtPad : rtfText)->setDataChanged(true);
      g.ShowDocumentAltered();
    }
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuFormat_AuxFiles_Clack")] = [&g] {
    frmAuxFiles::showModal(g, &g.main());
    g.FocusActiveEditor();
  };
  buildFindCommands();
  c[QStringLiteral("mnuMacro_WebFile_Clack")] = [&g] {
    g.DialogResult() = 0;
    g.ChooseWebListFile();
    if (g.DialogResult() == 1 && !g.FileToOpen.isEmpty()) g.InsertWebAddress();
    else g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuMacro_EmailFile_Clack")] = [&g] {
    g.DialogResult() = 0;
    g.ChooseEmailListFile();
    if (g.DialogResult() == 1 && !g.FileToOpen.isEmpty()) g.InsertOrMailEmailAddress();
    else g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuMacro_Template_Clack")] = [&g] {
    g.OpenTemplate();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuMisc_Text_Clack")] = [&g] {
    g.ShowHelpTree();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuMisc_DockstripWidth_Clack")] = [&g] { g.main().ToggleDockstripWidth(1); };
  c[QStringLiteral("mnuWindow_Size_Clack")] = [this, &g] {
    QMdiSubWindow *sub = g.main().subWindowOf(this);
    if (!sub) return;
    if (sub->isMaximized() || sub->isMinimized())
      sub->showNormal();
    else
      sub->showMaximized();
  };
  c[QStringLiteral("mnuWindow_Cascade_Clack")] = [&g] { g.main().ArrangeDocuments(0); };
  c[QStringLiteral("mnuWindow_TileHorizontal_Clack")] = [&g] { g.main().ArrangeDocuments(1); };
  c[QStringLiteral("mnuWindow_TileVertical_Clack")] = [&g] { g.main().ArrangeDocuments(2); };
  c[QStringLiteral("mnuWindow_ArrangeIcons_Clack")] = [&g] { g.main().ArrangeDocuments(3); };
  c[QStringLiteral("mnuWindow_NextWindow_Clack")] = [&g] {
    QApplication::processEvents();
    g.main().mdiArea->activateNextSubWindow();
  };
  c[QStringLiteral("mnuWindow_PrevWindow_Clack")] = [&g] {
    QApplication::processEvents();
    g.main().mdiArea->activatePreviousSubWindow();
  };
  c[QStringLiteral("mnuFormat_ToggleViewMode_Clack")] = [this] { mnuFormat_ToggleViewMode_Clack(); };
  c[QStringLiteral("mnuFormat_Repaint_Clack")] = [this] { mnuFormat_Repaint_Clack(); };
  c[QStringLiteral("mnuFormat_RepaintGrey_Clack")] = [this] { mnuFormat_RepaintGrey_Clack(); };
  c[QStringLiteral("mnuFormat_RemoveSyntaxColouring_Clack")] = [this] { mnuFormat_RemoveSyntaxColouring_Clack(); };
  c[QStringLiteral("mnuFormat_Syntax_Clack")] = [this] { mnuFormat_Syntax_Clack(); };

  // The text pad.
  c[QStringLiteral("mnuTextPad_Save_Clack")] = [this] { mnuTextPad_Save_Clack(); };
  c[QStringLiteral("mnuTextPad_Fonts_Clack")] = [this] { runClack(QStringLiteral("mnuEdit_NameSize_Clack")); };
  c[QStringLiteral("mnuTextPad_SaveToMemory_Clack")] = [this] { SaveToHTML(1); };
  c[QStringLiteral("mnuTextPad_SelectionToClip_Clack")] = [this] { SaveToHTML(0); };
  c[QStringLiteral("mnuTextPad_FormatParagraph_Clack")] = [this, &g] {
    ParagraphDialog::run(*TxtPad, &g.main());
    TxtPad->setFocus();
  };
  c[QStringLiteral("mnuTextPad_CtrlChars_Clack")] = [this] { TxtPad->setControlChars(!TxtPad->controlChars()); };
  c[QStringLiteral("mnuTextPad_BackColour_Clack")] = [this, &g] {
    const long current = long(g.settings.number(line::TextPadBackColour));
    const long value = PickColour(this, true, current > 0 ? current : 16777215);
    // A cancel, and black, leave the pad's background as it was.
    if (value > 0) {
      g.settings.setValue(line::TextPadBackColour, qlonglong(value));
      QPalette pal = TxtPad->editor()->palette();
      pal.setColor(QPalette::Base, QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)));
      TxtPad->editor()->setPalette(pal);
    }
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuTextPad_EmptyPad_Clack")] = [this] {
    if (!TxtPad->text().isEmpty()) {
      const QString altered = TxtPad->dataChanged() ? QStringLiteral("YES") : QStringLiteral("NO");
      if (msgBox(QStringLiteral("Do you wish to empty the pad of contents ?\r\n\r\nContents altered :    ") + altered,
                 mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes)
        TxtPad->setText(QString());
    }
    TxtPad->setFocus();
  };
  c[QStringLiteral("mnuTextPad_FormatTable_Clack")] = [this] {
    if (TxtPad->tableAtInputPos() != 0)
      TxtPad->tableAttrDialog();
    else
      WarnNotInTableCell();
  };
  c[QStringLiteral("mnuTextPad_EnterTable_Clack")] = [this, &g] { EnterTextPadTable(g, TxtPad); };
  c[QStringLiteral("mnuTextPad_AlterTable_Clack")] = [this, &g] { AlterTextPadTable(g, TxtPad); };
  c[QStringLiteral("mnuTextPad_PasteFromHTMLClip_Clack")] = [this, &g] {
    if (g.ViewMode != view::TextPad) {
      Pagewright::WarnNotInTxtPadOrPreview();
      return;
    }
    // The clipboard's text read as the HTML it is, every character kept.
    const QString html = QStringLiteral("<HTML><BODY><BR>") + QApplication::clipboard()->text() +
                         QStringLiteral("<BR></BODY></HTML>");
    QTextCursor cursor = TxtPad->editor()->textCursor();
    cursor.insertHtml(html);
    TxtPad->editor()->setTextCursor(cursor);
    TxtPad->setFocus();
  };

  // The source box's insertion keys.
  for (int code = 1; code <= 9; ++code)
    c[QStringLiteral("InsertFormatTag%1").arg(code)] = [this, code] { InsertFormatTag(code); };
  for (int level = 1; level <= 6; ++level)
    c[QStringLiteral("InsertHeading%1").arg(level)] = [this, &g, level] {
      const QString pair = headingPair(level);
      ColorCode::InsertColouredHtml(*this, g, pair, 0);
      PlaceCursor(pair, 5);
    };
  const auto piece = [this, &g](const QString &html) {
    return [this, &g, html] { ColorCode::InsertColouredHtml(*this, g, html, 0); };
  };
  c[QStringLiteral("InsertParagraph")] = piece(QStringLiteral("<P>"));
  c[QStringLiteral("InsertHardSpace")] = piece(QStringLiteral("&nbsp;"));
  c[QStringLiteral("InsertLineBreak")] = piece(QStringLiteral("<BR>"));
  c[QStringLiteral("InsertRule")] = piece(QStringLiteral("<HR>"));
  c[QStringLiteral("StopRequest")] = [&g] { g.StopRequest = 27; };

  // Keys of the boxes that run the program's routines.
  c[QStringLiteral("RestoreOriginalSize")] = [this] { RestoreOriginalSize(); };
  c[QStringLiteral("SaveUnderNewName")] = [this, &g] {
    if (g.SaveDocument(this, Tag, Caption(), 1) && g.settings.number(line::ShowInfoOnSave) == 1)
      g.ShowFileInformation(Caption());
  };
  c[QStringLiteral("SaveDirect")] = [this, &g] { g.SaveDocument(this, Tag, Caption(), 0); };
  c[QStringLiteral("ShowLoadedFilesPasses")] = [&g] {
    g.ShowLoadedFilesList();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("SwapCharsAtCaret")] = [this] { SwapCharsAtCaret(); };
  c[QStringLiteral("ToggleScreenSize")] = [&g] {
    if (g.main().isMaximized()) g.main().showNormal();
    else g.main().showMaximized();
  };
  c[QStringLiteral("ToggleDesktop")] = [] { ToggleDesktop(); };
  c[QStringLiteral("ExploreDocumentFolder")] = [this] { ExploreFolder(folderOfCaption(Caption()), this); };
  c[QStringLiteral("mnuSwitchFocus")] = [&g] { g.main().mnuSwitchFocus_Click(); };
  c[QStringLiteral("LoadTextPadFile")] = [&g] { g.LoadTextPadFile(); };
  c[QStringLiteral("ShowClock")] = [] { Host::current().showClock(); };
  c[QStringLiteral("CycleArrangement")] = [&g] {
    g.ArrangementState = g.ArrangementState >= 2 ? 0 : g.ArrangementState + 1;
    g.main().ArrangeDocuments(g.ArrangementState);
  };
  c[QStringLiteral("QuickNewDocument")] = [&g] {
    g.NewDocument();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("QuickOpenDocuments")] = [&g] {
    g.OpenDocuments(1);
    g.FocusActiveEditor();
  };
  for (const char *name : {"SetTxtPadFont", "TxtPadToggleBold", "TxtPadToggleItalic", "TxtPadToggleUnderline",
                           "TxtPadToggleJustify", "TxtPadResetFormatting", "TxtPadSuperscript", "TxtPadSubscript",
                           "UpperCaseSelection", "LowerCaseSelection"}) {
    const QString routine = QLatin1String(name);
    c[routine] = [&g, routine] {
      if (routine == QLatin1String("SetTxtPadFont")) g.SetTxtPadFont();
      else if (routine == QLatin1String("TxtPadToggleBold")) g.TxtPadToggleBold();
      else if (routine == QLatin1String("TxtPadToggleItalic")) g.TxtPadToggleItalic();
      else if (routine == QLatin1String("TxtPadToggleUnderline")) g.TxtPadToggleUnderline();
      else if (routine == QLatin1String("TxtPadToggleJustify")) g.TxtPadToggleJustify();
      else if (routine == QLatin1String("TxtPadResetFormatting")) g.TxtPadResetFormatting();
      else if (routine == QLatin1String("TxtPadSuperscript")) g.TxtPadSuperscript();
      else if (routine == QLatin1String("TxtPadSubscript")) g.TxtPadSubscript();
      else if (routine == QLatin1String("UpperCaseSelection")) g.UpperCaseSelection();
      else g.LowerCaseSelection();
    };
  }
  // Last: these take over commands whose windows were not built before.
  buildListCommands();
}

// --- The source edits ---------------------------------------------------------------------

void mdiDocForm::InsertFormatTag(int code) {
  const QString text = rtfText->text();
  const int s = indexOfPosition(text, rtfText->selStart());
  const int e = indexOfPosition(text, rtfText->selStart() + rtfText->selLength());
  if (code == 4 || code == 5) {
    // The menu's conversion: entity names keep their case, the colours stay.
    if (e > s) convertSelectionCase(rtfText, code == 4, true, encoding == TextEncoding::Ansi);
    return;
  }
  const FormatTagPair pair = formatTagPair(code);
  if (pair.opening.isEmpty()) return;
  QTextCursor block = rtfText->editor()->textCursor();
  block.beginEditBlock();
  if (e > s) {
    const int start = rtfText->selStart(), end = rtfText->selStart() + rtfText->selLength();
    rtfText->setSelStart(start);
    ColorCode::InsertColouredHtml(*this, g_, pair.opening, 0);
    rtfText->setSelStart(end + int(pair.opening.size()));
    ColorCode::InsertColouredHtml(*this, g_, pair.closing, 0);
    rtfText->setSelLength(0);
  } else {
    applySourceEdit(formatTagEdit(text, s, 0, code));
  }
  block.endEditBlock();
  g_.FocusActiveEditor();
}

void mdiDocForm::PlaceCursor(const QString &inserted, int n) {
  (void)inserted;
  rtfText->setSelStart(std::max(0, rtfText->selStart() - n));
}

void mdiDocForm::CleanSelectedText() {
  const int start = rtfText->selStart();
  typeInAutomaticColour(rtfText);
  rtfText->setSelText(stripTags(rtfText->selText()));
  rtfText->setSelStart(start);
}

void mdiDocForm::PasteIntoSource(const QString &clip) {
  if (clip.isEmpty()) return;
  const QString text = rtfText->text();
  const int start = indexOfPosition(text, rtfText->selStart());
  const SourceEdit edit =
      pasteEdit(text, start, indexOfPosition(text, rtfText->selStart() + rtfText->selLength()) - start, clip);
  QTextCursor cursor = rtfText->editor()->textCursor();
  cursor.beginEditBlock();
  ColorCode::InsertColouredHtml(*this, g_, clip, 0);
  if (edit.insert.size() > clip.size()) {
    // The text's last line end, after the pasted text.
    const int caret = rtfText->selStart();
    rtfText->setSelText(QStringLiteral("\r\n"));
    rtfText->setSelStart(caret);
  }
  cursor.endEditBlock();
  typeInAutomaticColour(rtfText);
  rtfText->setDataChanged(true);
}

void mdiDocForm::EnterCommentLine() { ColorCode::InsertColouredHtml(*this, g_, commentBlock(), 0); }

void mdiDocForm::SwapCharsAtCaret() {
  const QString text = rtfText->text();
  const SourceEdit edit = swapAtCaret(text, indexOfPosition(text, rtfText->selStart()));
  if (edit.length > 0) applySourceEdit(edit);
}

void mdiDocForm::insertTextFile() {
  Pagewright &g = g_;
  if (g.ViewMode == view::WebPage) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  const QString kept = QDir::currentPath();
  if (g.AnyTextLoaded()) {
    g.FileToOpen.clear();
    g.FileDialogPattern = QStringLiteral("*.*");
    g.FileDialogKind = g.ViewMode == view::TextPad ? 20 : 0;
    g.FileDialogSaveMode = 0;
    g.DialogResult() = 1;
    g.ShowFileDialog();
    g.FileDialogKind = 0;
    const QString chosen = g.DialogResult() == 1 ? g.FileToOpen : QString();
    if (!chosen.isEmpty()) InsertFileIntoText(chosen);
  }
  if (QFileInfo(kept).isDir()) QDir::setCurrent(kept);
  g.FocusActiveEditor();
}

void mdiDocForm::InsertFileIntoText(const QString &chosen) {
  Pagewright &g = g_;
  if (g.ViewMode == view::WebPage) return;
  const int format = insertFormatOf(chosen);
  if (const QString refusal = insertRefusal(chosen, format); !refusal.isEmpty()) {
    msgBox(refusal, mb::OkOnly | mb::Exclamation);
    return;
  }
  TextControl scratch;
  scratch.hide();
  // Into the source an HTML file goes as its code: read as a page, its
  // plain text would have lost every tag.
  const int readAs = g.ViewMode == view::Source && format == 4 ? 1 : format;
  // A file the scratch control cannot read is said by it; nothing goes in.
  if (!scratch.load(chosen, readAs)) return;
  if (g.ViewMode == view::Source) {
    rtfText->setSelText(scratch.text());
    if (g.settings.number(line::SyntaxColouringOn) == 1) g.RecolourActiveDocument();
  } else if (readAs != 1) {
    scratch.selectAll();
    TxtPad->setRtfSelText(scratch.rtfSelText());
  } else {
    TxtPad->setSelText(scratch.text());
  }
}

// --- Spell check ----------------------------------------------------------------------------------

void mdiDocForm::spellCheck() {
  Pagewright &g = g_;
  // The check selects and replaces words in the source box: from the text
  // pad or the preview it would change a text the user does not see, and
  // report it under the pad's name.
  if (g.ViewMode != view::Source) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  RunSpellCheck(*rtfText, Caption(), g.SpellAmerican, &g.main());
  g.FocusActiveEditor();
}

// --- Keys and mouse of the source box --------------------------------------------------------------

void mdiDocForm::rtfText_KeyDown(int &key, int &shiftState) {
  Pagewright &g = g_;
  QuickUndeleteStore &store = quickUndeleteStore();
  const bool selected = rtfText->selLength() > 0;
  // Backspace and Delete mark the text through the deletion they make: a
  // mark set before it would make the box merge the deletion into the
  // step before the save, and an undo would never come back to the text
  // as saved.
  if (key == 'Z' && shiftState == (shift::Ctrl | shift::Alt)) {
    runClack(QStringLiteral("mnuQuickUndelete_Clack"));
    key = 0;
    return;
  }
  if (!selected && (key == vk::Backspace || key == vk::Delete)) {
    // What the key is about to take, whole: a line break as CR LF, a
    // character of two halves as one, with Ctrl the word the box removes,
    // so that it goes back as it was.  Shift+Delete is a cut and Alt+Delete
    // no deletion: with nothing selected they take nothing to keep.
    if (shiftState == shift::Ctrl && key == vk::Delete)
      captureWordDeletion(store, *rtfText);
    else if (shiftState == shift::Ctrl)
      captureWordBackspace(store, *rtfText);
    else if (key == vk::Backspace || shiftState == 0)
      captureSingleDeletion(store, *rtfText, key == vk::Backspace);
  } else if (store.runOpen) {
    CloseUndeleteEntry(store);
  }

  if (const QString insertion = commandOfKey(sourceBoxInsertionKeys(), key, shiftState); !insertion.isEmpty()) {
    if (insertion == QLatin1String("CutPasses")) {
      return;  // the box cuts; the change marks the text
    }
    key = 0;
    runClack(insertion);
    return;
  }
  if (key == vk::Enter && selected) {
    key = 0;
    return;
  }
  if ((key == vk::Backspace || key == vk::Delete) && selected) {
    StoreDeletedSelection(*rtfText);
    return;  // the box deletes the selection
  }
  if (key == vk::F7 && shiftState == (shift::Shift | shift::Alt)) {
    runClack(QStringLiteral("mnuMisc_DockstripWidth_Clack"));
    key = 0;
    return;
  }
  if (key == vk::Space && shiftState == 0 && selected) {
    CleanSelectedText();
    key = 0;
    return;
  }
  const QString command = commandOfKey(sourceBoxCommandKeys(), key, shiftState);
  if (command.isEmpty()) return;
  // This key goes on to the box after its command.
  if (command != QLatin1String("ShowLoadedFilesPasses")) key = 0;
  runClack(command);
}

void mdiDocForm::rtfText_KeyPress(int &charCode) {
  // Back from the caret over line ends and blanks only: a key never reads
  // the whole text.
  const QTextDocument *doc = rtfText->document();
  for (int i = rtfText->editor()->textCursor().selectionStart() - 1; i >= 0; --i) {
    const QChar c = doc->characterAt(i);
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u' ' || c == u'\r' || c == u'\n') continue;
    if (c == u';' || c == u'>') typeInAutomaticColour(rtfText);
    break;
  }
  // The character typed marks the text through its change (see the
  // deletion keys).
}

void mdiDocForm::rtfText_KeyUp(int &key, int &shiftState) {
  (void)key;
  (void)shiftState;
  if (this != g_.activeDocument()) return;
  g_.ShowCaretLine();
  // The key typed or deleted has changed the text by now (a window opened
  // a moment ago counts its changes only once it is shown).
  if (rtfText->dataChanged() && g_.AlteredMarkShown != -1) g_.ShowDocumentAltered();
}

void mdiDocForm::rtfText_MouseDown(int button, int shiftState, int x, int y) {
  (void)shiftState;
  CloseUndeleteEntry(quickUndeleteStore());
  if (button != int(Qt::RightButton)) return;
  const QPoint at = rtfText->editor()->viewport()->mapToGlobal(QPoint(twipsToPixels(x), twipsToPixels(y)));
  const int entry = frmQuickCommands::choose(at, this);
  if (const char *member = quickCommandOf(entry)) runClack(QLatin1String(member));
}

// --- The text pad ------------------------------------------------------------------------------------

void mdiDocForm::TxtPad_Change() {
  const int s = g_.slotOf(this);
  if (!s || arranging_ || IsLoading == -1 || g_.ProgramReady != -1) return;
  DocumentSlot &record = g_.DocumentSlots[s];
  if (record.IgnoreNextChange != 0) record.IgnoreNextChange = 0;
  else record.Altered = -1;
  TxtPad->setDataChanged(true);
  g_.ShowDocumentAltered();
}

void mdiDocForm::TxtPad_KeyDown(int &key, int &shiftState) {
  const bool selected = TxtPad->selLength() > 0;
  if (key == vk::Enter && selected) {
    key = 0;
    return;
  }
  if (key == 'X' && shiftState == shift::Alt) {
    key = 0;
    g_.main().mnuSwitchFocus_Click();
    return;
  }
  if ((key == vk::Backspace || key == vk::Delete) && selected) {
    StoreDeletedSelection(*TxtPad);
    return;
  }
  const QString command = commandOfKey(textPadKeys(), key, shiftState);
  if (command.isEmpty()) return;
  key = 0;
  runClack(command);
  if (command == QLatin1String("mnuTextPad_Save_Clack")) g_.FocusActiveEditor();
}

void mdiDocForm::TxtPad_KeyPress(int &charCode) {
  if (charCode == '\t' && TxtPad->selLength() > 0) {
    charCode = 0;
    return;
  }
  if (g_.settings.number(line::SmartQuotesWhenTyping) != 1 || (charCode != '"' && charCode != '\'')) return;
  const int at = TxtPad->editor()->textCursor().selectionStart();
  QChar before = at > 0 ? TxtPad->document()->characterAt(at - 1) : QChar();
  if (before == QChar::ParagraphSeparator) before = u'\r';
  if (before == QChar::LineSeparator) before = u'\n';
  const auto opensAfter = [&](bool isDouble) {
    if (at == 0) return true;
    static const QString common = QStringLiteral(" ([\t\n\f\r");
    if (common.contains(before)) return true;
    return isDouble ? (before == u'\'' || before == QChar(0x2018)) : (before == u'"' || before == QChar(0x201C));
  };
  if (charCode == '"') charCode = opensAfter(true) ? 0x201C : 0x201D;
  else charCode = opensAfter(false) ? 0x2018 : 0x2019;
}

void mdiDocForm::TxtPad_KeyUp(int &key, int &shiftState) {
  if (key != vk::Space || shiftState != shift::Shift) return;
  QTextCursor cursor = TxtPad->editor()->textCursor();
  const int at = cursor.position();
  if (!cursor.hasSelection() && at > 0 && TxtPad->document()->characterAt(at - 1) == u' ') {
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    cursor.insertText(QString(QChar(0xB7)));
    TxtPad->editor()->setTextCursor(cursor);
    TxtPad->setDataChanged(true);
  }
  key = 0;
}

}  // namespace vh::pagewright

namespace vh::pagewright {

// --- The insertion tools ----------------------------------------------------------------

namespace {

bool sourceViewOrWarn(const Pagewright &g) {
  if (g.ViewMode == view::Source) return true;
  Pagewright::WarnNotInTxtPadOrPreview();
  return false;
}

// Opening and closing tags coloured round the selection.
void wrapColoured(mdiDocForm &d, Pagewright &g, const QString &open, const QString &close) {
  TextControl *box = d.rtfText;
  box->setFocus();
  // One command, one undo step: the two tags go and come back together.
  const SourceEditStep step(box);
  const int start = box->selStart();
  const int end = start + box->selLength();
  box->setSelStart(start);
  ColorCode::InsertColouredHtml(d, g, open, 0);
  box->setSelStart(end + positionOfIndex(open, int(open.size())));
  ColorCode::InsertColouredHtml(d, g, close, 0);
}

}  // namespace

void mdiDocForm::SaveToHTML(int wholeText) {
  Pagewright &g = g_;
  if (g.ViewMode != view::TextPad) {
    Pagewright::WarnNotInTxtPadOrPreview();
    return;
  }
  QString html;
  if (wholeText == 1) {
    html = TxtPad->document()->toHtml();
  } else if (TxtPad->editor()->textCursor().hasSelection()) {
    // The selection is written from a document of its own: a fragment's own
    // HTML carries Qt's fragment comments, which the page never had.
    QTextDocument scratch;
    scratch.setDefaultFont(TxtPad->document()->defaultFont());
    QTextCursor(&scratch).insertFragment(QTextDocumentFragment(TxtPad->editor()->textCursor()));
    html = scratch.toHtml();
  }
  // Nothing selected: an empty body, not the empty paragraph a document of
  // no text is written as.
  const QString text = padHtmlForClipboard(html, g.settings.number(70) == 1);
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  msgBox(padHtmlSavedText(wholeText == 1), mb::OkOnly | mb::Information);
  g.FocusActiveEditor();
}

void mdiDocForm::buildToolCommands() {
  Pagewright &g = g_;
  auto &c = commands_;
  const auto sourceOnly = [&g] { return sourceViewOrWarn(g); };
  // A modal tool on the source, the focus back in the box afterwards.
  const auto sourceTool = [this, &g, sourceOnly](void (*show)(Pagewright &, QWidget *)) {
    return [this, &g, sourceOnly, show] {
      if (!sourceOnly()) return;
      show(g, &g.main());
      rtfText->setFocus();
    };
  };
  c[QStringLiteral("mnuMacro_Tag_Clack")] = sourceTool(&frmTags::showModal);
  c[QStringLiteral("mnuInsert_WebLink_Clack")] = sourceTool(&frmLink::showModal);
  c[QStringLiteral("mnuInsert_EmailAddress_Clack")] = sourceTool(&frmEmail::showModal);
  c[QStringLiteral("mnuFormat_Anchor_Clack")] = sourceTool(&frmAnchor::showModal);
  c[QStringLiteral("mnuInsert_Picture_Clack")] = sourceTool(&frmImage::showModal);
  c[QStringLiteral("mnuFormat_HorizLine_Clack")] = sourceTool(&frmHR::showModal);
  c[QStringLiteral("mnuFormat_Align_Clack")] = sourceTool(&frmDiv::showModal);
  c[QStringLiteral("mnuFormat_Body_Clack")] = [&g, sourceOnly] {
    if (!sourceOnly()) return;
    frmBody::showModal(g, &g.main());
    g.FocusActiveEditor();
  };
  // The snippet window stays beside the documents.
  c[QStringLiteral("mnuInsert_Symbol_Clack")] = [&g, sourceOnly] {
    if (!sourceOnly()) return;
    frmHtmCode::showBeside(g, &g.main());
  };
  c[QStringLiteral("mnuEdit_NameSize_Clack")] = [this, &g] {
    if (g.ViewMode == view::WebPage) {
      Pagewright::WarnNotInTxtPadOrPreview();
      return;
    }
    if (g.ViewMode == view::TextPad) {
      g.SetTxtPadFont();
      g.FocusActiveEditor();
      return;
    }
    g.FontChoice.Chosen = 0;
    ShowQuickFontWindow(g, &g.main());
    if (g.FontChoice.Chosen == 1) {
      const TagPair t = fontTags(g.FontChoice.FontName, g.FontChoice.FontSize, g.settings.number(227) == 1,
                                 g.FontChoice.TextColour, g.FontChoice.AttributeIndex);
      wrapColoured(*this, g, t.open, t.close);
    }
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuFormat_Table_Clack")] = [this, &g, sourceOnly] {
    if (!sourceOnly()) return;
    // Only a table put in changes the source.
    if (frmTables::showModal(g, &g.main())) rtfText->setDataChanged(true);
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuMacro_Java_Clack")] = [this, &g, sourceOnly] {
    if (!sourceOnly()) return;
    Host::current().DialogResult = 0;
    toolState().ChosenInsertFile.clear();
    frmJava::showModal(g, &g.main());
    const QString path = toolState().ChosenInsertFile;
    if (Host::current().DialogResult == 1 && !path.isEmpty()) {
      const bool rich = path.toUpper().endsWith(QStringLiteral(".RTF"));
      if (const QString why = insertRefusal(path, rich ? 5 : 1); !why.isEmpty()) {
        msgBox(why, mb::OkOnly | mb::Exclamation);
      } else {
        TextControl scratch;
        if (scratch.load(path, rich ? 5 : 1)) {
          if (rich) {
            scratch.setSelStart(0);
            scratch.setSelLength(-1);
            rtfText->setRtfSelText(scratch.rtfSelText());
          } else {
            rtfText->setSelText(scratch.text());
          }
        }
      }
    }
    g.RecolourActiveDocument();
    g.FocusActiveEditor();
  };
  c[QStringLiteral("mnuInsert_MakeAnchorList_Clack")] = [this, &g] {
    if (!g.AnyTextLoaded()) return;
    ToolState &s = toolState();
    if (rtfText->selLength() > 0) {
      const QString entry = anchorListEntry(QFileInfo(Caption()).fileName(), rtfText->selText());
      s.AnchorListText += entry + QLatin1Char('\r');
      QApplication::beep();
      msgBox(QStringLiteral("This string put in anchor list :\r\n\r\n") + entry, mb::OkOnly | mb::Information);
      rtfText->setFocus();
      return;
    }
    // The window puts its links into the source: only while the source is shown.
    if (!sourceViewOrWarn(g)) return;
    s.AnchorListInsertText.clear();
    frmMakeAnchorList::showModal(g, &g.main());
    if (!s.AnchorListInsertText.isEmpty()) rtfText->setSelText(s.AnchorListInsertText);
    rtfText->setFocus();
  };
}

}  // namespace vh::pagewright
