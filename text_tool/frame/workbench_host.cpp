#include "text_tool/frame/workbench_host.h"

#include "common/core/rename_window.h"
#include "common/core/launcher.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/show_text_window.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/core/file_helpers.h"
#include "common/format_dialogs/format_dialogs_host.h"

#include "common/file_dialogs/shared_file_windows.h"
#include "text_tool/frame/workbench_chooser.h"
#include "common/format_dialogs/alt_macro_window.h"

#include <QApplication>
#include <QPointer>
#include <QDir>

#include <QFileInfo>

#include "common/core/brief_help.h"
#include "common/core/backup_window.h"
#include "common/core/control_helpers.h"
#include "common/core/load_list_window.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/system/message_box.h"
#include "common/core/custom_program_list.h"
#include "common/core/dispatcher.h"
#include "common/core/find_string_in_list.h"
#include "common/core/text_receivers.h"
#include "common/file_dialogs/custom_programs_commands.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_preview_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/statistics_window.h"
#include "common/text_windows/held_word_list.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clock_window.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/workbench_clipboard.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

ViewAndPasteForm workbenchClipboardViewForm() {
  ViewAndPasteForm form = ViewAndPasteForm::textTool();
  // "&Save contents" asks with the program's tree file picker.
  form.askSaveName = []() -> std::optional<QString> {
    const QString chosen = askFileFromTree(QStringLiteral("Save clipboard contents to file"), QStringLiteral("*.*"),
                                           QString(), true);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  };
  return form;
}

TopicalNotesOptions workbenchNotesOptions(frmMDIParent &frame) {
  TopicalNotesOptions options;
  options.mainWindow = &frame;
  options.askSaveName = [](const QString &title, const QString &pattern, const QString &proposed) {
    return askFileFromTree(title, pattern, proposed, true);
  };
  options.showUrlInSelection = [&frame](TextControl &notes) { ShowUrlInSelection(notes, &frame); };
  return options;
}

