#include "file_manager/main_window/program_list_commands.h"
#include "common/format_dialogs/quick_font_window.h"
#include "file_manager/main_window/shelver_host.h"

#include "common/text_windows/input_box.h"
#include "file_manager/main_window/editor_insert_settings.h"
#include "file_manager/main_window/shelver_small_strings.h"

#include "common/core/overwrite_prompt.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_pick.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/program_details_dialog.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "file_manager/core/picker_form.h"
#include "common/format_dialogs/format_dialogs_host.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>

#include "common/format_dialogs/calculation_window.h"

#include "common/core/custom_program_list.h"
#include "common/core/window_placement.h"
#include "common/core/date_stamp_window.h"
#include "common/file_dialogs/custom_programs_commands.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/print_preview_window.h"
#include "common/format_dialogs/spell_check_windows.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/core/find_string_in_list.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/held_word_list.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/document_structure_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "file_manager/core/file_dispatch.h"
#include "common/core/file_helpers.h"
#include "common/core/rename_window.h"
#include "common/core/tree_file_picker.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/toc_marker_window.h"
#include "file_manager/main_window/tool_window_commands.h"
#include "file_manager/main_window/work_lists_commands.h"
#include "common/core/brief_help.h"

#include "common/core/control_helpers.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/topical_notes_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/platform/system/password_hash.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/file_dialogs/copy_move_window.h"

