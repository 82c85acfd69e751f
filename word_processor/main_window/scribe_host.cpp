#include "word_processor/main_window/scribe_host.h"

#include <QPointer>
#include "common/text_windows/secondary_text_window.h"
#include "word_processor/text_stores/topical_notes.h"

#include "common/text_windows/html_codes.h"

#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QTableView>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/core/overwrite_prompt.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/custom_programs_commands.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/file_dialogs/file_preview_window.h"
#include "common/file_dialogs/web_list_window.h"
#include <QDir>
#include <QFileInfo>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/shared_file_windows.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/format_dialogs/format_dialogs_host.h"
#include "common/format_dialogs/quick_font_window.h"
#include "word_processor/editing_aids/heading_fonts_window.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/held_word_list.h"
#include "common/core/find_string_in_list.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/text_stores/small_strings.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/structure/structure_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/core/text_receivers.h"
#include "common/text_windows/wallpaper_window.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/file_save.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "word_processor/lists_and_settings/backup_parameters.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/platform/system/message_box.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/scribe_quick_copy.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/short_text_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/annotations/anchor_target_window.h"
#include "word_processor/annotations/bookmarks_word_window.h"
#include "word_processor/annotations/row_height_window.h"
#include "word_processor/lists_and_settings/recent_files_command.h"
#include "word_processor/lists_and_settings/topical_list_command.h"
#include "word_processor/lists_and_settings/viewer_programs.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/scribe_main_window.h"
#include "word_processor/main_window/command_panels.h"
#include "word_processor/structure/toc_marker_windows.h"