WorkbenchHost::WorkbenchHost(frmMDIParent &frame) : frame_(frame) {
  installSharedFormatDialogs(*this);
  installSharedFileWindows(*this);
  // The text tool's drafts are dated month first and its window starts the
  // file scanner.
  setSharedWindow(QStringLiteral("Drafts"), [&frame] {
    DraftsForm form{true};
    form.folderWhenUnset = frame.GLOBAL.backupFolder();
    frmDrafts::showModal(form, ActiveModalOr(&frame));
  });
  // The secondary text window's "File &info": its file and its own text.
  setSharedWindow(QStringLiteral("TextWindowFileInfo"), [this, &frame] {
    auto *box = qobject_cast<TextControl *>(value(QStringLiteral("FileInfoTextBox")).value<QObject *>());
    ShowFileInfoOfBox(frame.GLOBAL, value(QStringLiteral("FileInfoPath")).toString(), box);
  });
  setSettingsStore(&frame.GLOBAL.settings.lines());
  setMainWindow(&frame);
  // The find dialog of the text windows in the program's form.
  setProgramFindDialogForm([](FindDialogForm &form) { form.centreKey = true; });
  // The program carries the compact colours dialog.
  setValue(QStringLiteral("ColoursCompact"), 1);
  setValue(QStringLiteral("TopicalTextToolForm"), 1);
  setValue(QStringLiteral("CopyMoveTextToolForm"), 1);
  setValue(QStringLiteral("PreviewTextToolForm"), 1);
  // The chooser's "&Template" keeps its name patterns under the program's
  // short name.
  setValue(QStringLiteral("CustomTemplateListName"), QStringLiteral("VH_WB"));
  setValue(QStringLiteral("AltMacroSavedCaptionPathAlone"), 1);
  // The Alt macro lists are asked for as the program's other lists are.
  setAltMacroFileQuestion({QStringLiteral("Get macro list from disk"), kListWindowsPattern,
                           [](const QString &title, const QString &pattern, const QString &proposed, bool save) {
                             return askFileFromTree(title, pattern, proposed, save);
                           }});
  // The name windows of a program that writes plain text and RTF only: F3
  // swaps .txt and .rtf, Ctrl+F3 does so after capitals, and a new file is
  // one of the two kinds.
  EnterFileNameForm nameForm;
  nameForm.cycleExtension = [](const QString &name) {
    const ChooserName next = toggleNameExtension(name);
    return NameAndPattern{next.name, next.pattern};
  };
  nameForm.capitalsCycle = [](const QString &name) {
    const ChooserName next = capitalisedToggledName(name);
    return NameAndPattern{next.name, next.pattern};
  };
  nameForm.saveCaption = kAcceptAndSaveCapital;
  setEnterFileNameForm(std::move(nameForm));
  setNewFileTwoKindsForm(true);
  // The Unicode-files window views what the text tool takes for texts.
  setUnicodeFilesTextFormats(TextFormatVariant::AlsoProgramSources);
  // The list search and the new-file window of the chooser wear the text
  // tool's window colours.
  frmFindStingInList::setPreparer([this](frmFindStingInList &w) { SetWindowsColours(frame_.GLOBAL, &w); });
  frmCreateNewFile::setPreparer([this](frmCreateNewFile &w) { SetWindowsColours(frame_.GLOBAL, &w); });
  // So does the exit confirmation of each text.
  frmDoExit::setPreparer([this](frmDoExit &w) { SetWindowsColours(frame_.GLOBAL, &w); });
  // The help tree of every "&Help" of the program: its own help text.
  setValue(QStringLiteral("HelpTreeFile"), workbenchHelpFile());
  setHelpTreeHandler([](const QString &path) {
    frmTreeHelp::showModal(path, ActiveModalOr(Host::current().mainWindow()), HelpLayout::TextTool);
  });
  // The program's own form of the clipboard view: two views under a row of
  // buttons, handing its text to the window that opened it.
  setSharedWindow(QStringLiteral("ClipboardViewer"), [] {
    ClipboardViewerWindow::showForReceivers(workbenchClipboardViewForm(), ActiveModalOr(Host::current().mainWindow()));
  });
  // The text's information window: "&Quick save file(s)" leaves 9 for the
  // document window, the backup folder is the one the program keeps for
  // the text's folder.
  FileInfoCommands infoCommands;
  infoCommands.quickSave = [](QWidget *window) {
    Host::current().DialogResult = 9;
    if (auto *dialog = qobject_cast<QDialog *>(window)) dialog->accept();
  };
  infoCommands.backupDirs = [](QWidget *window) { frmBackupDirs::showModal(window); };
  infoCommands.backupFolderFor = [this](const QString &folder) { return frame_.GLOBAL.BackupFolderFor(folder); };
  infoCommands.textToolForm = true;
  setFileInfoCommands(std::move(infoCommands));
  // The recent-files window and the programs its command bar starts.
  setRecentBarCommand([this](int row, const QString &folder, QWidget *) {
    switch (row) {
      case 3: RunSmallExplorer(folder); break;
      case 4: frame_.GLOBAL.ShowDirectoryLister(1, folder); break;
      case 5: frame_.GLOBAL.FocusActiveText(); break;  // the text tool itself
      case 6: {
        const QString browser = frame_.GLOBAL.settings.text(line::BrowserProgram);
        if (browser.isEmpty()) ShowOptionUnavailable();
        else RunSuiteProgram(browser);
        break;
      }
      case 7: RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Seeker")), folder); break;
      case 8: RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Hunter")), folder); break;
      case 9: ExploreFolder(folder); break;
      default: break;
    }
  });
  setRecentPaneViewAndPaste([](TextControl &preview, QWidget *owner) {
    ClipboardViewerWindow::showFor(preview, workbenchClipboardViewForm(), owner);
    preview.setFocus();
  });
  bindSetting(QStringLiteral("RecentFiles.Width"), line::RecentWidth);
  bindSetting(QStringLiteral("RecentFiles.Height"), line::RecentHeight);
  bindSetting(QStringLiteral("RecentFiles.CompactColumns"), line::RecentCompactColumns);
  bindSetting(QStringLiteral("RecentFiles.Find"), line::RecentFindText);
  bindSetting(QStringLiteral("RecentFiles.Splitter"), line::RecentSplitter);
  // The text statistics window and the Alt macro list.
  bindSetting(QStringLiteral("Statistics.WordListFile"), line::WordListFile);
  bindSetting(QStringLiteral("Statistics.CommentChar"), line::CommentMark);
  bindSetting(QStringLiteral("Statistics.Punctuation"), line::StatPunctuation);
  bindSetting(QStringLiteral("Statistics.SentenceDelimiters"), line::StatSentenceDelimiters);
  bindSetting(QStringLiteral("Statistics.WordDelimiters"), line::StatWordDelimiters);
  bindSetting(QStringLiteral("Statistics.LineDelimiter"), line::StatLineDelimiter);
  bindSetting(QStringLiteral("Statistics.CalcUniqueWords"), line::StatUniqueWords);
  bindSetting(QStringLiteral("AltMacroFile"), line::AltMacroFile);
  // The keyword markers and the text array.
  bindSetting(QStringLiteral("Keywords.Begin"), line::KeywordBegin);
  bindSetting(QStringLiteral("Keywords.End"), line::KeywordEnd);
  bindSetting(QStringLiteral("TextArrayFile"), line::TextArrayFile);
  // The topical notes.
  bindSetting(QStringLiteral("TopicalNotes.File"), line::TopicalNotesFile);
  bindSetting(QStringLiteral("TopicalNotes.AutoSave"), line::NotesAutoSave);
  bindSetting(QStringLiteral("TopicalNotes.BackColour"), line::NotesBackColour);
  bindSetting(QStringLiteral("TopicalNotes.Left"), line::NotesLeft);
  bindSetting(QStringLiteral("TopicalNotes.Top"), line::NotesTop);
  bindSetting(QStringLiteral("TopicalNotes.Width"), line::NotesWidth);
  bindSetting(QStringLiteral("TopicalNotes.Height"), line::NotesHeight);
  frmStatistics::setSaveChooser([](QWidget *, const QString &proposed) {
    return askFileFromTree(QStringLiteral("Save word list to disk"), QStringLiteral("*.*"),
                           proposed.isEmpty() ? QStringLiteral("WordList.out") : proposed, true);
  });
  frmStatistics::setHelpOpener([](QWidget *) { ShowHelpTree(); });
  // The text tool tells where a copied count can be pasted.
  frmStatistics::setCopyNotice([] { ShowPasteHint(); });
  bindSetting(QStringLiteral("frmNumberToC.Left"), line::NumberingLeft);
  bindSetting(QStringLiteral("frmNumberToC.Top"), line::NumberingTop);
  bindSetting(QStringLiteral("frmNumberToC.Width"), line::NumberingWidth);
  bindSetting(QStringLiteral("frmNumberToC.Height"), line::NumberingHeight);
  bindSetting(QStringLiteral("frmDocStruct.Left"), line::StructureLeft);
  bindSetting(QStringLiteral("frmDocStruct.Top"), line::StructureTop);
  bindSetting(QStringLiteral("frmDocStruct.Width"), line::StructureWidth);
  bindSetting(QStringLiteral("frmDocStruct.Height"), line::StructureHeight);
  bindSetting(QStringLiteral("LoadList.Left"), line::LoadListLeft);
  bindSetting(QStringLiteral("LoadList.Top"), line::LoadListTop);
  bindSetting(QStringLiteral("LoadList.Width"), line::LoadListWidth);
  bindSetting(QStringLiteral("LoadList.Height"), line::LoadListHeight);
  bindSetting(QStringLiteral("LoadList.Long"), line::LoadListLong);
  bindSetting(QStringLiteral("LoadList.Splitter"), line::LoadListSplitter);
  // The small name windows' font and their shared width.
  bindSetting(kNameBoxFontNameRole, line::TextBoxFontName);
  bindSetting(kNameBoxFontSizeRole, line::TextBoxFontSize);
  bindSetting(kNamePromptWidthRole, line::NameDialogWidth);
  bindSetting(QStringLiteral("FoldersToday.Top"), line::FoldersTodayTop);
  bindSetting(QStringLiteral("FoldersToday.Left"), line::FoldersTodayLeft);
  bindSetting(QStringLiteral("FoldersToday.Height"), line::FoldersTodayHeight);
  bindSetting(QStringLiteral("FoldersToday.Width"), line::FoldersTodayWidth);
  bindSetting(QStringLiteral("FoldersListPath"), line::FoldersTodayList);
  bindSetting(QStringLiteral("ShortTermFolder"), line::ShortTermFolder);
  bindSetting(QStringLiteral("FileDialogLastFolder"), line::FileDialogFolder);
  bindSetting(QStringLiteral("FileDialog.Top"), line::FileDialogTop);
  bindSetting(QStringLiteral("FileDialog.Left"), line::FileDialogLeft);
  bindSetting(QStringLiteral("FileDialog.Height"), line::FileDialogHeight);
  bindSetting(QStringLiteral("FileDialog.Width"), line::FileDialogWidth);
  bindSetting(QStringLiteral("FileListFontName"), line::FileDialogFontName);
  bindSetting(QStringLiteral("FileListFontSize"), line::FileDialogFontSize);
  bindSetting(QStringLiteral("FileDialogSplitterLeft"), line::FileDialogSplitter);
  bindSetting(QStringLiteral("FileDialogViewMode"), line::FullListScreen);
  bindSetting(QStringLiteral("SimpleFileList"), line::SimpleFileList);
  bindSetting(QStringLiteral("DayFirstDates"), line::DayFirstDates);
  bindSetting(QStringLiteral("TwentyFourHourClock"), line::TwentyFourHourTimes);
  bindSetting(QStringLiteral("CustomPatternIndex"), line::SavedPatternIndex);
  bindSetting(QStringLiteral("CustomPatternText"), line::SavedPattern);
  bindSetting(QStringLiteral("DefaultFolder"), line::DefaultDirectory);
  bindSetting(QStringLiteral("ButtonSizeStep"), line::ToolbarButtonSize);
  bindSetting(QStringLiteral("ShowOfficeFiles"), line::ShowOfficeFiles);
  bindSetting(QStringLiteral("ShowTextFiles"), line::ShowTextFiles);
  bindSetting(QStringLiteral("ShowPdfFiles"), line::ShowPdfFiles);
  bindSetting(QStringLiteral("ShowImageFiles"), line::ShowImageFiles);
  bindSetting(QStringLiteral("IndividualFileIcons"), line::IndividualIcons);
  bindSetting(QStringLiteral("CheckUnicodeNames"), line::CheckUnicodeNames);
  bindSetting(QStringLiteral("PreviewHtmlAsText"), line::ViewHtmlAsText);
  bindSetting(QStringLiteral("Dockstrip.UsesButtonColour"), line::DockstripButtonColour);
  bindSetting(QStringLiteral("FileListCheckBoxes"), line::ListCheckBoxes);
  bindSetting(QStringLiteral("ShowHtmlFiles"), line::ShowHtmlFiles);
  bindSetting(QStringLiteral("OwnProgram"), line::ListerProgram);
  bindSetting(QStringLiteral("OwnExtension"), line::ListerExtension);
  bindSetting(QStringLiteral("CurrentFiles.Path"), line::YourFilesList);
  bindSetting(QStringLiteral("TileRtfProgram"), line::TileProgText);
  bindSetting(QStringLiteral("TileHtmlProgram"), line::TileProgHtml);
  bindSetting(QStringLiteral("TileImageProgram"), line::TileProgImage);
  bindSetting(QStringLiteral("TileDocProgram"), line::TileProgDoc);
  bindSetting(QStringLiteral("TileOtherProgram"), line::TileProgOther);
  bindSetting(QStringLiteral("YourProgram.Path"), line::YourProgram);
  bindSetting(QStringLiteral("YourProgram.LoadFile"), line::LoadCurrentFileWithProgram);
  bindSetting(QStringLiteral("AutoReload.AtStart"), line::AutoReloadMode);
  bindSetting(QStringLiteral("AutoReload.SaveStartFile"), line::AutoReloadBatchOption);
  bindSetting(QStringLiteral("AutoReload.ListFile"), line::AutoReloadListFile);
  bindSetting(QStringLiteral("AutoReload.StartFile"), line::AutoReloadBatchFile);
  bindSetting(QStringLiteral("AutoReloadPlacement.Left"), line::AutoReloadLeft);
  bindSetting(QStringLiteral("AutoReloadPlacement.Top"), line::AutoReloadTop);
  bindSetting(QStringLiteral("AutoReloadPlacement.Width"), line::AutoReloadWidth);
  bindSetting(QStringLiteral("AutoReloadPlacement.Height"), line::AutoReloadHeight);
  bindSetting(QStringLiteral("TextPaneShown"), line::QuickViewOn);
  bindSetting(QStringLiteral("TextPaneWidthFactor"), line::QuickViewWidthFactor);
  bindSetting(QStringLiteral("TextPaneViewMode"), line::QuickViewPageMode);
  bindSetting(QStringLiteral("TextPaneFindText"), line::QuickViewFindText);
  // The command bars of the file windows (the chooser's, the folders of
  // today's) take the side bar's font, as the panel's grids do.
  bindSetting(QStringLiteral("ListBarFontName"), line::SideBarFontName);
  bindSetting(QStringLiteral("ListBarFontSize"), line::SideBarFontSize);
  bindSetting(QStringLiteral("ListBarFontBold"), line::SideBarFontBold);
  bindSetting(QStringLiteral("F1OpensNotes"), line::F1OpensNotes);
  bindSetting(QStringLiteral("MacroFile"), line::MacroFile);
  bindSetting(QStringLiteral("TopicalList.Path"), line::TopicalListFile);
  bindSetting(QStringLiteral("TopicalList.GridColour"), line::TopicalListColour);
  bindSetting(QStringLiteral("TopicalList.Preview"), line::TopicalPreview);
  const struct {
    const char *role;
    int line;
  } topicalAndPicker[] = {
      {"TopicalList.Maximised", line::TopicalMaximised}, {"TopicalList.FontSize", line::TopicalFontSize},
      {"TopicalList.FontName", line::TopicalFontName},   {"TopicalList.Top", line::TopicalTop},
      {"TopicalList.Left", line::TopicalLeft},           {"TopicalList.Width", line::TopicalWidth},
      {"TopicalList.Height", line::TopicalHeight},       {"TopicalList.NameOnly", line::TopicalNameOnly},
      {"TopicalList.SplitH", line::TopicalSplitH},       {"TopicalList.Column1", line::TopicalColumn1},
      {"TopicalList.Column2", line::TopicalColumn1 + 1}, {"TopicalList.Column3", line::TopicalColumn1 + 2},
      {"TopicalList.Column4", line::TopicalColumn4},     {"TopicalList.BarStep", line::TopicalBarStep},
      {"TopicalList.SplitV", line::TopicalSplitV},       {"DefaultZoom", line::TopicalNoteZoom},
      {"TopicalList.BarFontName", line::SideBarFontName}, {"TopicalList.BarFontSize", line::SideBarFontSize},
      {"TopicalList.BarFontBold", line::SideBarFontBold}, {"TopicalList.ButtonColour", line::ButtonColour},
      {"UseButtonColours", line::DisplayButtonsInColour}, {"Windows10Style", line::WindowsTenStyle},
      {"Picker.Left", line::PickerLeft},                 {"Picker.Top", line::PickerTop},
      {"Picker.Width", line::PickerWidth},               {"Picker.Height", line::PickerHeight},
      {"Picker.SplitterLeft", line::PickerSplitter},
  };
  for (const auto &b : topicalAndPicker) bindSetting(QLatin1String(b.role), b.line);
  bindSetting(QStringLiteral("TopicalList.NoteForeColour"), line::ColourWindowFore);
  bindSetting(QStringLiteral("TopicalList.NoteBackColour"), line::ColourWindowBack);
  bindSetting(QStringLiteral("BrowserProgram"), line::BrowserFromWebList);
  bindSetting(QStringLiteral("WebmailAddress"), line::WebmailAddress);
  bindSetting(QStringLiteral("WindowSize.Step"), line::WindowSizeChoice);
  bindSetting(QStringLiteral("Wallpaper.File"), line::WallpaperFile);
  bindSetting(QStringLiteral("Wallpaper.Stretch"), line::WallpaperStretch);
  bindSetting(QStringLiteral("Wallpaper.Password"), line::ReturnPassword);
  bindSetting(QStringLiteral("AutoSaveMacro"), line::AutoSaveMacro);
  bindSetting(QStringLiteral("MacroConfirmStart"), line::ConfirmMacroStart);
  bindSetting(QStringLiteral("MacroConfirmEachStep"), line::ConfirmMacroSteps);
  installChooserForm();
  bindSetting(backuprole::Folder, line::BackupFolder);
  bindSetting(backuprole::Interval, line::BackupInterval);
  bindSetting(backuprole::AutoDelete, line::DeleteBackupsAtExit);
  bindSetting(QStringLiteral("ConfirmNoSave"), line::ConfirmNoSave);
  bindSetting(QStringLiteral("ControlFont.Use"), line::UseControlFont);
  bindSetting(QStringLiteral("ControlFont.Name"), line::ControlFontName);
  bindSetting(QStringLiteral("ControlFont.Size"), line::ControlFontSize);
  bindSetting(QStringLiteral("ControlFont.Bold"), line::ControlFontBold);
  bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
  // The appearance window's bars and button size.
  bindSetting(QStringLiteral("ShowToolBar"), line::ToolbarShown);
  bindSetting(QStringLiteral("ShowDockstrip"), line::SideBarShown);
  bindSetting(QStringLiteral("ButtonSize"), line::ToolbarButtonSize);
  bindSetting(QStringLiteral("TabWidthAsDefault"), line::TabWidthAsDefault);
  bindSetting(QStringLiteral("CharTableFont"), line::CharacterTableFont);
  bindSetting(QStringLiteral("CharTableWindow.Top"), line::CharacterTableTop);
  bindSetting(QStringLiteral("CharTableWindow.Left"), line::CharacterTableLeft);
  bindSetting(QStringLiteral("CharTableWindow.Height"), line::CharacterTableHeight);
  bindSetting(QStringLiteral("CharTableWindow.Width"), line::CharacterTableWidth);
  bindSetting(QStringLiteral("CharTableCell.Row"), line::CharacterTableRow);
  bindSetting(QStringLiteral("CharTableCell.Column"), line::CharacterTableColumn);
  // The held-positions window's place and its last list file.
  bindSetting(QStringLiteral("HeldPositions.Width"), 210);
  bindSetting(QStringLiteral("HeldPositions.Height"), 211);
  bindSetting(QStringLiteral("HeldPositions.Top"), 363);
  bindSetting(QStringLiteral("HeldPositions.Left"), 364);
  bindSetting(QStringLiteral("HeldPositions.ListFile"), 365);
  // The find-string dialog's top and left.
  bindSetting(QStringLiteral("FindDialog.Top"), line::FindStringTop);
  bindSetting(QStringLiteral("FindDialog.Left"), line::FindStringLeft);
  // The symbol-table window's place, file and zoom.
  bindSetting(QStringLiteral("SymbolTables.Top"), 428);
  bindSetting(QStringLiteral("SymbolTables.Left"), 429);
  bindSetting(QStringLiteral("SymbolTables.Width"), 430);
  bindSetting(QStringLiteral("SymbolTables.Height"), 431);
  bindSetting(QStringLiteral("SymbolTables.Path"), 432);
  bindSetting(QStringLiteral("SymbolTables.Zoom"), 433);
  bindSetting(openwithrole::ListFile, line::OpenWithListFile);
  bindSetting(QStringLiteral("LoadedFiles.Shown"), line::LoadedFilesPanelShown);
  bindSetting(QStringLiteral("LoadedFiles.Position"), line::LoadedFilesPosition);
  bindSetting(QStringLiteral("LoadedFiles.SizeStep"), line::LoadedFilesSize);
  bindSetting(QStringLiteral("LoadedFiles.Colour"), line::LoadedFilesColour);
  bindSetting(QStringLiteral("LoadedFiles.FontName"), line::LoadedFilesFontName);
  bindSetting(QStringLiteral("LoadedFiles.FontSize"), line::LoadedFilesFontSize);
  bindSetting(QStringLiteral("LoadedFiles.FontStyle"), line::LoadedFilesFontBold);
  bindSetting(QStringLiteral("LoadedFiles.Column1"), line::LoadedFilesColumn1);
  bindSetting(QStringLiteral("LoadedFiles.Column2"), line::LoadedFilesColumn2);
  bindSetting(QStringLiteral("LoadedFiles.Column3"), line::LoadedFilesColumn3);
  WebListLines web;
  web.file = line::WebListFile, web.browser1 = line::BrowserFromWebList, web.browser2 = line::WebListBrowser2,
  web.browser3 = line::WebListBrowser3, web.choice = line::WebListBrowserChoice, web.hyperlinkBrowser = line::BrowserProgram;
  web.top = line::WebListTop, web.left = line::WebListLeft, web.height = line::WebListHeight, web.width = line::WebListWidth;
  bindWebListLines(*this, web);
  // The panel's grids take the side bar's font.
  bindCustomProgramLines(*this, {line::CustomListFile, line::CustomPanelLeft, line::CustomPanelTop, line::CustomPanelWidth,
                                 line::CustomPanelHeight, line::CustomGrid1Row, line::CustomGrid2Row,
                                 line::SideBarFontName, line::SideBarFontSize, line::SideBarFontBold});
  bindSetting(kBriefHelpChoiceRole, line::BriefHelpChoice);
  bindSetting(QStringLiteral("OfficeWordProcessor"), line::OfficeWord);
  bindSetting(QStringLiteral("OfficeSpreadsheet"), line::OfficeExcel);
  bindSetting(QStringLiteral("OfficePresentation"), line::OfficePowerPoint);
  bindSetting(QStringLiteral("OfficePublisher"), line::OfficePublisher);
  bindSetting(QStringLiteral("OfficeDatabase"), line::OfficeAccess);
  bindSetting(openwithrole::Height, line::OpenWithHeight);
  bindSetting(QStringLiteral("MiniTextsPlacement.Top"), line::MiniTextsTop);
  bindSetting(QStringLiteral("MiniTextsPlacement.Left"), line::MiniTextsLeft);
  bindSetting(QStringLiteral("MiniTextsPlacement.Width"), line::MiniTextsWidth);
  bindSetting(QStringLiteral("MiniTextsPlacement.Height"), line::MiniTextsHeight);
  bindSetting(QStringLiteral("MiniTextsFolder"), line::MiniTextsFolder);
  bindSetting(QStringLiteral("Numbering.Marker"), line::MarkerCharacter);
  bindSetting(QStringLiteral("Numbering.Type"), line::MarkerNumberingType);
  bindSetting(QStringLiteral("Numbering.Left"), line::MarkerLeftDelimiter);
  bindSetting(QStringLiteral("Numbering.Right"), line::MarkerRightDelimiter);
  bindSetting(QStringLiteral("Numbering.NoDelimiters"), line::MarkerNoDelimiters);
  bindSetting(QStringLiteral("Numbering.Anchor"), line::MarkerAnchor);
  bindSetting(QStringLiteral("Numbering.Pointer"), line::MarkerPointer);
  bindSetting(QStringLiteral("Numbering.Linked"), line::MarkerLinked);
  // The clip window keeps its boxes in the folder of the mini texts.
  bindSetting(QStringLiteral("ClipBoxFolder"), line::MiniTextsFolder);
  bindSetting(QStringLiteral("frmWinClips.Left"), line::ClipBoxesLeft);
  bindSetting(QStringLiteral("frmWinClips.Top"), line::ClipBoxesTop);
  bindSetting(QStringLiteral("frmWinClips.Width"), line::ClipBoxesWidth);
  bindSetting(QStringLiteral("frmWinClips.Height"), line::ClipBoxesHeight);
  bindSetting(QStringLiteral("DateFormatIndex"), line::DateFormatIndex);
  bindSetting(QStringLiteral("TimeFormatIndex"), line::TimeFormatIndex);
  bindSetting(QStringLiteral("TemplateListPath"), line::TemplateListFile);
  bindSetting(QStringLiteral("TemplateInsertFlag"), line::TemplateInsertMode);
  // The drafts lie in the backup folder.
  bindSetting(QStringLiteral("BackupFolder"), line::BackupFolder);
  bindSetting(QStringLiteral("BlockBuffers.Top"), line::BuffersTop);
  bindSetting(QStringLiteral("BlockBuffers.Left"), line::BuffersLeft);
  bindSetting(QStringLiteral("BlockBuffers.Width"), line::BuffersWidth);
  bindSetting(QStringLiteral("BlockBuffers.Height"), line::BuffersHeight);
  bindSetting(QStringLiteral("PrintPreview.Top"), line::PrintPreviewTop);
  bindSetting(QStringLiteral("PrintPreview.Left"), line::PrintPreviewLeft);
  bindSetting(QStringLiteral("PrintPreview.Height"), line::PrintPreviewHeight);
  bindSetting(QStringLiteral("PrintPreview.Width"), line::PrintPreviewWidth);
  bindSetting(QStringLiteral("DraftsPlacement.Width"), line::DraftsWidth);
  bindSetting(QStringLiteral("DraftsPlacement.Height"), line::DraftsHeight);
  bindSetting(QStringLiteral("DraftsPlacement.Top"), line::DraftsTop);
  bindSetting(QStringLiteral("DraftsPlacement.Left"), line::DraftsLeft);
  // The mini texts, the storage area and the clipboard viewer insert into
  // the active text, which is then altered.
  registerTextReceiver(0, [this] {
    Workbench &g = frame_.GLOBAL;
    DocumentWindow *w = g.activeDocument();
    if (!w || !w->rtfRichTextBox1) return TextReceiver{};
    return TextReceiver{w->rtfRichTextBox1, [&g, w] { g.MarkTextAltered(w); }};
  });
  // The secondary text window's place, colour, fonts and strings.
  bindSetting(QStringLiteral("TextWindow.Left"), line::TextWindowLeft);
  bindSetting(QStringLiteral("TextWindow.Top"), line::TextWindowTop);
  bindSetting(QStringLiteral("TextWindow.Width"), line::TextWindowWidth);
  bindSetting(QStringLiteral("TextWindow.Height"), line::TextWindowHeight);
  bindSetting(QStringLiteral("TextWindow.BackColour"), line::TextWindowBackColour);
  bindSetting(QStringLiteral("PlainTextFontName"), line::DefaultFontName);
  bindSetting(QStringLiteral("PlainTextFontSize"), line::DefaultFontSize);
  // The file preview's Alt+Q gives the selection the program's default font.
  bindSetting(QStringLiteral("DefaultFontName"), line::DefaultFontName);
  bindSetting(QStringLiteral("DefaultFontSize"), line::DefaultFontSize);
  bindSetting(QStringLiteral("TabWidth"), line::TabWidth);
  // The tab-width window in the text tool's form, its units on the ruler's line.
  bindSetting(QStringLiteral("RulerUnit"), line::RulerUnit);
  setTabWidthTextToolVariant(true);
  for (int i = 0; i < 4; ++i) bindSetting(QStringLiteral("ReturnString%1").arg(i + 1), line::ReturnString1 + i);
  bindSetting(QStringLiteral("TocMarker1"), line::TocMarker);
  bindSetting(QStringLiteral("SmartQuotesWhenTyping"), line::SmartQuotesWhenTyping);
  bindSetting(QStringLiteral("CustomFontName"), line::CustomFontName);
  bindSetting(QStringLiteral("CustomFontSize"), line::CustomFontSize);
  bindSetting(QStringLiteral("Paragraph.TabCount"), line::ParagraphTabCount);
  bindSetting(QStringLiteral("Paragraph.RightIndent"), line::ParagraphRightIndent);
  bindSetting(QStringLiteral("Paragraph.Hanging"), line::ParagraphHanging);
  bindSetting(QStringLiteral("Paragraph.Bullet"), line::ParagraphBullet);
  bindSetting(QStringLiteral("Paragraph.Top"), line::ParagraphTop);
  bindSetting(QStringLiteral("Paragraph.Left"), line::ParagraphLeft);
  bindSetting(QStringLiteral("PlainTextColour"), line::HighlightColour);
  bindSetting(QStringLiteral("OverwritePrompt.Top"), line::OverwriteTop);
  bindSetting(QStringLiteral("OverwritePrompt.Left"), line::OverwriteLeft);
  bindSetting(QStringLiteral("OverwritePrompt.Width"), line::OverwriteWidth);
  bindSetting(QStringLiteral("OverwritePrompt.Height"), line::OverwriteHeight);
  // Saving over a file shows its disk version first; "&Append" adds the
  // active text to it.
  setOverwritePrompt([this](const QString &path) {
    // A file an open text holds is that window's: the question's "Append"
    // would change it behind the window's back, and the window's next save
    // would write over it.  Only the active text's Save as may meet its own
    // file; a buffer or a text window saving its own text meets none.
    const DocumentWindow *saving = TextBeingSaved::current() ? nullptr : frame_.GLOBAL.activeDocument();
    if (const DocumentWindow *holder = frame_.GLOBAL.windowHoldingFile(QFileInfo(path).absoluteFilePath(), saving)) {
      msgBox(OpenInAnotherWindowText(holder->Caption()), mb::OkOnly | mb::Exclamation);
      return int(mb::No);
    }
    return frmAskOverwrite::ask(path, &frame_);
  });
  // The file chooser's "Font name and si&ze" is the quick font window and
  // takes its name and size only: the list's bold stays as it is.
  setQuickFontChooser([](const QuickFont &current) -> std::optional<QuickFont> {
    std::array<int, 7> flags{};
    flags[0] = current.bold ? 1 : 0;
    const QuickFontChoice c =
        frmQuickNameSize::ask(current.name, QString::number(current.size), flags, QApplication::activeModalWidget());
    if (!c.accepted) return std::nullopt;
    return QuickFont{c.fontName.isEmpty() ? current.name : c.fontName, c.size > 0 ? c.size : current.size, current.bold};
  });
  setOverwriteAppendSource([this]() -> TextControl * {
    DocumentWindow *w = frame_.GLOBAL.activeDocument();
    return w ? w->rtfRichTextBox1 : nullptr;
  });
  setValue(QStringLiteral("Backup.FilePrefix"), QString::fromLatin1(kBackupPrefix));
  // The backup window's folder button asks through the program's file
  // dialog, or the system's when the settings ask for that.
  setBackupFolderPicker([this](QWidget *) {
    Workbench &g = frame_.GLOBAL;
    g.DialogKind = dialogkind::BackupFolder;
    g.FilePattern = QStringLiteral("*.*");
    g.DialogTitle = QStringLiteral("Set folder for backup files");
    g.ChooseFiles(1);
    g.DialogKind = dialogkind::Texts;
    return DialogResult == 1 ? ChosenFolder : QString();
  });
  // The backup folders window works on every line of the list file of
  // settings line 453; start-up and the window's closing read the lookup
  // table from that file.
  bindSetting(QStringLiteral("BackupFolders.ListFile"), line::BackupFoldersList);
  BackupFoldersForm backupForm;
  backupForm.table = [this]() -> QStringList & { return frame_.GLOBAL.BackupFolderRows; };
  // Its list files are asked for as the program's other list files are, by
  // the tree file picker with the window's own title and "*.bkp".
  backupForm.pickFile = [](QWidget *, const QString &title, const QString &pattern, const QString &start, bool save) {
    return askFileFromTree(title, pattern, start, save);
  };
  backupForm.showInfo = [this](const QString &path) { ShowFileInfo(frame_.GLOBAL, path, true); };
  backupForm.reportFailedSave = [](const QString &path, const QString &reason) { ReportFailedSave(path, reason); };
  setBackupFoldersForm(std::move(backupForm));
  // The text viewer in the text tool's form; Alt+F10 there is the frame's
  // custom programs.
  setShowTextProgramForm({true, [this](QWidget *) { frame_.runCommand(QStringLiteral("mnuCustomPrograms")); }});
  // The block buffers are the suite's window in the text tool's form;
  // "Block &1" .. "&4" go into the active text.
  setBlockBuffersForm({true});
  blockBuffers() = BlockBufferState{};
  setBlockBufferDocument([this] { return frame_.GLOBAL.activeTextBox(); });
  setLoadListPreview([this](int slot) -> QString {
    const DocumentWindow *w = frame_.GLOBAL.windowOfSlot(slot);
    return w && w->rtfRichTextBox1 ? loadListPreviewOf(*w->rtfRichTextBox1->document()) : QString();
  });
}