namespace vh::shelver {

ShelverHost::ShelverHost(frmFileManager &window) : window_(window) {
  // The input boxes' file scanner button: the small explorer on the folder
  // the main window's path box shows.
  setInputBoxButtons({true, [this] { RunSmallExplorerOnFile(window_.txtFullPath->text()); }});
  // The date window stands in the middle of the main window, at its own size.
  frmDateType::setPreparer([](frmDateType &chooser) {
    chooser.adjustSize();
    CentreFormOnMain(&chooser, 0);
  });
  // The file dialog's "Font name and si&ze" is the quick font window.
  setQuickFontChooser(askFileListQuickFont);
  installSharedFormatDialogs(*this);
  installTextWindowSpellCheck();
  installTextWindowPrintPreview();
  installTextWindowClickMenu();
  setSettingsStore(&window.settings.lines());
  bindSetting(openwithrole::ListFile, line::OpenWithPrograms);
  bindSetting(openwithrole::Height, line::OpenWithHeight);
  bindWebListLines(*this, {line::WebListFile, line::WebListBrowser1, line::WebListBrowser2, line::WebListBrowser3,
                           line::WebListChoice, 0, line::WebBrowser, line::WebListLeft, line::WebListTop,
                           line::WebListWidth, line::WebListHeight});
  bindCustomProgramLines(*this, {line::CustomListFile, line::CustomPanelLeft, line::CustomPanelTop, line::CustomPanelWidth,
                                 line::CustomPanelHeight, line::CustomGrid1Row, line::CustomGrid2Row});
  bindSetting(QStringLiteral("WindowSize.Step"), line::WindowPercentChoice);
  bindSetting(QStringLiteral("ConfirmNoSave"), line::ConfirmNoSave);
  // The width of "File information" (twips).
  bindSetting(QStringLiteral("FileInfo.Width"), 803);
  // The file-name entry window of the tree file picker: its width (twips)
  // and the font size of its name box.
  bindSetting(QStringLiteral("FileNameEntry.Width"), 585);
  bindSetting(QStringLiteral("FileNameEntry.FontSize"), 586);
  // The kind of the last new file (1, 5, 9, 13 or 4).
  bindSetting(QStringLiteral("NewFile.Kind"), 284);
  // The custom template's seven groups (HTML, PDF, text, Office, images,
  // audio, video) and the file-type bar that lets them rebuild it.
  {
    const int groupLines[] = {493, 491, 490, 488, 489, 494, 495};
    for (int g = 0; g < 7; ++g) bindSetting(QStringLiteral("CustomTemplate.Group") + QString::number(g), groupLines[g]);
    bindSetting(QStringLiteral("CustomTemplate.Rebuild"), line::FileTypeBar);
  }
  // The copy and move window: its last target, its two option boxes and
  // its place (twips).
  bindSetting(QStringLiteral("CopyMove.LastTarget"), 121);
  bindSetting(QStringLiteral("CopyMove.SetFileStamp"), 144);
  bindSetting(QStringLiteral("CopyMove.AutoRename"), 145);
  bindSetting(QStringLiteral("CopyMove.Left"), 159);
  bindSetting(QStringLiteral("CopyMove.Top"), 160);
  bindSetting(QStringLiteral("CopyMove.Width"), 161);
  bindSetting(QStringLiteral("CopyMove.Height"), 162);
  bindSetting(QStringLiteral("CopyMove.ManualClose"), 397);
  // Its folder-search string and the place of its splitter (pixels).
  bindSetting(QStringLiteral("CopyMove.FindString"), 835);
  bindSetting(QStringLiteral("CopyMove.Splitter"), 850);
  // The folder manipulation's and the folder search's places (twips).
  bindSetting(QStringLiteral("Manipulate.Top"), 362);
  bindSetting(QStringLiteral("Manipulate.Left"), 363);
  bindSetting(QStringLiteral("Manipulate.Width"), 364);
  bindSetting(QStringLiteral("Manipulate.Height"), 365);
  bindSetting(QStringLiteral("FolderSearch.Top"), 366);
  bindSetting(QStringLiteral("FolderSearch.Left"), 367);
  bindSetting(QStringLiteral("FolderSearch.Width"), 368);
  bindSetting(QStringLiteral("FolderSearch.Height"), 369);
  // A copy the user stopped is told by the program's notification window.
  setCopyMoveStopNotice([](QWidget *parent, const QString &text) { frmInterrupt::showNotice(parent, text); });
  // The branch files window: place (twips), column widths, template and
  // search string; the drive check's name options and allowed characters.
  {
    const char *roles[] = {"BranchFiles.Left", "BranchFiles.Top", "BranchFiles.Height", "BranchFiles.Width",
                           "BranchFiles.Column1", "BranchFiles.Column2", "BranchFiles.Column3", "BranchFiles.Column4",
                           "BranchFiles.Column5", "BranchFiles.Column6", "BranchFiles.Template",
                           "BranchFiles.SearchString", "DiskScan.FileNames", "DiskScan.FolderNames",
                           "DiskScan.ZeroSize", "DiskScan.Allowed"};
    const int lines[] = {266, 267, 268, 269, 270, 271, 272, 463, 464, 483, 533, 751, 77, 78, 79, 80};
    for (int i = 0; i < 16; ++i) bindSetting(QString::fromLatin1(roles[i]), lines[i]);
  }
  // The text viewer's place (twips).
  bindSetting(QStringLiteral("ShowText.Top"), 853);
  bindSetting(QStringLiteral("ShowText.Left"), 854);
  bindSetting(QStringLiteral("ShowText.Width"), 855);
  bindSetting(QStringLiteral("ShowText.Height"), 856);
  // Every text it shows keeps that place.
  setShowTextProgramForm({false, {}, QStringLiteral("ShowText")});
  // The clipboard view in the program's own form, with its place (twips).
  bindSetting(QStringLiteral("ViewAndPaste.Top"), 220);
  bindSetting(QStringLiteral("ViewAndPaste.Left"), 221);
  bindSetting(QStringLiteral("ViewAndPaste.Width"), 222);
  bindSetting(QStringLiteral("ViewAndPaste.Height"), 223);
  setSharedWindow(QStringLiteral("ClipboardViewer"), [] {
    ClipboardViewerWindow::showForReceivers(ViewAndPasteForm::fileManager(QStringLiteral("ViewAndPaste")),
                                            ActiveModalOr(Host::current().mainWindow()));
  });
  // The word list: its file (its twin line holds the same path), its place
  // (twips), its font and its autosave choice.
  {
    const std::pair<const char *, int> wordList[] = {
        {"WordList.Path", 112},   {"WordList.Top", 246},      {"WordList.Left", 247},    {"WordList.Width", 248},
        {"WordList.Height", 249}, {"WordList.FontName", 643}, {"WordList.FontSize", 644},
        {"WordList.AutoSave", 111}};
    for (const auto &[role, line] : wordList) bindSetting(QLatin1String(role), line);
    setProgramHeldWordListForm([](HeldWordListHooks &hooks) {
      hooks.fileManagerMenus = true;
      hooks.plainAtCaret = true;
      // "&Open" asks without a title or a proposed name; both ask for word
      // lists and plain texts only.
      hooks.chooseFile = [](const QString &title, const QString &proposed, bool save) {
        return pickTextWindowFile({save, QStringLiteral("*.lst;*.txt;*.asc"), save ? title : QString(),
                                   save ? proposed : QString(), QString()})
            .value_or(QString());
      };
    });
  }
  // The mini texts' place (twips) and folder.
  bindSetting(QStringLiteral("MiniTextsPlacement.Top"), 191);
  bindSetting(QStringLiteral("MiniTextsPlacement.Left"), 192);
  bindSetting(QStringLiteral("MiniTextsPlacement.Width"), 193);
  bindSetting(QStringLiteral("MiniTextsPlacement.Height"), 194);
  bindSetting(QStringLiteral("MiniTextsFolder"), 195);
  bindSmallStringsSettings(*this);
  // The find window of the text windows in the program's form.
  setProgramFindDialogForm([](FindDialogForm &form) { form.wordListNote = true; });
  // The lists are searched for a string asked in that window's file-list
  // mode, which opens on the string of the last list search.
  setProgramListSearchPrompt([this](QWidget *parent) {
    DialogResult = 0;
    const std::optional<QString> s =
        frmFindString::askFileListString(value(QStringLiteral("FileListFindString")).toString(), parent);
    if (s) {
      setValue(QStringLiteral("FileListFindString"), *s);
      DialogResult = 1;
    }
    return s;
  });
  // The program details of the custom list choose through the tree file
  // picker, a program among the programs, a folder in its folder mode.
  setProgramDetailsPicker([this](QWidget *, const QString &title, bool folder) {
    return folder ? pickShelverFolder(window_, title, QString())
                  : pickShelverFile(window_, title, QStringLiteral("*.exe"), QString(), false);
  });
  // The five office programs of "&Location of  MS Office files".
  bindSetting(QStringLiteral("OfficeWordProcessor"), 526);
  bindSetting(QStringLiteral("OfficeSpreadsheet"), 524);
  bindSetting(QStringLiteral("OfficePresentation"), 525);
  bindSetting(QStringLiteral("OfficePublisher"), 523);
  bindSetting(QStringLiteral("OfficeDatabase"), 522);
  // "Show error messages for file operations" off: the file errors go to
  // VH_Shelver_Errors.log, each with its message.
  bindSetting(QStringLiteral("ShowFileErrors"), line::ShowErrorMessages);
  setValue(QStringLiteral("FileErrorLogText"), true);
  // Today's folders: the list file, the window's place, the short-term
  // folder and the command bar's font.
  bindSetting(QStringLiteral("FoldersListPath"), 831);
  bindSetting(QStringLiteral("FoldersToday.Height"), 689);
  bindSetting(QStringLiteral("FoldersToday.Width"), 690);
  bindSetting(QStringLiteral("FoldersToday.Top"), 691);
  bindSetting(QStringLiteral("FoldersToday.Left"), 692);
  bindSetting(QStringLiteral("ShortTermFolder"), line::ShortTermFolder);
  // The tile programs, by file type.
  bindSetting(QStringLiteral("TileRtfProgram"), 93);
  bindSetting(QStringLiteral("TileHtmlProgram"), 94);
  bindSetting(QStringLiteral("TileImageProgram"), 95);
  bindSetting(QStringLiteral("TileDocProgram"), 96);
  bindSetting(QStringLiteral("TileOtherProgram"), 97);
  bindSetting(QStringLiteral("ListBarFontName"), 739);
  bindSetting(QStringLiteral("ListBarFontSize"), 740);
  bindSetting(QStringLiteral("ListBarFontBold"), 741);
  // The two-drive display.
  {
    const struct {
      const char *role;
      int line;
    } two[] = {{"Double.TopFolder", 133}, {"Double.BottomFolder", 126}, {"Double.Left", 516},  {"Double.Top", 517},
               {"Double.Width", 518},     {"Double.Height", 519},       {"Double.ColWidth1", 71}, {"Double.ColWidth2", 72},
               {"Double.ColWidth3", 73},  {"Double.ColWidth4", 74},     {"Double.ColWidth5", 75}, {"Double.ColWidth6", 76},
               {"Double.SideBySide", 196}, {"Double.TreeWidthMode", 197}, {"ListBarWidthMode", 704},
               {"BackColour", 198},       {"TreeListFont.Italic", 458}, {"DayFirst", 10},
               {"TwentyFourHour", 11},    {"IndividualIcons", 688},   {"UpdateOnly", 314},
               {"DoubleCopy.Width", 665}, {"TileView.Left", 276},     {"TileView.Top", 277},
               {"TileView.Height", 278},  {"TileView.Width", 279}};
    for (const auto &t : two) bindSetting(QLatin1String(t.role), t.line);
  }
  // The name windows' shared width and their name boxes' font.
  bindSetting(kNamePromptWidthRole, 582);
  bindSetting(kNameBoxFontNameRole, line::ListBoxFontName);
  bindSetting(kNameBoxFontSizeRole, line::ListBoxFontSize);
  // The file preview's place.
  bindSetting(QStringLiteral("FilePreview.Left"), 280);
  bindSetting(QStringLiteral("FilePreview.Top"), 281);
  bindSetting(QStringLiteral("FilePreview.Height"), 282);
  bindSetting(QStringLiteral("FilePreview.Width"), 283);
  // The file preview's question window for copy, move and delete.
  bindSetting(QStringLiteral("AskOpWin.Left"), 775);
  bindSetting(QStringLiteral("AskOpWin.Top"), 776);
  bindSetting(QStringLiteral("AskOpWin.Width"), 777);
  bindSetting(QStringLiteral("AskOpWin.Height"), 778);
  // The brief help's entry chosen last.
  bindSetting(kBriefHelpChoiceRole, 737);
  bindSetting(wallpaperrole::File, line::WallpaperFile);
  bindSetting(wallpaperrole::Stretch, line::WallpaperStretch);
  bindSetting(wallpaperrole::Password, line::ReturnPassword);
  bindSetting(QStringLiteral("Player.FullWidth"), 131);
  bindSetting(QStringLiteral("SymbolTables.Path"), 556);
  bindSetting(QStringLiteral("SymbolTables.MakeTranscription"), 666);
  bindSetting(QStringLiteral("SymbolTables.Top"), 552);
  bindSetting(QStringLiteral("SymbolTables.Left"), 553);
  bindSetting(QStringLiteral("SymbolTables.Width"), 554);
  bindSetting(QStringLiteral("SymbolTables.Height"), 555);
  // The templates window: its list and its place.
  bindSetting(QStringLiteral("TemplateListPath"), 50);
  bindSetting(QStringLiteral("TemplatesPlacement.Top"), 529);
  bindSetting(QStringLiteral("TemplatesPlacement.Left"), 530);
  bindSetting(QStringLiteral("TemplatesPlacement.Width"), 531);
  bindSetting(QStringLiteral("TemplatesPlacement.Height"), 532);
  bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  bindSetting(QStringLiteral("ShowToolBar"), line::ToolBar);
  bindSetting(QStringLiteral("ShowDockstrip"), line::DockstripShown);
  bindSetting(QStringLiteral("ButtonSize"), line::ButtonSize);
  // The website list's bar follows the same button size.
  bindSetting(weblistrole::ButtonSize, line::ButtonSize);
  bindSetting(QStringLiteral("TreeListFont.Name"), line::ListFontName);
  bindSetting(QStringLiteral("TreeListFont.Size"), line::ListFontSize);
  bindSetting(QStringLiteral("TreeListFont.Bold"), line::ListFontBold);
  bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
  // The topical list, the tree file picker and the favourite locations keep
  // their place and looks; the favourites' browser is the website list's.
  const struct {
    const char *role;
    int line;
  } kept[] = {
      {"TopicalList.Path", line::TopicalList}, {"TopicalList.Maximised", 140},  {"TopicalList.FontSize", 141},
      {"TopicalList.FontName", 520},           {"TopicalList.Column1", 341},    {"TopicalList.Column2", 342},
      {"TopicalList.Column3", 343},            {"TopicalList.Column4", 538},    {"TopicalList.Top", 351},
      {"TopicalList.Left", 352},               {"TopicalList.Width", 353},      {"TopicalList.Height", 354},
      {"TopicalList.GridColour", 355},         {"TopicalList.NameOnly", 387},   {"TopicalList.BarStep", 482},
      {"TopicalList.SplitV", 484},             {"TopicalList.Preview", 742},    {"TopicalList.SplitH", 852},
      {"Picker.Left", 153},                    {"Picker.Top", 154},             {"Picker.Width", 155},
      {"Picker.Height", 156},                  {"Picker.SplitterLeft", 534},    {"Picker.BackColour", 535},
      {"Favourites.Left", 383},                {"Favourites.Top", 384},         {"Favourites.Height", 385},
      {"Favourites.Width", 386},               {"Favourites.Selected", 712},    {"Favourites.FontName", 545},
      {"Favourites.FontSize", 546},            {"Favourites.Splitter", 802},    {"Favourites.ListFile", 471},
      {"BrowserProgram", line::WebBrowser},           {"WebmailAddress", line::WebmailAddress},
      {"CurrentFiles.Path", line::YourPrograms}, {"CurrentFiles.AskBeforeLoad", 380}, {"CurrentFiles.Left", 381},
      {"CurrentFiles.Top", 382}, {"CurrentFiles.Width", 396}, {"CurrentFiles.Height", 725},
      {"CurrentFiles.BarStep", 482},           {"CurrentFiles.BackColour", 535}, {"CurrentFiles.LightColours", 710},
      {"InternalDocViewer", line::InternalDocViewer},
  };
  for (const auto &k : kept) bindSetting(QLatin1String(k.role), k.line);
  // The text editor window's options of the settings window ("Show info
  // after file save" is line 697).
  bindSetting(QStringLiteral("UseLegacyBrowser"), line::LegacyBrowser);
  bindSetting(QStringLiteral("F1TopicalNotes"), line::F1TopicalNotes);
  bindSetting(QStringLiteral("ShowInfoAfterSave"), 697);
  // The step (inches) by which Tab indents a selection, and its
  // calculator's "Co&mma as decimal separator".
  bindSetting(QStringLiteral("IndentStep"), 626);
  bindSetting(QStringLiteral("DecimalComma"), 174);
  // The quick font window's "Use this colour:" and "&No change", from every
  // text window.
  bindSetting(QStringLiteral("UseThisColour"), 648);
  bindSetting(QStringLiteral("NoStyleChange"), 649);
  // Its place and its button colour from run to run.
  bindSetting(QStringLiteral("TextEditor.Top"), 744);
  bindSetting(QStringLiteral("TextEditor.Left"), 745);
  bindSetting(QStringLiteral("TextEditor.Width"), 746);
  bindSetting(QStringLiteral("TextEditor.Height"), 747);
  bindSetting(QStringLiteral("TextEditor.ButtonColour"), 500);
  // The tab width its editors set and the place of the question before a
  // save over a file, from run to run.
  bindSetting(QStringLiteral("TabWidthDefault"), 187);
  bindSetting(QStringLiteral("TabWidthAsDefault"), 188);
  // The align-and-indent window's list entry and "Left hanging indent".
  bindSetting(QStringLiteral("AlignListIndex"), 622);
  bindSetting(QStringLiteral("HangingIndent"), 624);
  bindSetting(QStringLiteral("OverwritePrompt.Top"), 693);
  bindSetting(QStringLiteral("OverwritePrompt.Left"), 694);
  bindSetting(QStringLiteral("OverwritePrompt.Width"), 695);
  bindSetting(QStringLiteral("OverwritePrompt.Height"), 696);
  // A save over a file through the suite's file dialog shows the disk
  // version as the picker's saves do; "&Append" adds the whole text of the
  // text window whose Save as is asking, and is unavailable for a save of
  // anything else.
  setOverwritePrompt([this](const QString &path) { return askShelverOverwrite(window_, path, &window_); });
  // The text editor window's Ctrl+Alt+L.
  setSharedWindow(QStringLiteral("UserFolders"),
                  [this] { frmUserFolders::showModal(window_, ActiveModalOr(QApplication::activeWindow())); });
  bindSetting(QStringLiteral("HelpFile"), line::HelpFile);
  // The help window's place (twips) and its splitter (pixels).
  bindSetting(QStringLiteral("HelpWindow.Height"), 682);
  bindSetting(QStringLiteral("HelpWindow.Width"), 683);
  bindSetting(QStringLiteral("HelpWindow.Top"), 684);
  bindSetting(QStringLiteral("HelpWindow.Left"), 685);
  bindSetting(QStringLiteral("HelpWindow.Splitter"), 686);
  bindSetting(QStringLiteral("FindDialog.Top"), line::FindWindowTop);
  bindSetting(QStringLiteral("FindDialog.Left"), line::FindWindowLeft);
  // The topical notes and the cumulative clipboard: files, autosave,
  // places (twips), zoom and view; the key-press strings they type and
  // append with.
  {
    const struct {
      const char *role;
      int line;
    } notes[] = {{"TopicalNotes.File", line::TopicalNotes}, {"TopicalNotes.AutoSave", 591},
                 {"TopicalNotes.Width", 593},
                 {"TopicalNotes.Height", 594},              {"TopicalNotes.Top", 595},
                 {"TopicalNotes.Left", 596},                {"TopicalNotes.Zoom", 713},
                 {"TopicalNotes.ViewMode", 714},            {"SmartQuotesWhenTyping", 186},
                 {"DarkPageViewBackground", 631},           {"ReturnText1", 662},
                 {"ReturnText2", 663},                      {"ReturnText3", 664},
                 {"ReturnColour1", 650},                    {"ReturnBackColour1", 651},
                 {"ReturnColour2", 652},                    {"ReturnBackColour2", 653},
                 {"ReturnColour3", 654},                    {"ReturnBackColour3", 655},
                 {"ReturnFontName1", 656},                  {"ReturnFontSize1", 657},
                 {"ReturnFontName2", 658},                  {"ReturnFontSize2", 659},
                 {"ReturnFontName3", 660},                  {"ReturnFontSize3", 661},
                 {"ClipFilePath", 265},                     {"ClipWindowPlace.Top", 299},
                 {"ClipWindowPlace.Left", 300},             {"ClipWindowPlace.Width", 301},
                 {"ClipWindowPlace.Height", 302},           {"ClipZoom", 716},
                 {"ClipAutoSave", 717},                     {"CustomFontName", 182},
                 {"CustomFontSize", 183}};
    for (const auto &n : notes) bindSetting(QLatin1String(n.role), n.line);
  }
  setValue(QStringLiteral("ExitMarkerText"), QStringLiteral("[ Editing stopped here"));
  // The field windows' places (twips), the fields list's font and the
  // field contents' browser choice; the field contents share their place
  // with the sets of files.
  {
    const std::pair<const char *, int> fields[] = {
        {"FieldEditor.Width", 291}, {"FieldEditor.Height", 292}, {"FieldEditor.Top", 293},
        {"FieldEditor.Left", 294},  {"FieldList.Width", 201},    {"FieldList.Height", 202},
        {"FieldList.Top", 203},     {"FieldList.Left", 204},     {"FieldList.FontName", 641},
        {"FieldList.FontSize", 642}, {"FieldContents.Top", 426}, {"FieldContents.Left", 427},
        {"FieldContents.Height", 428}, {"FieldContents.Width", 429}, {"UseBrowserProgram", 536}};
    for (const auto &[role, line] : fields) bindSetting(QLatin1String(role), line);
  }
  installSharedFieldWindows(*this);
  // The text editor and help windows explore the folder of the main
  // window's full-path box.
  setValue(QStringLiteral("MainFullPath"), window.txtFullPath->text());
  fullPathFollower_ = QObject::connect(window.txtFullPath, &QLineEdit::textChanged, &window,
                                       [this](const QString &path) { setValue(QStringLiteral("MainFullPath"), path); });
  // The program carries the compact colours dialog.
  setValue(QStringLiteral("ColoursCompact"), 1);
  setValue(QStringLiteral("ColoursFileManagerForm"), 1);
  setValue(QStringLiteral("TopicalShelverForm"), 1);
  // The favourites' pop-up menus offer the Explorer in place of a second
  // small explorer.
  setValue(QStringLiteral("FavouritesExplorerInPopups"), 1);
  // Its favourites open where they were left, from whichever window.
  setValue(QStringLiteral("FavouritesAtSavedPlace"), 1);
  // The topical list's entry editor takes Ctrl+U and Ctrl+Shift+U in its
  // folder box.
  setValue(QStringLiteral("EditNodeFolderKeys"), 1);
  setValue(QStringLiteral("StorageAreaFileManagerForm"), 1);
  bindEditorInsertTools(*this);
  // Ctrl+Y in the field editor's single-field box hands its selection to
  // the cumulative clipboard as rich text.
  setValue(QStringLiteral("FieldEntryToStorage"), 2);
  // Its help note names the (X)HTML pages among the files that keep links.
  setValue(QStringLiteral("FieldHelpNamesXhtml"), 1);
  // Its "&Save to disk" offers the field text it saved last.
  setValue(QStringLiteral("FieldTextKeptApart"), 1);
  // The picker's name window: the ending cycle of the editor that saves,
  // the font reset to 12 outside 6 to 24, and its own measures.
  EnterFileNameForm nameForm;
  nameForm.cycleExtension = [](const QString &name) {
    const PickerNameCycle next = cycleNameForEditor(name, Host::current().value(QStringLiteral("EditorSaveKind"), 0).toInt());
    return NameAndPattern{next.name, next.pattern};
  };
  nameForm.resetOddFontSize = true;
  nameForm.fixedHeightTwips = 2930;
  nameForm.frameRightTwips = 120;
  nameForm.nameRightTwips = 240;
  setEnterFileNameForm(std::move(nameForm));
  // Form and project files are texts here, in the Unicode-files window too.
  setUnicodeFilesTextFormats(TextFormatVariant::AlsoFormFiles);
  setSharedWindow(QStringLiteral("RunBrowser"), [] { OpenInternetBrowser(); });
  // What the shared list windows ask of the file manager by name: its help,
  // its brief help, a new rich text, and the program of a file's type
  // ("ExtensionProgramPath" in, "ExtensionProgramStarted" 1 when one ran).
  setSharedWindow(QStringLiteral("ProgramHelp"), [this] { window_.ShowHelpText(false); });
  setSharedWindow(QStringLiteral("BriefHelp"),
                  [this] { ShowShelverBriefHelp(window_, ActiveModalOr(QApplication::activeWindow())); });
  setSharedWindow(QStringLiteral("NewRichTextDocument"), [] { NewRichTextDocument(); });
  // The topical list's sets of files: the main window's own window, which a
  // modal opener would block, so it then comes above that opener.
  setSharedWindow(QStringLiteral("SetsOfFiles"), [this] {
    QWidget *opener = QApplication::activeModalWidget();
    window_.commands.run(QStringLiteral("Show sets of files    ( Alt-F5 )"));
    auto *sets = window_.findChild<QWidget *>(QStringLiteral("frmSetsOfFiles"), Qt::FindDirectChildrenOnly);
    if (!opener || !sets || sets->isModal()) return;
    sets->hide();
    sets->setWindowModality(Qt::ApplicationModal);
    sets->show();
  });
  setSharedWindow(QStringLiteral("RestoreMainWindowRect"), [this] { window_.RestoreMainWindowRect(); });
  setSharedWindow(QStringLiteral("RereadFolderListing"), [this] { window_.RereadDir(); });
  // The program-groups window over the window that asks for it
  // ("ProgramGroupsCaller"), as "Load pro&gram(s)" opens it over a modal one.
  setSharedWindow(QStringLiteral("ProgramGroups"), [this] {
    auto *caller = qobject_cast<QWidget *>(value(QStringLiteral("ProgramGroupsCaller")).value<QObject *>());
    frmProgramGroups::showFrom(window_, caller ? caller : ActiveModalOr(&window_));
  });
  setSharedWindow(QStringLiteral("SetsOfLists"), [this] { window_.commands.run(QStringLiteral("ShowSetsOfLists")); });
  setSharedWindow(QStringLiteral("AskLoad"), [this] { window_.commands.run(QStringLiteral("AskLoadCurrentFile")); });
  setSharedWindow(QStringLiteral("CurrentFilesPreview"),
                  [this] { window_.commands.run(QStringLiteral("PreviewCurrentFilesEntries")); });
  setSharedWindow(QStringLiteral("ExtensionProgram"), [this] {
    setValue(QStringLiteral("ExtensionProgramStarted"),
             OpenWithExtensionProgram(value(QStringLiteral("ExtensionProgramPath")).toString()));
  });
  // A file of a shared list window opened as the program's current file
  // ("LoadByTypePath", with "LoadByTypeCaller" and "LoadByTypeOption").
  setSharedWindow(QStringLiteral("LoadFileByType"), [this] {
    const QFileInfo info(value(QStringLiteral("LoadByTypePath")).toString());
    window_.ops.FileOpName = info.fileName();
    window_.ops.FileOpFolder = info.absolutePath();
    LoadFileByType(value(QStringLiteral("LoadByTypeCaller")).toInt(), 0, value(QStringLiteral("LoadByTypeOption")).toInt());
  });
  installFieldListWindow(*this);
  // The drafts of the plain/rich text window and of the message box's
  // "Save d&raft", in the program's form.
  setSharedWindow(QStringLiteral("Drafts"),
                  [this] { frmDrafts::showModal(shelverDraftsForm(window_), ActiveModalOr(QApplication::activeWindow())); });
  // The help window's marker dialog.
  setSharedWindow(QStringLiteral("EnterTocMarker"),
                  [] { frmEnterToC::showModal(ActiveModalOr(QApplication::activeWindow())); });
  // The text editor window's calculator on its selection ("CalcSourceText");
  // "&Transfer result" leaves DialogResult 1 and the result in "CalcResult".
  setSharedWindow(QStringLiteral("CalcOptions"), [this] {
    CalcRequest request;
    request.sourceText = value(QStringLiteral("CalcSourceText")).toString();
    request.decimalComma = keptValue(QStringLiteral("DecimalComma"), 0).toInt() == 1;
    const CalcOutcome outcome =
        frmCalcOptions::showModal(textToolCalcStyle(), request, ActiveModalOr(QApplication::activeWindow()));
    keepValue(QStringLiteral("DecimalComma"), outcome.decimalComma ? 1 : 0);
    setValue(QStringLiteral("CalcResult"), outcome.transferred ? outcome.result : QString());
    DialogResult = outcome.transferred ? 1 : 0;
  });
  // The text editor window records its files in the program's recent files.
  setSharedWindow(QStringLiteral("AddToRecentFiles"), [this] {
    const QString path = value(QStringLiteral("RecentFileToAdd")).toString();
    if (!path.isEmpty() && !path.contains(QLatin1String("Untitled"))) window_.recentFiles.add(path);
  });
  // Every window of the program takes its style from "Display buttons in
  // colour" (705), "Windows 10/11 style" (706) and the side-bar colour
  // option (832), with the program's own accept-type buttons.
  bindSetting(QStringLiteral("UseButtonColours"), 705);
  bindSetting(QStringLiteral("Windows10Style"), 706);
  bindSetting(QStringLiteral("Dockstrip.UsesButtonColour"), 832);
  // "Use control font?" and the control font of "Set colours and font".
  bindSetting(QStringLiteral("ControlFont.Use"), 561);
  bindSetting(QStringLiteral("ControlFont.Name"), 558);
  bindSetting(QStringLiteral("ControlFont.Size"), 559);
  bindSetting(QStringLiteral("ControlFont.Bold"), 560);
  // The files pending, batch execute, capture and play-list windows.
  {
    const struct {
      const char *role;
      int line;
    } lists[] = {{"FilesPending.ListFile", 142}, {"FilesPending.AutoLoad", 785}, {"BatchExecute.ListFile", 85},
                 {"InputLineFontName", 285},     {"InputLineFontSize", 286},     {"ScreenCapture.Left", 507},
                 {"ScreenCapture.Top", 508},     {"ScreenCapture.Width", 509},   {"ScreenCapture.Height", 510},
                 {"JpegQuality", 506},           {"VideoProgram", 443},          {"VideoList.File", 845},
                 {"VideoList.Place.Top", 846},   {"VideoList.Place.Left", 847},  {"VideoList.Place.Width", 848},
                 {"VideoList.Place.Height", 849}, {"SoundList.File", 844},       {"SoundList.Loop", 442},
                 {"SoundList.Place.Top", 319},   {"SoundList.Place.Left", 320},  {"SoundList.Place.Height", 321},
                 {"SoundList.Place.Width", 322},
                 // The legacy browser's bookmark and history windows.
                 {"Bookmarks.Top", 603},         {"Bookmarks.Left", 604},        {"Bookmarks.Width", 605},
                 {"Bookmarks.Height", 606},      {"History.Left", 612},          {"History.Top", 613},
                 {"History.Width", 614},         {"History.Height", 615}};
    for (const auto &l : lists) bindSetting(QLatin1String(l.role), l.line);
  }
  // The alter-names window's OLD and NEW sections and target length.
  bindSetting(QStringLiteral("AlterNames.OldSection"), 118);
  bindSetting(QStringLiteral("AlterNames.NewSection"), 119);
  bindSetting(QStringLiteral("AlterNames.TargetLength"), 120);
  setValue(QString::fromLatin1(kWindowStyleAcceptButtons),
           QStringList{QStringLiteral("cmdYes"), QStringLiteral("cmdClose"), QStringLiteral("cmdRetrieve"),
                       QStringLiteral("cmdAccept"), QStringLiteral("cmdProceed"), QStringLiteral("cmdOk")});
}

void ShelverHost::showWallpaper() {
  // The screen takes the work area and lays its picture out once.
  WallpaperOptions o;
  o.showOnce = true;
  // Without a return password the screen goes at once; with one, the
  // answer is typed unseen and compared with the stored hash.
  o.askOnlyWithPassword = true;
  o.maskedPrompt = true;
  o.hasPassword = [this] { return !window_.settings.text(line::ReturnPassword).isEmpty(); };
  o.checkPassword = [this](const QString &typed) {
    return verifyPassword(typed, protectedPassword(window_.settings.text(line::ReturnPassword)));
  };
  // "&Image": the tree picker, or the system's open dialog while the
  // picker is open already (the screen was shown from it).
  o.chooseImage = [](const QString &current) {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (dynamic_cast<frmGetFileFromTree *>(w) && w->isVisible()) {
        QString folder;
        return ShowWindowsFileDialog(QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif"),
                                     QStringLiteral("Select wallpaper image"), current, folder, 0)
            .file;
      }
    return pickOneFile(QApplication::activeWindow(), shelverPickerForm(), QStringLiteral("Select wallpaper image"),
                       QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"), current, false);
  };
  frmWallpaper::showModal(ActiveModalOr(&window_), o);
}

void ShelverHost::showUnicodeTable() {
  auto *target = qobject_cast<TextControl *>(value(QStringLiteral("SymbolTableTarget")).value<QObject *>());
  frmSymbolTables::showModal(target, 0, ActiveModalOr(&window_));
}

ShelverHost::~ShelverHost() {
  setInputBoxButtons({});
  setShowTextProgramForm({});
  frmDateType::setPreparer({});
  setOverwritePrompt({});
  setQuickFontChooser({});
  setUnicodeFilesTextFormats(TextFormatVariant::Standard);
  QObject::disconnect(fullPathFollower_);
  setProgramHeldWordListForm({});
  setProgramFindDialogForm({});
  setProgramListSearchPrompt({});
  setProgramDetailsPicker({});
}

QWidget *ShelverHost::mainWindow() const { return &window_; }

QList<LoadedDocumentInfo> ShelverHost::textsHeldOpen() const {
  QList<LoadedDocumentInfo> held;
  const auto add = [&held](const QWidget *window, const QString &file, bool altered) {
    // A new text bears a bare placeholder name: it holds no file yet.
    if (!QDir::isAbsolutePath(file) || !QFileInfo(file).isFile()) return;
    LoadedDocumentInfo d;
    d.slot = int(held.size()) + 1;
    d.path = QDir::cleanPath(file);
    d.altered = altered;
    d.window = window;
    held << d;
  };
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *editor = qobject_cast<frm_RTF_HTM *>(w); editor && w->isVisible())
      add(editor, editor->FilePath, editor->TextAltered);
  if (const text_editor::frm_RTF_ASC *plain = text_editor::frm_RTF_ASC::loaded()) add(plain, plain->FilePath, false);
  return held;
}

void ShelverHost::showRecentFilesList() {
  const QStringList files = window_.PickRecentFiles(ActiveModalOr(QApplication::activeWindow()));
  setValue(QStringLiteral("RecentFilePicks"), files);
  DialogResult = files.isEmpty() ? 0 : 1;
}

void ShelverHost::runSmallExplorer(const QString &folder) { RunSmallExplorerOnFolder(folder); }

void ShelverHost::showDirectoryLister(const QString &folder) {
  BrowseFilesFromTree(window_, 1, folder, QStringLiteral("Directory lister"));
}

void ShelverHost::showOpenWithDialog() {
  ShowOpenWithWindow(&window_, OpenWithEdition::Standard,
                     [this](OpenWithOptions &o) { addShelverOpenWithCommands(window_, o); });
}

void ShelverHost::showWebsiteList() { ShowShelverWebList(window_, ActiveModalOr(&window_)); }

void ShelverHost::showStructureWindow() {
  // The text window that handed its text over is the one whose box holds it.
  text_editor::frm_RTF_ASC *w = text_editor::frm_RTF_ASC::loaded();
  if (!w || !w->ThisTextCtrl || w->ThisTextCtrl->text() != value(QStringLiteral("StructureText")).toString()) {
    showOptionUnavailable();
    return;
  }
  bindDocumentStructureSettings();
  const StructureChoice chosen = ShowDocumentStructure(*w->ThisTextCtrl, w, 1);
  setValue(QStringLiteral("StructureSelStart"), chosen.gotoPos);
  setValue(QStringLiteral("StructureSelLength"), chosen.gotoLen);
}

void ShelverHost::showCustomPrograms() {
  // The panel's finders and explorer work on the listed folder.
  ShowCustomProgramsPanel(&window_, CustomProgramsForm::FileManager, false, [this] { return window_.dirList; });
}
void ShelverHost::showUserSettings() { window_.ShowSettings(); }

void ShelverHost::showRecycleBinWindow(QWidget *parent) { ShowRecycleBinWindow(window_.settings, parent); }

void ShelverHost::showYourProgram() { window_.commands.run(QString::fromLatin1(kLoadPrograms)); }

void ShelverHost::showTopicalList() {
  const bool add = value(QStringLiteral("TopicalListAddMode"), 0).toInt() == 1;
  const QString path = ShowTopicalListFor(
      ActiveModalOr(&window_), add ? value(QStringLiteral("TopicalListAddPaths")).toStringList() : QStringList());
  DialogResult = path.isEmpty() ? 0 : 99;
  if (!path.isEmpty()) SelectedFileName = path;
}

void ShelverHost::showTopicalNotes() {
  TopicalNotesOptions options;
  options.fileManagerForm = true;
  options.mainWindow = &window_;
  auto ask = [](bool save) {
    return [save](const QString &title, const QString &pattern, const QString &proposed) {
      return pickOneFile(ActiveModalOr(QApplication::activeWindow()), shelverPickerForm(), title, pattern, proposed, save);
    };
  };
  options.askSaveName = ask(true);
  options.askOpenName = ask(false);
  options.showUrlInSelection = [this](TextControl &notes) { ShowUrlInSelection(notes, &window_); };
  QPointer<TextControl> source(qobject_cast<TextControl *>(value(QStringLiteral("TopicalNotesSource")).value<QObject *>()));
  const bool modal = source || value(QStringLiteral("TopicalNotesModal"), 0).toInt() == 1 ||
                     QApplication::activeModalWidget();
  if (source) {
    options.source = [source]() -> TextControl * { return source.data(); };
    options.sourceAltered = [this] { setValue(QStringLiteral("TopicalNotesAltered"), 1); };
    options.moveMode = value(QStringLiteral("TopicalNotesMove"), 0).toInt() == 1;
  }
  if (modal) {
    frmStoreSelectedText::showModal(options, ActiveModalOr(QApplication::activeWindow()));
  } else if (auto *open = window_.findChild<frmStoreSelectedText *>(QString(), Qt::FindDirectChildrenOnly)) {
    // One notes window beside the main window.
    open->raise();
    open->activateWindow();
  } else {
    auto *notes = new frmStoreSelectedText(options, &window_);
    notes->setAttribute(Qt::WA_DeleteOnClose);
    notes->setModal(false);
    notes->show();
  }
  // The window cut a moved selection itself: the opener has nothing to cut.
  setValue(QStringLiteral("TopicalNotesMove"), 0);
  setValue(QStringLiteral("TopicalNotesTaken"), 0);
  setValue(QStringLiteral("TopicalNotesText"), QVariant());
}

void ShelverHost::showWindowSizeChooser() {
  ScreenSizeChooserForm form;
  form.caption = QStringLiteral("Window size");
  form.standardSize = true;
  ShowScreenSizeChooser(form, &window_);
}

void ShelverHost::showWordList() {
  HeldWordListState &state = heldWordList();
  if (!state.fileRead) {
    state.path = setting(QStringLiteral("WordList.Path")).toString();
    state.top = setting(QStringLiteral("WordList.Top"), 0).toInt();
    state.left = setting(QStringLiteral("WordList.Left"), 0).toInt();
    state.width = setting(QStringLiteral("WordList.Width"), 0).toInt();
    state.height = setting(QStringLiteral("WordList.Height"), 0).toInt();
    state.fontName = setting(QStringLiteral("WordList.FontName")).toString();
    state.fontSize = setting(QStringLiteral("WordList.FontSize"), 0).toDouble();
    state.autoSave = setting(QStringLiteral("WordList.AutoSave"), 0).toInt() == 1;
  }
  TextWindowsHost::showWordList();
  setSetting(QStringLiteral("WordList.Path"), state.path);
  setSetting(QStringLiteral("WordList.Top"), state.top);
  setSetting(QStringLiteral("WordList.Left"), state.left);
  setSetting(QStringLiteral("WordList.Width"), state.width);
  setSetting(QStringLiteral("WordList.Height"), state.height);
  setSetting(QStringLiteral("WordList.AutoSave"), state.autoSave ? 1 : 0);
  if (!state.fontName.isEmpty()) setSetting(QStringLiteral("WordList.FontName"), state.fontName);
  if (state.fontSize > 0) setSetting(QStringLiteral("WordList.FontSize"), int(state.fontSize));
}

void ShelverHost::showSmallStrings() {
  frmSmallStrings::showModal(ShelverSmallStringsForm(window_), ActiveModalOr(&window_));
}

}  // namespace vh::shelver