namespace vh::scribe {

void bindScribeSettings(Host &h) {
  h.setSettingsStore(&G().settings.lines());
  const struct {
    const char *role;
    int line;
  } roles[] = {
      {"DefaultFolder", line::DefaultFolder},
      {"TextArrayFile", line::TextArrayFile},
      // The marker and its size that the storage area enters with Ctrl+6:
      // the marker dialog's.
      {"TocMarkerChar", line::TocMarker},
      {"TocMarkerFontSize", 33},
      {"TabWidthDefault", line::DefaultTabWidth},
      {"ShowToolBar", line::ShowToolBar},
      {"ShowDockstrip", 570},
      {"ButtonSize", 587},
      {"TabWidthAsDefault", line::TabWidthAsDefault},
      {"DefaultFontName", line::DefaultFontName},
      {"DefaultFontSize", line::DefaultFontSize},
      {"DefaultFontResets", 775},
      {"CustomFontName", 97},
      {"CustomFontSize", 325},
      {"MenuFont.Name", line::MenuFontName},
      {"MenuFont.Size", line::MenuFontSize},
      {"MenuFont.Bold", line::MenuFontBold},
      {"Page.SettingsFile", 48},
      {"Page.HeaderDistance", line::HeaderDistance},
      {"Page.DefaultPaperName", line::PaperName},
      {"Page.DefaultMarginLeft", line::DefaultMarginLeft},
      {"Page.DefaultMarginTop", line::DefaultMarginTop},
      {"Page.DefaultMarginRight", line::DefaultMarginRight},
      {"Page.DefaultMarginBottom", line::DefaultMarginBottom},
      {"Page.DefaultPaperWidth", line::DefaultPaperWidth},
      {"Page.DefaultPaperHeight", line::DefaultPaperHeight},
      {"Page.DefaultHeaderGap", line::DefaultHeaderGap},
      {"Page.AlwaysA4AndCm", 156},
      {"Page.Metric", line::Centimetres},
      {"ShowFileErrors", line::ShowErrorMessages},
      {"LoadedFiles.Shown", line::ShowLoadedFiles},
      {"LoadedFiles.Position", line::LoadedFilesPosition},
      {"LoadedFiles.SizeStep", line::LoadedFilesSize},
      {"LoadedFiles.Colour", line::LoadedFilesColour},
      {"LoadedFiles.FontName", line::LoadedFilesFontName},
      {"LoadedFiles.FontSize", line::LoadedFilesFontSize},
      {"LoadedFiles.FontStyle", line::LoadedFilesFontStyle},
      {"LoadedFiles.Column1", line::LoadedFilesColumn1},
      {"LoadedFiles.Column2", line::LoadedFilesColumn2},
      {"LoadedFiles.Column3", line::LoadedFilesColumn3},
      {"TextInfo.Width", line::TextInfoWidth},
      {"TextInfo.Height", line::TextInfoHeight},
      {"TextInfo.Top", line::TextInfoTop},
      {"TextInfo.Left", line::TextInfoLeft},
      {"TextInfo.NameColumn", line::TextInfoNameColumn},
      {"TextInfo.PathColumn", line::TextInfoPathColumn},
      {"MinParagraphSize", line::MinParagraphSize},
      // Words this long or shorter are left out of the shared word count.
      {"ShortWordLimit", 494},
      {"CountParagraphs", line::CountParagraphs},
      {"OpenWith.ListFile", 576},
      {"WebList.File", 512},
      {"WebList.Browser1", 536},
      {"WebList.Browser2", 537},
      {"WebList.Browser3", 538},
      {"WebList.BrowserChoice", 539},
      {"WebList.HyperlinkBrowser", 638},
      {"WebList.Top", 815},
      {"WebList.Left", 816},
      {"WebList.Height", 817},
      {"WebList.Width", 818},
      {"ButtonSizeStep", 587},
      {"BriefHelp.Choice", 1096},
      // The field editor's markers of numbered text fields and its notes view.
      {"FieldList.RowHeight", 811},
      {"FieldList.AutoRowHeight", 812},
      // The fields list's place, grid font, find and filter; the links' browser choice.
      {"FieldList.Width", 431},
      {"FieldList.Height", 432},
      {"FieldList.Top", 433},
      {"FieldList.Left", 434},
      {"FieldList.FontName", 813},
      {"FieldList.FontSize", 814},
      {"FieldList.FindText", 1223},
      {"FieldList.FilterText", 1224},
      {"FieldList.UseFilter", 1225},
      {"UseBrowserProgram", 637},
      {"TextFieldStartMarker", 1074},
      {"TextFieldEndMarker", 1075},
      {"FieldRenumberPerSection", 847},
      // The field editor's place, link font and field colours, which the
      // document window's new fields take too.
      {"FieldEditor.Width", 496},
      {"FieldEditor.Height", 497},
      {"FieldEditor.Top", 498},
      {"FieldEditor.Left", 499},
      {"LinkFontName", 500},
      {"LinkFontSize", 501},
      {"LinkBaseline", 502},
      {"LinkFontBold", 503},
      {"HyperlinkForeColour", 805},
      {"TextFieldForeColour", 806},
      {"HyperlinkBackColour", 809},
      {"TextFieldBackColour", 810},
      {"NoteSectionHeading", 902},
      // The clipboard viewer's view and place.
      {"ViewerMode", 454},
      {"ViewerPlace.Top", 64},
      {"ViewerPlace.Left", 65},
      {"ViewerPlace.Width", 295},
      {"ViewerPlace.Height", 296},
      // The text viewer's "Copy clipboard text + endnotes" finds the notes
      // section by its heading and a note by its number's delimiters.
      {"EndnoteHeading", 902},
      {"EndnoteHeadingBold", 882},
      {"NoteMarkerLeft", 982},
      {"NoteMarkerRight", 983},
      {"ReturnText1", 267},
      {"ReturnText2", 268},
      {"ReturnText3", 269},
      {"ReturnColour1", 881},
      {"ReturnColour2", 883},
      {"ReturnColour3", 885},
      {"ReturnFontName1", 887},
      {"ReturnFontSize1", 888},
      {"ReturnFontName2", 889},
      {"ReturnFontSize2", 890},
      {"ReturnFontName3", 891},
      {"ReturnFontSize3", 892},
      // "Shapes & Symbols": the chosen sizes (15 and 16 are written twice,
      // at 44 and 45) and the window's place outlive the run.
      {"ShapeSizeIndex", 15},
      {"SymbolSizeIndex", 16},
      {"SymbolFontSize", 117},
      {"ShapeFontSize", 118},
      {"ElementsWindowTop", 284},
      {"ElementsWindowLeft", 285},
      // The character table's place, the cell chosen last and its font.
      {"CharTableWindow.Top", 553},
      {"CharTableWindow.Left", 554},
      {"CharTableWindow.Height", 555},
      {"CharTableWindow.Width", 556},
      {"CharTableCell.Row", 590},
      {"CharTableCell.Column", 591},
      {"CharTableFont", 600},
      // "Always select text when window opens", the find and replace
      // dialog's too.
      {"AlwaysSelectFindText", 1068},
      {"CustomPrograms.ListFile", 530},
      {"CustomPrograms.Top", 1202},
      {"CustomPrograms.Left", 1203},
      {"CustomPrograms.Height", 1204},
      {"CustomPrograms.Width", 1205},
      {"CustomPrograms.Grid1Row", 1206},
      {"CustomPrograms.Grid2Row", 1207},
      {"OfficeDatabase", 619},
      {"OfficePublisher", 620},
      {"OfficeSpreadsheet", 621},
      {"OfficePresentation", 622},
      {"OfficeWordProcessor", 623},
      {"OpenWith.Height", 749},
      {"OverwritePrompt.Top", line::OverwriteTop},
      {"OverwritePrompt.Left", line::OverwriteLeft},
      {"OverwritePrompt.Width", line::OverwriteWidth},
      {"OverwritePrompt.Height", line::OverwriteHeight},
      {"AskForWordProgram", line::AskWordForDoc},
      {"LoadList.Splitter", line::LoadListSplitter},
      {"RecentFiles.Width", line::RecentWidth},
      {"RecentFiles.Height", line::RecentHeight},
      {"RecentFiles.Top", 615},
      {"RecentFiles.Left", 616},
      {"RecentFiles.GridColour", line::RecentGridColour},
      {"RecentFiles.FontName", line::RecentFontName},
      {"RecentFiles.FontSize", line::RecentFontSize},
      {"Picker.Left", line::PickerLeft},
      {"Picker.Top", line::PickerTop},
      {"Picker.Width", line::PickerWidth},
      {"Picker.Height", line::PickerHeight},
      {"Picker.Splitter", line::PickerSplitter},
      {"TopicalList.Path", line::TopicalListFile},
      {"TopicalList.Left", line::TopicalLeft},
      {"TopicalList.Top", line::TopicalTop},
      {"TopicalList.Width", line::TopicalWidth},
      {"TopicalList.Height", line::TopicalHeight},
      {"TopicalList.NameOnly", line::TopicalNameOnly},
      {"TopicalList.Maximised", line::TopicalMaximised},
      {"TopicalList.FontName", line::TopicalFontName},
      {"TopicalList.FontSize", line::TopicalFontSize},
      {"TopicalList.Column1", line::TopicalColumn1},
      {"TopicalList.Column2", line::TopicalColumn1 + 1},
      {"TopicalList.Column3", line::TopicalColumn1 + 2},
      {"TopicalList.Column4", line::TopicalColumn1 + 3},
      {"TopicalList.GridColour", line::TopicalGridColour},
      {"TopicalList.ButtonColour", line::TopicalButtonColour},
      {"TopicalList.Preview", line::TopicalPreview},
      {"TopicalList.SplitH", line::TopicalSplitH},
      {"TopicalList.SplitV", line::TopicalSplitV},
      {"TopicalList.BarStep", line::SideBarStep},
      {"TopicalList.BarFontName", line::SideBarFontName},
      {"TopicalList.BarFontSize", line::SideBarFontSize},
      {"TopicalList.BarFontBold", line::SideBarFontBold},
      // The command bars of the shared windows take the side bar's font.
      {"ListBarFontName", line::SideBarFontName},
      {"ListBarFontSize", line::SideBarFontSize},
      {"ListBarFontBold", line::SideBarFontBold},
      {"TopicalList.NoteForeColour", line::NoteForeColour},
      {"TopicalList.NoteBackColour", line::NoteBackColour},
      {"TopicalList.LastFindString", line::LastFindString},
      {"MainCommandBar.Step", line::SideBarWidth},
      {"Dockstrip.UsesButtonColour", line::DockstripButtonColour},
      {"UseButtonColours", line::ButtonColours},
      {"Windows10Style", line::Windows10Style},
      {"DefaultZoom", line::DefaultZoom},
      {"BrowserProgram", line::BrowserProgram},
      {"ShowTextPath", line::ShowTextPath},
      // The show-text window's place; a left of 0 leaves it where it opens.
      {"ShowTextPlace.Left", 238},
      {"ShowTextPlace.Top", 239},
      {"ShowTextPlace.Width", 240},
      {"ShowTextPlace.Height", 241},
      {"ShowTextZoom", 903},
      {"TemplateListPath", 47},
      // The templates window's place: top, left, width, height.
      {"TemplatesPlacement.Top", 611},
      {"TemplatesPlacement.Left", 612},
      {"TemplatesPlacement.Width", 613},
      {"TemplatesPlacement.Height", 614},
      {"TemplateInsertFlag", line::TemplateInsertMode},
      {"DateFormatIndex", line::DateFormatIndex},
      {"TimeFormatIndex", line::TimeFormatIndex},
      {"MiniTextsFolder", line::MiniTextsFolder},
      {"MiniTextsPlacement.Top", 370},
      {"MiniTextsPlacement.Left", 371},
      {"MiniTextsPlacement.Width", 372},
      {"MiniTextsPlacement.Height", 373},
      {"ClipBoxFolder", line::MiniTextsFolder},
      {"frmWinClips.Left", 771},
      {"frmWinClips.Top", 772},
      {"frmWinClips.Width", 773},
      {"frmWinClips.Height", 774},
      {"BackupFolder", 59},
      {"DraftsPlacement.Width", 1092},
      {"DraftsPlacement.Height", 1093},
      {"DraftsPlacement.Top", 1094},
      {"DraftsPlacement.Left", 1095},
      {"ExactLineSpacing", 787},
      {"RecentFiles.ShowPane", 1105},
      {"RecentFiles.Find", 1107},
      {"RecentFiles.BarStep", 1106},
      {"RecentFiles.Splitter", 920},
      {"RecentFiles.Zoom", 1080},
      {"RecentFiles.RowHeight", 1059},
      {"RecentFiles.ButtonColour", 609},
      {"IndentSliderRange", 1226},
      {"AutoReloadPlacement.Left", 762},
      {"AutoReloadPlacement.Top", 763},
      {"AutoReloadPlacement.Width", 764},
      {"AutoReloadPlacement.Height", 765},
      {"AutoReload.AtStart", line::AutoReloadAtStart},
      {"AutoReload.SaveStartFile", 673},
      {"AutoReload.Preload", 1120},
      {"AutoReload.ListFile", line::AutoReloadListFile},
      {"AutoReload.StartFile", 672},
      {"ClipWindowPlace.Left", 307},
      {"ClipWindowPlace.Top", 308},
      {"ClipWindowPlace.Width", 309},
      {"ClipWindowPlace.Height", 310},
      {"ClipFilePath", 396},
      {"ClipCaretPos", 397},
      {"ClipTreeLabel", 450},
      {"ClipAddTreeMarker", 451},
      {"ClipUseSeparator", 452},
      {"ClipTextAtStart", 788},
      {"ClipSplitterPos", 1079},
      {"ClipZoom", 1080},
      {"ClipAutoSave", 1081},
      {"VideoProgram", line::VideoProgram},
      {"YourProgram.Path", line::YourProgramPath},
      {"YourProgram.LoadFile", line::YourProgramGetsFile},
      {"TextSnippet1", line::TextSnippet1},
      {"TextSnippet2", line::TextSnippet1 + 1},
      {"TextSnippet3", line::TextSnippet1 + 2},
      {"Wallpaper.File", line::WallpaperFile},
      {"Wallpaper.Stretch", line::WallpaperStretch},
      {"Wallpaper.Password", line::ScreenLockPassword},
      {"RenameWindow.Width", line::NameDialogWidth},
      {"NameBox.FontName", line::InputFontName},
      {"NameBox.FontSize", line::InputFontSize},
      {"CurrentFiles.Path", line::CurrentFilesList},
      // The current-files window's buttons share the recent files' colour.
      {"CurrentFiles.BackColour", 609},
      {"CurrentFiles.Left", line::CurrentFilesLeft},
      {"CurrentFiles.Top", line::CurrentFilesTop},
      {"CurrentFiles.Width", line::CurrentFilesWidth},
      {"ImageFolder", line::ImageFolder},
      // The suite's file dialog and the windows around it.
      {"FileDialogLastFolder", 223},
      {"FileDialogSplitterLeft", 228},
      {"FileDialogLastPattern", 229},
      // Its place (top, left, height, width), the list's font, its check
      // boxes (kept twice, 1118 and 1168), "HTML files" and the one more
      // ending opened by type.
      {"FileDialog.Top", 224},
      {"FileDialog.Left", 225},
      {"FileDialog.Height", 226},
      {"FileDialog.Width", 227},
      {"FileListFontSize", line::FileDialogFontSize},
      {"FileListFontName", line::FileDialogFontName},
      {"FileListCheckBoxes", 1118},
      {"ShowHtmlFiles", 1236},
      // The other four type boxes, the held column widths, the full or
      // split view, the list font's bold, the pattern last chosen and the
      // icons of the user settings' "Use individual file icons": the
      // dialog keeps them from one start to the next, as the menu's "These
      // will be used in future" promises of the widths.
      {"ShowOfficeFiles", 592},
      {"ShowTextFiles", 593},
      {"ShowPdfFiles", 594},
      {"ShowImageFiles", 595},
      {"FileListColumnWidths.1", 424},
      {"FileListColumnWidths.2", 425},
      {"FileListColumnWidths.3", 426},
      {"FileListColumnWidths.4", 427},
      {"FileDialogViewMode", 552},
      {"FileListFontBold", 549},
      {"CustomPatternText", 678},
      {"CustomPatternIndex", 679},
      {"IndividualFileIcons", 949},
      {"OwnExtension", 150},
      {"PdfProgram", 350},
      {"CopyMove.Left", 351},
      {"CopyMove.Top", 352},
      {"CopyMove.Width", 353},
      {"CopyMove.Height", 354},
      {"CopyMove.LastTarget", 220},
      {"CustomLoad.Program1", 463},
      {"CustomLoad.Program2", 464},
      {"CustomLoad.Program3", 465},
      {"CustomLoad.Program4", 466},
      {"CustomLoad.Choice", 467},
      {"CustomViewerPath", 469},
      {"UseCustomViewer", 470},
      {"Favourites.ListFile", 579},
      {"Favourites.Left", 580},
      {"Favourites.Top", 581},
      {"Favourites.Height", 582},
      {"Favourites.Width", 583},
      {"FileNameEntry.Width", 735},
      {"FileNameEntry.FontSize", 736},
      {"ShortTermFolder", 993},
      {"CheckUnicodeNames", 995},
      {"TextPaneShown", 1115},
      {"TextPaneWidthFactor", 1116},
      {"TextPaneViewMode", 1117},
      {"Favourites.FontName", 1192},
      {"Favourites.FontSize", 1193},
      {"Favourites.Selected", 1194},
      {"FoldersToday.Top", 1215},
      {"FoldersToday.Left", 1216},
      {"FoldersToday.Height", 1217},
      {"FoldersToday.Width", 1218},
      {"YourProgramPath", 13},
      {"CtrlShiftReturnText", 267},
      {"SymbolTables.Path", line::SymbolTablePath},
      {"SymbolTables.Zoom", line::SymbolTableZoom},
      {"SymbolTables.MakeTranscription", line::MakeTranscription},
      {"SymbolTables.Top", 273},
      {"SymbolTables.Left", 274},
      {"SymbolTables.Width", 275},
      {"SymbolTables.Height", 276},
      {"ParaSpacing.BeforeIndex", 141},
      {"ParaSpacing.AfterIndex", 143},
      {"ParaSpacing.Top", 286},
      {"ParaSpacing.Left", 287},
      {"Frames.Top", 288},
      {"Frames.Left", 289},
      // The align-and-indent window: its place and the indents it gave last.
      {"AlignIndent.Top", 290},
      {"AlignIndent.Left", 291},
      {"LeftIndentTabs", 112},
      {"RightIndentTabs", 113},
      {"HangingIndent", 114},
      // The load list: its place and its long or short lines.
      {"LoadList.Left", 392},
      {"LoadList.Top", 393},
      {"LoadList.Width", 394},
      {"LoadList.Height", 395},
      {"LoadList.Long", 598},
      // The size step the window-size chooser offers first.
      {"WindowSize.Step", 597},
      {"Favourites.Splitter", 1227},
      {"CopyMove.Splitter", 1239},
      {"FoldersListPath", 1237},
      // The question about an altered text: its width, and whether "No"
      // asks once more before the text is unloaded unsaved.
      {"CloseBoxWidth", 756},
      // The locate window (Alt+L): its boxes, string, font and place; Alt+N
      // and the find windows read the same case and whole-word lines.
      {"IgnoreCase", 106},
      {"WholeWord", 302},
      {"Locate.SearchAllTexts", 374},
      {"Locate.CollectAllFinds", 306},
      {"Locate.HighlightFinds", 301},
      {"Locate.HighlightBack", line::LocateHighlightBack},
      {"Locate.HighlightFore", line::LocateHighlightFore},
      {"Locate.FlankingChars", 170},
      {"Locate.String", 250},
      {"Locate.Top", 375},
      {"Locate.Left", 376},
      {"Locate.Width", 377},
      {"Locate.Height", 378},
      {"Locate.FontName", 379},
      {"Locate.FontSize", 380},
      {"WordDelimiterChars", 495},
      // The punctuation of the text statistics is the program's one list:
      // a find of "*ing" or a whole word stands before it as before a blank.
      {"PunctuationChars", 88},
      {"GridRowHeight", 1059},
      {"ConfirmNoSave", 758},
      {"ParaSpacing.SingleLine", 389},
      {"ParaSpacing.Before", 826},
      // The quick font window's additions.
      {"QuickFontIndent", 114},
      {"QuickFontNameIndex", 298},
      {"QuickFontSizeIndex", 299},
      {"QuickFontAttrIndex", 300},
      {"NoStyleChange", 874},
      {"QuickFontUseColours", 596},
      {"QuickFontTextColour", 867},
      {"QuickFontBackColour", 868},
      {"ParaSpacing.After", 827},
      // The settings window.
      {"PreviewHtmlAsText", 752},
      // The file preview's place (twips) and its splitter (pixels).
      // The macro editor: its place (twips), file, font and run options.
      {"MacroWindow.Left", 777},
      {"MacroWindow.Top", 778},
      {"MacroWindow.Width", 779},
      {"MacroWindow.Height", 780},
      {"MacroFile", 781},
      {"MacroFont.Name", 782},
      {"MacroFont.Size", 783},
      {"MacroConfirmEachStep", 784},
      {"AutoSaveMacro", 785},
      {"MacroConfirmStart", 786},
      {"FilePreview.Top", 1240},
      {"FilePreview.Left", 1241},
      {"FilePreview.Width", 1242},
      {"FilePreview.Height", 1243},
      {"FilePreview.Splitter", 262},
      {"CtrlFSelectsFind", 1063},
      {"CtrlGSelectsGoto", 1086},
      {"CtrlF7SelectsStructure", 1066},
      {"F6GotoPage", 1008},
      {"CheckUnicodeFiles", 995},
      {"SpecifyPropertiesOnSave", line::PropertiesOnSave},
      {"ConfirmExit", line::ConfirmExit},
      {"StartWindow", line::StartWindow},
      {"PasteSelectsOperation", 1065},
      {"PasteUnformatted", 1067},
      {"ControlFont.Use", 662},
      {"ControlFont.Name", 660},
      {"ControlFont.Size", 661},
      {"ControlFont.Bold", 38},
      {"ControlFont.BoldCopy", 178},
      {"FileInfoAfterSave", line::FileInfoAfterSave},
      {"StartWithEmptyText", line::StartWithEmptyText},
      {"UseIndividualIcons", 949},
      {"NotifyAnchorCuts", 848},
      {"ShowCurrentFileInToolbar", 750},
      {"CurrentFileColour", 751},
      {"LoadInternetTextAndImages", 50},
      {"DarkSelectionHighlight", line::SelectionHighlighting},
      {"RemakeDocStructure", 256},
      {"WordListOnRightClick", 254},
      {"PasteShowsClipboard", 253},
      {"ViewDocxInWord", line::AskWordForDoc},
      {"ButtonColour", 599},
      {"SpellDictionaryFolder", 636},
      // The text buffers' place, which the undo buffers' chooser shares.
      {"BlockBuffers.Top", 337},
      {"BlockBuffers.Left", 338},
      {"BlockBuffers.Width", 339},
      {"BlockBuffers.Height", 340},
      // The print preview's place: width, height, top and left (twips).
      {"PrintPreview.Width", 557},
      {"PrintPreview.Height", 558},
      {"PrintPreview.Top", 559},
      {"PrintPreview.Left", 560},
      // The colours window: default text colours, the Alt+Y and Alt+G
      // colours with their strike-through and marker symbols.
      {"DefaultForeColour", 271},
      {"DefaultBackColour", 272},
      {"AltYForeColour", 457},
      {"AltYBackColour", 458},
      {"AltYStrikethru", 459},
      {"AltGForeColour", 460},
      {"AltGBackColour", 461},
      {"AltGMarkerBefore", 318},
      {"AltGMarkerAfter", 761},
      // The formatting macro (Alt+D) and its Alt+D choice.
      {"Cleaning.Indent", 311},
      {"Cleaning.Justify", 312},
      {"Cleaning.SetTabs", 313},
      {"Cleaning.FontName", 314},
      {"Cleaning.FontSize", 315},
      {"Cleaning.LineSpacing", 316},
      {"Cleaning.AltDChoice", 344},
      {"Cleaning.HangingFirstLine", 360},
      {"Cleaning.TabValue", 361},
      {"Cleaning.RemoveFormatting", 428},
      {"Cleaning.RemoveFields", 663},
      {"Cleaning.LineSpacingName", 698},
      {"Cleaning.BlackOnWhite", 875},
      {"Cleaning.SelectWholeText", 876},
      {"Cleaning.SpaceBefore", 877},
      {"Cleaning.SpaceAfter", 878},
      // "Use &smart quotes when typing", for the shared windows' text panes.
      {"SmartQuotesWhenTyping", 49},
      // The secondary text window types with the documents' auto-correction
      // and opens at their zoom; its place, view mode and colours are its own.
      {"AutoCorrectWhenTyping", 51},
      {"AutoCorrectPunctuation", line::AutoCorrectionPunctuation},
      {"LastZoom", line::DefaultZoom},
      {"TextWindowForeColour", 759},
      {"TextWindowBackColour", 760},
      {"TextWindow.Top", 977},
      {"TextWindow.Left", 978},
      {"TextWindow.Width", 979},
      {"TextWindow.Height", 980},
      {"TextWindowViewMode", 1181},
      // "Dark background for page view" of the colours window.
      {"DarkPageViewBackground", line::DarkPageBackground},
      // The text statistics window.
      {"Statistics.WordListFile", 80},
      {"Statistics.CommentChar", 87},
      {"Statistics.Punctuation", 88},
      {"Statistics.SentenceDelimiters", 90},
      {"Statistics.WordDelimiters", 92},
      {"Statistics.LineDelimiter", 93},
      {"Statistics.CalcUniqueWords", 659},
      // The keywords window and the keyword entry dialog.
      {"Keywords.Begin", 101},
      {"Keywords.End", 102},
      {"Keywords.BackColour", 706},
      {"Keywords.ForeColour", 707},
      {"Keywords.Left", 708},
      {"Keywords.Top", 709},
      {"Keywords.Width", 710},
      {"Keywords.Height", 711},
      {"KeywordEntry.Left", 1111},
      {"KeywordEntry.Top", 1112},
      {"KeywordEntry.ListFile", 1113},
      // The heading font and boldness of converted markup headings.
      {"HtmlCodes.HeaderFont", 1175},
      {"HtmlCodes.HeaderBold", 1176},
      // The lines collected from a text.
      {"FirstLines.Mode", 520},
      {"FirstLines.MaxLength", 521},
      {"FirstLines.InitialString", 1045},
      {"FirstLines.Left", 362},
      {"FirstLines.Top", 363},
      {"FirstLines.Width", 364},
      {"FirstLines.Height", 365},
  };
  for (const auto &r : roles) h.bindSetting(QLatin1String(r.role), r.line);
}

ScribeHost::ScribeHost(ScribeMainWindow *main) : main_(main) {
  // A file of the favourite locations' list goes to the program for its
  // type, as the tree picker's "&View file" does.
  installSharedFileWindows(*this, [](const QString &path) { ViewFileByType(path); });
  // A list search closed without a text says that one is wanted.
  setProgramListSearchAsksForText(true);
  // The Information window saves through the tree file picker.
  frmVeryShortText::setTreeSavePicker([](QWidget *owner, const QString &title, const QString &pattern) {
    return PickFileFromTree(owner, title, pattern, QString(), true);
  });
  installSharedFormatDialogs(*this);
  setQuickFontWordProcessorLists(true);
  setQuickFontCustomDefaultFonts([](QWidget *over) { frmFontsForAltDigit::showModal(over); });
  setTabWidthWordProcessorVariant(true);
  setAlignIndentWordProcessorVariant(true);
  setNameWindowsWordProcessorForm(true);
  // The markup codes window lists its pairs with their tags and has the
  // heading font and boldness.
  setValue(QStringLiteral("HtmlCodesForm"), 1);
  // The clip boxes open in the program's window style.
  setValue(QStringLiteral("ClipBoxes.WindowStyle"), 1);
  // The frames dialog's "&Text frame" inserts a text frame, also where the
  // align-and-indent window opened the dialog.
  setValue(QStringLiteral("FramesInsertTextFrame"), 1);
  // The list of open texts switches on Alt+T: Alt+S is its "&Small Explorer".
  setValue(QStringLiteral("LoadList.SwitchCaption"), QStringLiteral("Switch to &text"));
  // The recent files list's command bar: the programs its rows start.
  setRecentBarCommand([](int row, const QString &folder, QWidget *) {
    switch (row) {
      case 3: RunSmallExplorer(folder); break;
      case 4: ShowDirectoryLister(1, QString()); break;
      case 5: RunTextEditor(QString()); break;
      case 6: {
        const QString browser = G().settings.text(line::BrowserProgram);
        if (browser.isEmpty()) RunBrowser(QString());
        else RunSuiteProgram(browser);
        break;
      }
      case 7: RunTextFinder(folder); break;
      case 8: RunFileFinder(folder); break;
      case 9: ExploreFolder(folder); break;
      case kRecentHelpCommand: ShowHelp(1); break;
      case kRecentTextEditorCommand: RunTextEditor(folder); break;
      default: break;
    }
  });
  // Ctrl+Alt+V in the list's text pane: the clipboard's contents, pasted
  // into the pane.
  setRecentPaneViewAndPaste([](TextControl &pane, QWidget *owner) {
    ClipboardViewerWindow::showFor(pane, ViewAndPasteForm{}, owner);
    pane.setFocus();
  });
  // The secondary text window's and the storage area's convert commands
  // follow the documents' one pass.
  SetHtmlMarkupConversion(ConvertHtmlMarkupOnePass);
  setMainWindow(main);
  bindScribeSettings(*this);
  installScribeQuickCopy();
  // The Alt-key assignments, which the settings window opens ("Key
  // shortc&uts", F5).
  // "List all f&ields": the shared field list, modal on the active text.
  installFieldListWindow(*this, FieldListForm::Scribe);
  // Its row heights through the word processor's own dialog, which tries
  // each height on the list's grid.
  setSharedWindow(QStringLiteral("WordBookmarks"), [] {
    if (DocumentWindowBase *d = ActiveDocument())
      frmWordBookmarks::showModalFor(d->TXTextControl1, ActiveModalOr(Host::current().mainWindow()));
  });
  // Its drafts: "&Small explorer" on the backup folder, and the list's
  // explorer keys on the folder of the text the draft is taken from.
  setSharedWindow(QStringLiteral("Drafts"), [this] {
    DraftsForm form;
    form.smallExplorer = true;
    form.windowStyle = true;
    form.explorerFolder = activeDocumentFolder();
    frmDrafts::showModal(form, ActiveModalOr(mainWindow()));
  });
  setSharedWindow(QStringLiteral("RowHeight"), [] {
    QWidget *owner = ActiveModalOr(Host::current().mainWindow());
    auto *grid = owner ? owner->findChild<QTableView *>(QStringLiteral("igFields")) : nullptr;
    frmRowHeight::showModal(owner, grid ? 1 : 2, grid);
  });
  // An anchor's target beside it, for the list's anchor browsing.
  installAnchorTargetWindow(*this);
  // "Create field" / "Edit field": the shared field editor on the active
  // text, its values given in the document window's names.  The word
  // processor numbers a link 1, a text field 0 (the editor's swapped kinds).
  installSharedFieldWindows(*this);
  setSharedWindow(QStringLiteral("ViewEditField"), [this] {
    DocumentWindowBase *w = ActiveDocument();
    if (!w || !w->TXTextControl1) return;
    TextControl *t = w->TXTextControl1;
    const bool edit = value(QStringLiteral("FieldEditMode")).toInt() == 1;
    setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(t));
    setValue(QStringLiteral("FieldKindsSwapped"), 1);
    // A text field keeps its note as rich text.
    setValue(QStringLiteral("FieldDataRich"), 1);
    setValue(QStringLiteral("FieldMarkerTools"), 1);
    // The editor saves no field's text over the document's own file.
    setValue(QStringLiteral("FieldTextDocument"), QFileInfo(w->windowTitle()).isAbsolute() ? w->windowTitle() : QString());
    // A raised or lowered link moves by the offset the new fields take.
    setValue(QStringLiteral("SubSuperOffset"), int(G().settings.number(line::SuperscriptOffset)));
    if (edit) {
      // A field of any type but 0 has an address: the editor shows it as a link.
      setValue(QStringLiteral("FieldEditorKind"), value(QStringLiteral("FieldType")).toInt() != 0 ? 1 : 0);
      setValue(QStringLiteral("FieldEditText"), value(QStringLiteral("FieldText")));
      setValue(QStringLiteral("FieldEditData"), value(QStringLiteral("FieldData")));
    } else if (!value(QStringLiteral("FieldText")).toString().isEmpty()) {
      // The selection names the new field; without one the editor offers
      // the label of the field made or written back last.
      setValue(QStringLiteral("NewFieldLabel"), value(QStringLiteral("FieldText")));
    }
    const int before = t->document()->revision();
    DialogResult = -1;
    showSharedWindow(QStringLiteral("FieldEditor"));
    if (edit) {
      // The editor writes back itself and says so (a status of 0 or more);
      // whatever else it changed in the text counts as well.
      DialogResult = DialogResult >= 0 || t->document()->revision() != before ? 0 : -1;
    } else if (DialogResult >= 0) {
      setValue(QStringLiteral("FieldText"), value(QStringLiteral("NewFieldLabel")));
      setValue(QStringLiteral("NewFieldAddress"), value(QStringLiteral("NewFieldLink")));
    }
    setValue(QStringLiteral("FieldTextTarget"), QVariant());
    setValue(QStringLiteral("FieldKindsSwapped"), 0);
    setValue(QStringLiteral("FieldDataRich"), 0);
    setValue(QStringLiteral("FieldMarkerTools"), 0);
    setValue(QStringLiteral("FieldTextDocument"), QVariant());
  });
  setSharedWindow(QStringLiteral("KeyShortcuts"), [main] { frmShortcuts::showModal(ActiveModalOr(main)); });
  // Shift+Alt+G of the secondary text window puts the main window back at
  // the place the settings file keeps before the text window takes its own.
  setSharedWindow(QStringLiteral("RestoreMainWindowRect"), [main] { main->RestoreMainWindowSize(); });
  // Ctrl+6 of the help editor and of the storage area: the marker dialog,
  // whose level ("" when cancelled) the window then enters.
  const auto tocMarkerDialog = [this, main] {
    G().ChosenTocLevel.clear();
    frmEnterToC::showModal(ActiveModalOr(main));
    setValue(QStringLiteral("TocMarkerLevel"), G().ChosenTocLevel);
  };
  setSharedWindow(QStringLiteral("EnterTocMarker"), tocMarkerDialog);
  setSharedWindow(QStringLiteral("TocMarkerDialog"), tocMarkerDialog);
  // The text viewer's endnote, font and lister commands act on the active
  // document, whose anchors are renumbered after a note went in.
  text_viewer::setViewerDocuments(
      [] {
        DocumentWindowBase *w = ActiveDocument();
        return w ? w->TXTextControl1 : nullptr;
      },
      {}, [] { RenumberAnchorFields(0); });
  // The backup folders window in the word processor's form.
  bindSetting(QStringLiteral("BackupFolders.ListFile"), line::BackupFoldersFile);
  bindSetting(QStringLiteral("BackupFolders.UseGeneral"), line::UseGeneralBackupFolder);
  bindSetting(QStringLiteral("BackupFolders.Width"), 1177);
  bindSetting(QStringLiteral("BackupFolders.Height"), 1178);
  BackupFoldersForm backupForm;
  backupForm.table = []() -> QStringList & { return G().BackupFolders; };
  backupForm.widthRole = QStringLiteral("BackupFolders.Width");
  backupForm.heightRole = QStringLiteral("BackupFolders.Height");
  backupForm.maxRows = kBackupFolderRows;
  backupForm.useGeneralRole = QStringLiteral("BackupFolders.UseGeneral");
  backupForm.generalBackup = [](QWidget *window) { frmBackup::showModal(window); };
  backupForm.pickFolder = [](QWidget *owner, const QString &title, const QString &start) {
    return PickFolderFromTree(owner, title, start);
  };
  backupForm.pickFile = [](QWidget *owner, const QString &title, const QString &pattern, const QString &start,
                           bool save) { return PickFileFromTree(owner, title, pattern, start, save); };
  backupForm.showInfo = [](const QString &path) {
    ShowFileInfo(path, ActiveDocument() ? ActiveDocument()->TXTextControl1 : nullptr);
  };
  backupForm.reportFailedSave = [](const QString &path, const QString &reason) {
    ReportFileError(path, false, reason, true);
  };
  backupForm.askNameOnClosing = true;
  backupForm.openTitle = QStringLiteral("Get backup list from disk");
  setBackupFoldersForm(std::move(backupForm));
  // The text buffers: "Block &1".."&4" copy into the active document.
  setBlockBufferDocument([] {
    DocumentWindowBase *w = ActiveDocument();
    return w ? w->TXTextControl1 : nullptr;
  });
  // From an open panel the window comes modal, as the panels' windows do.
  setSharedWindow(QStringLiteral("BlockBuffers"), [main] {
    if (G().ModalPanelOpen == 1)
      frmBlockBuffs::showModal(ActiveModalOr(main));
    else
      frmBlockBuffs::showModeless(main);
  });
  // The file dialog's own patterns ("&Template").
  setValue(QStringLiteral("CustomTemplateListName"), QStringLiteral("VH_SB"));
  // The storage area and the clipboard viewer insert into the active
  // document for code 0; its slot is marked altered.
  registerTextReceiver(0, [] {
    DocumentWindowBase *w = ActiveDocument();
    if (!w) return TextReceiver{};
    return TextReceiver{w->TXTextControl1, [w] {
      if (DocumentSlot *slot = SlotOf(w)) slot->Altered = -1;
      G().ChangedSinceBackup = true;
      if (G().frame) G().frame->ListLoadedDocuments();
    }};
  });
  // A save name that exists shows its disk version, to which the text being
  // saved can be appended.
  // A file another text window holds is that window's: neither replaced nor
  // appended to behind its back, where its next save would write over what
  // was done here.  The dialog stays open for another name.
  setOverwritePrompt([main](const QString &path) {
    const DocumentWindowBase *active = ActiveDocument();
    if (SlotHoldingFile(path, active ? active->Tag : 0) != 0) {
      msgBox(alreadyLoadedText(path, false) + QStringLiteral("\r\nClose it first or choose another name."),
             mb::OkOnly | mb::Critical);
      return 7;
    }
    return frmAskOverwrite::ask(path, main);
  });
  // The file dialog's "Font name and si&ze" is the quick font window, its
  // bold box standing for the list's bold; a list left at its first entry
  // keeps the list's name or size.
  setQuickFontChooser(askFileListQuickFont);
  setOverwriteAppendSource([]() -> TextControl * {
    DocumentWindowBase *w = ActiveDocument();
    return w ? w->TXTextControl1 : nullptr;
  });
}