WorkbenchHost::~WorkbenchHost() {
  setProgramFindDialogForm({});
  setAltMacroFileQuestion({});
  setEnterFileNameForm({});
  setNewFileTwoKindsForm(false);
  setUnicodeFilesTextFormats(TextFormatVariant::Standard);
  frmFindStingInList::setPreparer({});
  frmCreateNewFile::setPreparer({});
  frmDoExit::setPreparer({});
  unregisterTextReceiver(0);
  setHelpTreeHandler({});
  setTabWidthTextToolVariant(false);
  uninstallChooserForm();
  setBackupFolderPicker(nullptr);
  setBlockBuffersForm({});
  setBackupFoldersForm({});
  setShowTextProgramForm({});
  setBlockBufferDocument({});
  setLoadListPreview(nullptr);
  setOverwritePrompt({});
  setQuickFontChooser({});
  setOverwriteAppendSource({});
  setFileInfoCommands({});
  setRecentBarCommand({});
  setRecentPaneViewAndPaste({});
}

QWidget *WorkbenchHost::mainWindow() const { return &frame_; }

void WorkbenchHost::showRecentFilesList() {
  // The file chooser's "&Recent files": the chosen files go back to it.
  QWidget *owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : mainWindow();
  const Workbench::RecentChoice choice = frame_.GLOBAL.RunRecentFilesWindow(owner);
  DialogResult = choice.result;
  if (choice.result == 1) {
    setValue(QStringLiteral("RecentFilePicks"), choice.files);
    QVariantList carets;
    for (qint64 caret : choice.carets) carets.append(caret);
    setValue(QStringLiteral("RecentFilePickCarets"), carets);
  } else if (choice.result == 99) TargetFolder = choice.folder;
}

void WorkbenchHost::showDirectoryLister(const QString &folder) {
  frame_.GLOBAL.ShowDirectoryLister(0, folder.isEmpty() ? QDir::currentPath() : folder);
}

bool WorkbenchHost::openFile(const QString &path) {
  // The hand-over box: a path that names an existing file is opened.
  if (!QFileInfo(path).isFile()) return false;
  frame_.GLOBAL.FileToOpen = QFileInfo(path).absoluteFilePath();
  frame_.GLOBAL.LoadTextFiles(0);
  return true;
}

void WorkbenchHost::showOptionUnavailable() { ShowOptionUnavailable(); }
// A program this installation lacks is told in the text tool's words.
void WorkbenchHost::showProgramUnavailable() { ShowOptionUnavailable(); }
void WorkbenchHost::runSmallExplorer(const QString &folder) { RunSmallExplorer(folder); }

void WorkbenchHost::showStorageArea() { workbench::frmClipTmpWorkbench::open(ActiveModalOr(&frame_)); }

void WorkbenchHost::showNotEnoughSpace() { ShowNotEnoughSpace(); }

void WorkbenchHost::showOpenWithDialog() {
  // "&Edit list" hands the list to the word processor, the suite's other
  // editor.
  ShowOpenWithWindow(&frame_, OpenWithEdition::NoTwinUnsetMissing,
                     [](OpenWithOptions &o) { o.editList = [](const QString &path) { RunWordProcessor(path); }; });
}