ScribeHost::~ScribeHost() {
  setProgramListSearchAsksForText(false);
  setNameWindowsWordProcessorForm(false);
  setRecentBarCommand({});
  setRecentPaneViewAndPaste({});
  SetHtmlMarkupConversion({});
  unregisterTextReceiver(0);
  setOverwritePrompt({});
  setQuickFontChooser({});
  setOverwriteAppendSource({});
  setBlockBufferDocument({});
  setBackupFoldersForm({});
  // The word processor's windows behind the file information's commands.
  FileInfoCommands commands;
  commands.backupDirs = [](QWidget *window) { frmBackupDirs::showModal(window); };
  commands.pdfPreview = [](QWidget *) { PreviewActiveDocumentAsPdf(); };
  commands.backupFolderFor = [](const QString &folder) { return BackupFolderFor(folder); };
  setFileInfoCommands(std::move(commands));
}

bool ScribeHost::openFile(const QString &path) { return main_ && main_->txtCommand_Change(path); }

QList<LoadedDocumentInfo> ScribeHost::loadedDocuments() const {
  QList<LoadedDocumentInfo> out;
  const Global &g = G();
  const DocumentWindowBase *active = ActiveDocument();
  for (int i = 0; i < g.DocumentSlots.size(); ++i) {
    const DocumentWindowBase *w = g.DocumentWindows[i].data();
    if (g.DocumentSlots[i].Free == -1 || !w) continue;
    LoadedDocumentInfo d;
    d.slot = i + 1;
    d.path = w->caption();
    d.altered = g.DocumentSlots[i].Altered != 0;
    d.active = w == active;
    d.textLength = w->TXTextControl1 ? w->TXTextControl1->textLength() : 0;
    out.append(d);
  }
  return out;
}

QString ScribeHost::activeDocumentFolder() const {
  const DocumentWindowBase *w = ActiveDocument();
  if (!w) return QString();
  const QString caption = w->caption();
  return caption.left(caption.lastIndexOf(QLatin1Char('/')));
}

void ScribeHost::showDirectoryLister(const QString &folder) { ShowDirectoryLister(1, folder); }

void ScribeHost::showOptionUnavailable() { ShowOptionUnavailable(); }

void ScribeHost::showOpenWithDialog() { ShowOpenWithWindow(main_); }

void ScribeHost::showTilePreview() { frmTilePreview::showModal(main_); }

void ScribeHost::showFilePreview() { frmFilePreview::showModal(ActiveModalOr(main_)); }

void ScribeHost::showWallpaper() { frmWallpaper::showModal(ActiveModalOr(main_)); }

void ScribeHost::showClock() { frmShowTimer::showModal(ActiveModalOr(main_)); }

void ScribeHost::showUnicodeTable() {
  auto *target = qobject_cast<TextControl *>(value(QStringLiteral("SymbolTableTarget")).value<QObject *>());
  frmSymbolTables::showModal(target, 0, ActiveModalOr(main_));
}

void ScribeHost::showFileInformation() {
  // A file of no document: its own facts, no text counted.
  ShowFileOnlyInfo(fileInformationRequestPath(), QStringLiteral("dddd, d mmmm yyyy"));
}