void WorkbenchHost::showWordList() {
  Workbench &wb = frame_.GLOBAL;
  if (wb.HeldWordListWindow) wb.HeldWordListWindow->close();
  wb.ReadHeldWordListSettings();
  HeldWordListHooks hooks;
  hooks.chooseFile = &Workbench::AskHeldListFile;
  hooks.mainWindow = &frame_;
  showHeldWordListForHost(wb.HeldWordList, std::move(hooks), QApplication::activeWindow());
}

void WorkbenchHost::showQuickFontDialog() {
  // A text window hands over its selection's font ("CurrentFontInfo") and
  // styles ("FontStyleFlags") and reads the chosen styles back from there;
  // the list windows hand over only a font name and size.
  const QStringList current = value(QStringLiteral("CurrentFontInfo")).toStringList();
  const bool fromText = !current.value(0).isEmpty() || !current.value(1).isEmpty();
  std::array<int, 7> flags{};
  if (fromText) {
    const QVariantList in = value(QStringLiteral("FontStyleFlags")).toList();
    for (int k = 0; k < 6; ++k) flags[size_t(k)] = in.value(k).toInt() != 0 ? 1 : 0;
  }
  const QuickFontChoice choice = AskQuickFont(
      frame_.GLOBAL, fromText ? current.value(0) : value(QStringLiteral("QuickFontName")).toString(),
      fromText ? current.value(1) : value(QStringLiteral("QuickFontSize")).toString(), flags, ActiveModalOr(&frame_));
  // Handed over for one showing only: the next caller names its own font.
  setValue(QStringLiteral("CurrentFontInfo"), QStringList());
  if (!choice.accepted) return;
  if (!choice.fontName.isEmpty()) setValue(QStringLiteral("QuickFontName"), choice.fontName);
  if (choice.size > 0) setValue(QStringLiteral("QuickFontSize"), choice.size);
  // The attribute entry chosen, for the windows that act on it.
  setValue(QStringLiteral("QuickFontStyle"), choice.styleCode);
  setValue(QStringLiteral("QuickFontApplied"), 1);
}