namespace {
// "Always use max. height" and "Also centre text" of the window-size chooser.
constexpr int kSizeMaxHeightLine = 879, kSizeCentreTextLine = 880;
}  // namespace

void ScribeHost::showWindowSizeChooser() {
  ScreenSizeChooserForm form;
  form.textOptions = true;
  // Its two text boxes are the user's from one start to the next.
  ScribeSettings &s = G().settings;
  setValue(QStringLiteral("ScreenSizeMaxHeight"), int(s.number(kSizeMaxHeightLine)));
  setValue(QStringLiteral("ScreenSizeCentreText"), int(s.number(kSizeCentreTextLine)));
  ShowScreenSizeChooser(form, main_);
  s.set(kSizeMaxHeightLine, value(QStringLiteral("ScreenSizeMaxHeight"), 0).toInt());
  s.set(kSizeCentreTextLine, value(QStringLiteral("ScreenSizeCentreText"), 0).toInt());
}

void ScribeHost::centreActiveDocumentText() {
  if (DocumentWindow *w = main_->activeWindow()) w->CentreTextColumn();
}

void ScribeHost::runSmallExplorer(const QString &folder) {
  // An outside program kept in a folder of its own inside the file
  // manager's; the launcher looks for it by its fall-backs and names it
  // where it is not installed.
  RunSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Shelver\\SmallExplorer\\SmallExplorer.exe"), folder,
                  QStringLiteral("IsDir"));
}

void ScribeHost::showRecentFilesList() {
  QWidget *owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main_;
  const RecentAnswer answer = RunRecentFilesWindow(owner);
  DialogResult = answer.result;
  if (answer.result == 1) {
    setValue(QStringLiteral("RecentFilePicks"), answer.files);
  } else if (answer.result == kRecentFolder) {
    TargetFolder = answer.folder;
  } else if (answer.result == kRecentNewText) {
    // A new text: the file window has nothing more to do.
    setValue(QStringLiteral("FileDialogCloseRequest"), 1);
    NewUntitledDocument();
  }
}

void ScribeHost::showTopicalList() {
  QWidget *owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main_;
  const bool add = value(QStringLiteral("TopicalListAddMode"), 0).toInt() == 1;
  int result = 0;
  const QString path =
      ChooseFromTopicalList(owner, add ? value(QStringLiteral("TopicalListAddPaths")).toStringList() : QStringList(), &result);
  DialogResult = result;
  if (result == 99) SelectedFileName = path;
}

void ScribeHost::showUserSettings() { ShowScribeSettings(); }

void ScribeHost::showCustomViewerSetting() {
  frmSetCustomViewer::showModal(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main_);
}

void ScribeHost::showCustomLoad() {
  frmCustomLoad::showModal(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main_);
}