void WorkbenchHost::showCustomPrograms() { ShowCustomProgramsPanel(&frame_, CustomProgramsForm::TextTool); }

void WorkbenchHost::showYourProgram() {
  // The chooser's file in its folder, handed to the program as one argument.
  const QString name = value(QStringLiteral("OpenWithFile")).toString();
  const QString folder = value(QStringLiteral("YourProgramFolder")).toString();
  SetYourProgramForFile(name.isEmpty() || QFileInfo(name).isAbsolute() ? name : QDir(folder).filePath(name),
                        ActiveModalOr(&frame_));
}

void WorkbenchHost::showTilePreview() {
  TilePreviewForm form;
  form.textTool = true;
  form.showLarge = frame_.ShowTileLargeView;
  frmTilePreview::showModal(form, ActiveModalOr(&frame_));
}

void WorkbenchHost::showFilePreview() { frmFilePreview::showModal(ActiveModalOr(&frame_)); }

void WorkbenchHost::showUserSettings() {
  if (frame_.ShowSettingsWindow) return frame_.ShowSettingsWindow();
  Host::showUserSettings();
}

void WorkbenchHost::showTopicalList() {
  const bool add = value(QStringLiteral("TopicalListAddMode"), 0).toInt() == 1;
  const QString path = ShowTopicalListFor(
      ActiveModalOr(&frame_), add ? value(QStringLiteral("TopicalListAddPaths")).toStringList() : QStringList());
  DialogResult = path.isEmpty() ? 0 : 99;
  if (!path.isEmpty()) SelectedFileName = path;
}