void ScribeHost::showYourProgram() {
  frmSetYourProg::Options o;
  o.storedPath = setting(QStringLiteral("YourProgramPath")).toString();
  o.store = [this](const QString &path) { setSetting(QStringLiteral("YourProgramPath"), path); };
  o.fileName = value(QStringLiteral("OpenWithFile")).toString();
  o.fileFolder = EnsureTrailingBackslash(value(QStringLiteral("YourProgramFolder")).toString());
  o.storeFile = [this](const QString &name, const QString &folder) {
    setValue(QStringLiteral("OpenWithFile"), name);
    setValue(QStringLiteral("YourProgramFolder"), folder);
  };
  o.storeLoadFile = [this](bool on) { setValue(QStringLiteral("YourProgramLoadsFile"), on); };
  o.loadFile = value(QStringLiteral("YourProgramLoadsFile"), false).toBool();
  o.accepted = [this](frmSetYourProg &dialog) {
    StartStoredProgramWithFile(setting(QStringLiteral("YourProgramPath")).toString(),
                               value(QStringLiteral("YourProgramFolder")).toString(),
                               value(QStringLiteral("OpenWithFile")).toString(),
                               value(QStringLiteral("YourProgramLoadsFile"), false).toBool(), &dialog);
    dialog.accept();
  };
  frmSetYourProg::showModal(o, QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main_);
}