void WorkbenchHost::showWebsiteList() { ShowWebsiteListWindow(&frame_); }

void WorkbenchHost::showTopicalNotes() {
  Workbench &wb = frame_.GLOBAL;
  TopicalNotesOptions options = workbenchNotesOptions(frame_);
  const bool move = value(QStringLiteral("MoveSwitch"), 0).toInt() == 1 ||
                    value(QStringLiteral("TopicalNotesMove"), 0).toInt() == 1;
  QWidget *modal = QApplication::activeModalWidget();
  QPointer<TextControl> editorText(qobject_cast<TextControl *>(value(QStringLiteral("TopicalNotesSource")).value<QObject *>()));
  if (editorText) {
    // The text editor window: its text is the source; it marks itself
    // altered when told.
    options.source = [editorText]() -> TextControl * { return editorText.data(); };
    options.sourceAltered = [this] { setValue(QStringLiteral("TopicalNotesAltered"), 1); };
    options.moveMode = move;
  } else if (QWidget *active = QApplication::activeWindow();
             !modal && (!active || active == &frame_ || !active->isVisible())) {
    // From the main window (the brief help has closed by now): the active
    // text.  Another window open beside it, as the cumulative clipboard,
    // hands nothing in and has nothing cut from the text.
    QPointer<DocumentWindow> doc(wb.activeDocument());
    options.source = [doc]() -> TextControl * { return doc ? doc->rtfRichTextBox1 : nullptr; };
    options.sourceAltered = [&wb, doc] {
      if (doc) wb.MarkTextAltered(doc);
    };
    options.moveMode = move;
  }
  wb.MoveSwitch = move ? 1 : 0;
  frmStoreSelectedText::showModal(options, ActiveModalOr(&frame_));
  wb.MoveSwitch = 0;
  // The window cut the selection itself: the opener has nothing to cut.
  setValue(QStringLiteral("MoveSwitch"), 0);
  setValue(QStringLiteral("TopicalNotesMove"), 0);
  setValue(QStringLiteral("TopicalNotesTaken"), 0);
  setValue(QStringLiteral("TopicalNotesText"), QVariant());
  if (!modal) wb.FocusActiveText();
}