void ScribeHost::showWebsiteList() { ShowWebsiteListWindow(main_); }

void ScribeHost::followLinkInText(TextControl &text, int mode) { FollowLinkInText(text, mode, LinkWithDefaultImageFolder); }
// The secondary text window's Ctrl+Alt+Enter hands over the caret's line.
void ScribeHost::openGraphicsFileAtLine() {
  const QString line = value(QStringLiteral("CaretLineText")).toString();
  OpenGraphicsFileAtLine(line, int(line.size()));
}

void ScribeHost::showFieldContents() {
  frmShowFieldContents::showModal(value(QStringLiteral("FieldContentsText")).toString(), true, main_);
}

// The word processor's own topical notes; the secondary text window shows
// them modally with caller code 1.
void ScribeHost::showTopicalNotes() {
  const bool modal = value(QStringLiteral("TopicalNotesModal"), 0).toInt() == 1;
  int code = G().InsertCallerCode;
  // Over the secondary text window (its "&Topical notes", F1, or Alt+F1)
  // the notes belong to that window's text, and are modal like it.
  if (code == 0 && qobject_cast<frm_RTF_HTM *>(QApplication::activeModalWidget())) code = 1;
  frmQuickClip::showNotes(modal || code != 0, code, QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main_);
}

// "Get colours in c&urrent text" reads the active document's text.
void ScribeHost::showTextColoursDialog() {
  DocumentWindowBase *w = ActiveDocument();
  setValue(QStringLiteral("ColourSourceText"), QVariant::fromValue<QObject *>(w ? w->TXTextControl1 : nullptr));
  TextWindowsHost::showTextColoursDialog();
  setValue(QStringLiteral("ColourSourceText"), QVariant());
}

HeldWordListHooks FullWordListHooks(QWidget *owner, QWidget *mainWindow) {
  HeldWordListHooks hooks = WordListFileHooks(owner);
  hooks.mainWindow = mainWindow;
  // The word processor's own, full window.
  hooks.fullWindow = true;
  hooks.activeText = [] {
    DocumentWindowBase *w = ActiveDocument();
    return w ? w->TXTextControl1 : nullptr;
  };
  hooks.activeTextFolder = [] { return FolderOfActiveText(); };
  // "&Font" is the quick font window: a name or size left unchosen keeps
  // the list's.
  hooks.chooseFont = [](const QFont &current) -> std::optional<QFont> {
    std::array<int, 7> flags{};
    const QuickFontChoice c = frmQuickNameSize::ask(current.family(), QString::number(current.pointSize()), flags,
                                                    QApplication::activeModalWidget());
    if (!c.accepted) return std::nullopt;
    QFont chosen = current;
    if (!c.fontName.isEmpty()) chosen.setFamily(c.fontName);
    if (c.size > 0) chosen.setPointSize(c.size);
    return chosen;
  };
  return hooks;
}

void ShowWordListIntoDocument(TextControl &document, const std::function<void()> &altered, QWidget *owner) {
  HeldWordListHooks hooks = FullWordListHooks(owner, Host::current().mainWindow());
  QPointer<TextControl> doc = &document;
  // Each "&Copy to text" goes in at once, in place of the selection and
  // without italic, bold and underline; the list stays for the next.
  hooks.insert = [doc, altered](const QString &text) {
    if (!doc) return;
    InsertPlainText(*doc, text);
    if (altered) altered();
  };
  HeldWordListState &state = findState().WordList;
  takeHostWaitingLines(state);
  Host::current().setValue(QStringLiteral("WordListPick"), QString());
  frmHoldWordList::showModal(state, std::move(hooks), owner);
}

void ScribeHost::showWordList() {
  QWidget *owner = QApplication::activeWindow();
  showHeldWordListForHost(findState().WordList, FullWordListHooks(owner, main_), owner);
}

void ScribeHost::showStructureWindow() {
  StructureState &st = structureState();
  st.StructureText = value(QStringLiteral("StructureText")).toString();
  // The caret comes as a control position; the tree counts in the text.
  st.StructureCaret =
      int(StringPositions(st.StructureText).index(value(QStringLiteral("StructureCaretPos"), 1).toInt() - 1)) + 1;
  st.SourceCaption = value(QStringLiteral("StructureCaption")).toString();
  auto *source = qobject_cast<TextControl *>(value(QStringLiteral("StructureSource")).value<QObject *>());
  frmDocStruct::showForHandedText(QApplication::activeWindow(), source);
  st.SourceCaption.clear();
  setValue(QStringLiteral("StructureSelStart"), st.StructureChosenStart);
  setValue(QStringLiteral("StructureSelLength"), st.StructureChosenLength);
}

void ScribeHost::showCustomPrograms() { ShowCustomProgramsPanel(main_, CustomProgramsForm::WordProcessor); }

void ScribeHost::showFindString() {
  frmFindString::showModal(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main_);
}

void ScribeHost::showSmallStrings() {
  Global &g = G();
  const int code = value(QStringLiteral("CallerCode"), 0).toInt();
  const std::optional<TextReceiver> asking = code != 0 ? textReceiver(code) : std::nullopt;
  const bool toWindow = asking && asking->text;
  const int before = g.InsertCallerCode;
  if (toWindow) {
    SetSmallStringsTarget(code, [text = asking->text, altered = asking->markAltered](const QString &font,
                                                                                    const QString &entry) {
      if (!text) return;
      if (!font.isEmpty()) text->setFontName(font);
      text->setSelText(entry);
      if (altered) altered();
    });
    g.InsertCallerCode = code;
  }
  frmSmallStrings::showModal(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main_);
  if (toWindow) {
    SetSmallStringsTarget(code, {});
    g.InsertCallerCode = before;
  }
}

void ScribeHost::showTextWindow() {
  Global &g = G();
  g.OpenRequestState = 0;
  frm_RTF_HTM::showModal(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : main_);
  // A shared file window that showed the text takes an edit request itself.
  if (!value(QStringLiteral("TextWindowCaller")).toString().isEmpty()) {
    g.OpenRequestState = 0;
    return;
  }
  // "&Edit file" leaves its request: 1 for the file shown, 2 for one whose
  // name the Unicode list gave; both name the file in "TextWindowFile".
  const int request = value(QStringLiteral("EditFileRequest"), 0).toInt();
  setValue(QStringLiteral("EditFileRequest"), 0);
  if (request == 1 || request == 2) {
    g.OpenRequestState = request;
    const QString file = value(QStringLiteral("TextWindowFile")).toString();
    if (QFileInfo(file).isFile()) LoadTextFiles(file);
    else ShowCannotLocate(file, CannotLocateForm::Brief);
  }
  g.OpenRequestState = 0;
}

}  // namespace vh::scribe