void WorkbenchHost::showTextWindow() {
  setValue(QStringLiteral("EditFileRequest"), 0);
  text_editor::frm_RTF_ASC::showTextToolModal(&frame_);
  // The file chooser takes an edit request itself; for every other window
  // that showed the text, "&Edit file" opens the file in a document window.
  if (!value(QStringLiteral("TextWindowCaller")).toString().isEmpty()) return;
  const int request = value(QStringLiteral("EditFileRequest"), 0).toInt();
  setValue(QStringLiteral("EditFileRequest"), 0);
  if (request != 1) return;
  const QString file = value(QStringLiteral("TextWindowFile")).toString();
  if (!openFile(file)) ShowCannotLocate(file);
}

QList<LoadedDocumentInfo> WorkbenchHost::loadedDocuments() const { return frame_.GLOBAL.loadedDocuments(); }
void WorkbenchHost::showClock() { frmShowTimer::showModal(ActiveModalOr(&frame_)); }

void WorkbenchHost::showWallpaper() {
  // The return password is kept in the program's own record form.
  WallpaperOptions lock;
  lock.hasPassword = [this] { return !frame_.GLOBAL.settings.text(line::ReturnPassword).isEmpty(); };
  lock.checkPassword = [this](const QString &typed) {
    return verifyPassword(typed, frame_.GLOBAL.settings.text(line::ReturnPassword), workbenchPasswordShape());
  };
  frmWallpaper::showModal(ActiveModalOr(&frame_), lock);
}

void WorkbenchHost::showWindowSizeChooser() {
  ScreenSizeChooserForm form;
  form.percents = {30, 40, 50, 60, 70, 80, 90, 95};
  ShowScreenSizeChooser(form, &frame_);
}

QString WorkbenchHost::activeDocumentFolder() const {
  const DocumentWindow *w = frame_.GLOBAL.activeDocument();
  return w ? folderOf(w->Caption()) : QString();
}

}  // namespace vh::workbench
